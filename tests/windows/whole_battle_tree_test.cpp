// The whole-battle window with a tree of territories in the defender's field: read back in
// words, a bad tree named at its place, the chance under the best plan and the plan itself.
// ctest runs it under an English and a German locale; each row gives both languages' words.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTableWidget>

#include "elided_label.h"
#include "tree_plan.h"
#include "translations.h"
#include "whole_battle_window.h"
#include "whole_battle_test_support.h"
#include "window_test_support.h"

using namespace velmoran;
using namespace velmoran::test;

namespace {

// The text with the mark at a character, as the message shows a short text.
QString Marked(const QString& text, int at)
{
    return text.left(at) + QChar(0x25B8) + text.mid(at);
}

}  // namespace

class WholeBattleTreeTest : public QObject {
    Q_OBJECT

    WindowSettingsFiles settings_;
    bool german_ = false;

    QString Words(const char* english, const char* german) const
    {
        return QString::fromUtf8(german_ ? german : english);
    }

    WholeBattleWindow* Open(const QString& defenders)
    {
        auto* window = new WholeBattleWindow;
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            return nullptr;
        Find<QLineEdit>(window, "txtDefenderArmies")->setText(defenders);
        return window;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(settings_.isValid());
        german_ = QLocale().language() == QLocale::German;
    }
    void init() { settings_.Next(); }
    void cleanup() { CloseWholeBattleWindows(); }

    // Every kind of bad tree: the field marked, the message naming what and where (from 1), with
    // the text marked at that place.
    void badTreeNamedAtItsPlace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("at");  // the character the problem lies at, from 0
        QTest::addColumn<QString>("what");
        QString many = QStringLiteral("1");
        for (int k = 0; k < 100; ++k)
            many += QStringLiteral(",1");
        many += QStringLiteral("(1)");
        const auto row = [&](const char* name, const QString& text, int at, const char* english, const char* german) {
            QTest::newRow(name) << text << at << Words(english, german);
        };
        row("unbalanced open", QStringLiteral("4(2+3"), 1, "a parenthesis without its partner", "eine Klammer ohne ihr Gegenstück");
        row("unbalanced close", QStringLiteral("4(2+3))"), 6, "a parenthesis without its partner", "eine Klammer ohne ihr Gegenstück");
        row("empty branch", QStringLiteral("4(+2)"), 2, "an empty branch", "ein leerer Zweig");
        row("empty at the end", QStringLiteral("4+"), 2, "an empty branch", "ein leerer Zweig");
        row("count of 0", QStringLiteral("4(0)"), 2, "a count not from 1", "eine Zahl nicht von 1");
        row("no dice", QStringLiteral("4+8d0"), 4, "a count not from 1", "eine Zahl nicht von 1");
        row("unknown defence", QStringLiteral("4+8q"), 3, "a defence other than", "eine andere Verteidigung als");
        row("no count", QStringLiteral("(4)+1"), 0, "does not start with its count", "nicht mit seiner Zahl beginnt");
        row("too many branches", QStringLiteral("1(1+1+1+1+1+1+1+1+1)"), 18, "more than 8 territories attacked from one",
            "mehr als 8 Gebiete von einem aus angegriffen");
        row("too many armies", QStringLiteral("600000+600000"), 7, "more than 1000000 armies", "mehr als 1000000 Armeen");
        row("out of place", QStringLiteral("4*2+1"), 1, "a character out of place", "ein Zeichen fehl am Platz");
        row("too many territories", many, 200, "more than 100 territories", "mehr als 100 Gebiete");
    }
    void badTreeNamedAtItsPlace()
    {
        QFETCH(QString, text);
        QFETCH(int, at);
        QFETCH(QString, what);
        WholeBattleWindow* window = Open(text);
        QVERIFY(window);
        auto* field = Find<QLineEdit>(window, "txtDefenderArmies");
        QVERIFY(field->property("marked").toBool());
        QVERIFY(window->Stale());
        const QString line = Find<ElidedLabel>(window, "lblProblem")->Line();
        QVERIFY2(line.contains(what), qPrintable(line));
        QVERIFY2(line.contains(Words("at character %1", "bei Zeichen %1").arg(at + 1)), qPrintable(line));
        if (text.size() <= 12)
            QVERIFY2(line.contains(Marked(text, at)), qPrintable(line));
        else
            QVERIFY2(line.contains(QChar(0x25B8)), qPrintable(line));
        // The field's tip says it too, for when the line is elided.
        QVERIFY(field->toolTip().contains(what));
    }

    // A tree read back in words: the first territories, then what is attacked from each.
    void treeReadBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("words");
        const auto row = [](const char* text, const char* english, const char* german, bool de) {
            QTest::newRow(text) << QString::fromUtf8(text) << QString::fromUtf8(de ? german : english);
        };
        const bool de = german_;
        row("5(3+2)+4", "4 territories: 5, then 3 and 2 from it; 4 from home",
            "4 Gebiete: 5, dann 3 und 2 von dort; 4 von zu Hause", de);
        row("5(3+2(1+1))+4", "6 territories: 5, then 3 and (2, then 1 and 1 from it) from it; 4 from home",
            "6 Gebiete: 5, dann 3 und (2, dann 1 und 1 von dort) von dort; 4 von zu Hause", de);
        row("4+3", "2 territories: 4; 3 from home", "2 Gebiete: 4; 3 von zu Hause", de);
        row("5, 3d3, 2", "3 territories: 5, then 3 (3 dice), then 2", "3 Gebiete: 5, dann 3 (3 Würfel), dann 2", de);
        row("8d3h", "1 territory: 8 (3 dice, highest die +1)", "1 Gebiet: 8 (3 Würfel, höchster Würfel +1)", de);
        row("2a+1", "2 territories: 2 (every die +1); 1 from home", "2 Gebiete: 2 (jeder Würfel +1); 1 von zu Hause", de);
    }
    void treeReadBack()
    {
        QFETCH(QString, text);
        QFETCH(QString, words);
        WholeBattleWindow* window = Open(text);
        QVERIFY(window);
        QVERIFY(!Find<QLineEdit>(window, "txtDefenderArmies")->property("marked").toBool());
        QCOMPARE(Find<ElidedLabel>(window, "lblProblem")->Line(), words);
        // The leave applies to a tree; the ends table and the card are a battle's, the plan a tree's.
        QVERIFY(Find<QLineEdit>(window, "txtLeave")->isEnabled());
        auto* tabs = Find<QTabWidget>(window, "tabResults");
        QVERIFY(tabs->isTabVisible(tabs->indexOf(Find<QWidget>(window, "plan"))));
        QVERIFY(!tabs->isTabVisible(tabs->indexOf(Find<QWidget>(window, "card"))));
    }

    // The reference of the issue: 12 armies against 3(2+2)+4, ties to the defender, under the
    // best plan; and the plan's first decision, met for certain, at home with all 12.
    void chanceAndPlan()
    {
        WholeBattleWindow* window = Open(QStringLiteral("3(2+2)+4"));
        QVERIFY(window);
        Find<QLineEdit>(window, "txtAttackerArmies")->setText(QStringLiteral("12"));
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        QVERIFY(!window->Stale());
        const QLocale locale;
        QCOMPARE(Text(window, "lblWin"), locale.toString(46.38, 'f', 2) + QStringLiteral(" %"));
        auto* tabs = Find<QTabWidget>(window, "tabResults");
        auto* plan = Find<QWidget>(window, "plan");
        tabs->setCurrentWidget(plan);
        auto* table = Find<QTableWidget>(window, "tblPlan");
        QVERIFY(table->rowCount() > 1);
        QCOMPARE(table->item(0, 0)->text(), locale.toString(100.0, 'f', 2) + QStringLiteral(" %"));
        QCOMPARE(table->item(0, 1)->text(), Words("home", "zu Hause"));
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("12"));
        QVERIFY2(table->item(0, 4)->text().contains(QStringLiteral("#1 (3)")) ||
                     table->item(0, 4)->text().contains(QStringLiteral("#4 (4)")),
                 qPrintable(table->item(0, 4)->text()));
        // Every move keeps the leave and moves no more than are left.
        for (int r = 0; r < table->rowCount(); ++r) {
            const QString plan = table->item(r, 4)->text();
            const QRegularExpressionMatch move =
                QRegularExpression(Words("^move (\\d+) into .*, keep (\\d+) behind$",
                                         "^(\\d+) nach .* nachrücken, (\\d+) zurücklassen$"))
                    .match(plan);
            if (!move.hasMatch())
                continue;
            QVERIFY2(move.captured(1).toInt() >= 1, qPrintable(plan));
            QCOMPARE(move.captured(1).toInt() + move.captured(2).toInt(), table->item(r, 3)->text().toInt());
        }
        QVERIFY(!Find<QPushButton>(window, "cmdSimulate")->isEnabled());

        // The tree's picture in place of a battle's, saved as --plot writes it, read back.
        auto* picture = Find<QWidget>(window, "treePicture");
        QVERIFY(tabs->isTabVisible(tabs->indexOf(picture)));
        QVERIFY(!tabs->isTabVisible(tabs->indexOf(Find<QWidget>(window, "picture"))));
        tabs->setCurrentWidget(picture);
        QVERIFY(Find<QPushButton>(window, "cmdSavePicture")->isEnabled());
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("tree.png"));
        QCOMPARE(window->SavePictureTo(file), std::optional<QString>());
        const QImage image(file);
        QVERIFY(!image.isNull());
        // Viridis at the chances taken: the picture is not blank white.
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                colours.insert(image.pixel(x, y));
        QVERIFY(colours.size() > 8);
    }

    // The Plan tab in groups: each row one decision over a range of counts, the core's plan at
    // every count of it; far fewer rows than counts; no move without a choice (leave 2).
    void planGroupedAsTheCore()
    {
        WholeBattleWindow* window = Open(QStringLiteral("3(2+2)+4"));
        QVERIFY(window);
        Find<QLineEdit>(window, "txtAttackerArmies")->setText(QStringLiteral("12"));
        Find<QLineEdit>(window, "txtLeave")->setText(QStringLiteral("2"));
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        const ExactAnswer* answer = window->ShownAnswer();
        QVERIFY(answer && answer->tree && answer->tree->plan);
        const mMain::TreePlan& plan = *answer->tree->plan;
        const mMain::TerritoryTree& tree = *answer->question.tree;
        auto* table = Find<QTableWidget>(window, "tblPlan");
        QVERIFY(table->rowCount() > 2);
        QVERIFY(table->rowCount() < int(answer->tree->likely.size()) / 2);
        const QRegularExpression number(QStringLiteral("#(\\d+)"));
        const QRegularExpression range(QStringLiteral("^(\\d+)(?:\\D+(\\d+))?$"));
        int ranges = 0;
        for (int r = 0; r < table->rowCount(); ++r) {
            const QString where = table->item(r, 1)->text();
            const std::int32_t place =
                where == Words("home", "zu Hause") ? 0 : number.match(where).captured(1).toInt();
            QSet<int> toTake;
            for (const QRegularExpressionMatch& m : number.globalMatch(table->item(r, 2)->text()))
                toTake.insert(m.captured(1).toInt());
            const QRegularExpressionMatch counts = range.match(table->item(r, 3)->text());
            QVERIFY2(counts.hasMatch(), qPrintable(table->item(r, 3)->text()));
            const int low = counts.captured(1).toInt();
            const int high = counts.captured(2).isEmpty() ? low : counts.captured(2).toInt();
            ranges += high > low;
            // The target's name out of the words, the count moved in is the number left, if any.
            QString words = table->item(r, 4)->text();
            const int target = number.match(words).captured(1).toInt();
            words.remove(QRegularExpression(QStringLiteral("#\\d+ \\(\\d+\\)")));
            const QRegularExpressionMatch moved = QRegularExpression(QStringLiteral("(\\d+)")).match(words);
            const bool attack = toTake.contains(target);
            const std::vector<std::int32_t> children = tree.ChildrenOf(place - 1);
            std::uint32_t remaining = 0;
            std::int32_t index = -1;
            for (std::size_t c = 0; c < children.size(); ++c) {
                if (toTake.contains(children[c] + 1) || children[c] + 1 == target)
                    remaining |= 1u << c;
                if (children[c] + 1 == target)
                    index = std::int32_t(c);
            }
            QVERIFY2(index >= 0, qPrintable(table->item(r, 4)->text()));
            for (int g = low; g <= high; ++g) {
                if (attack) {
                    QCOMPARE(plan.Next(place, remaining, g), index);
                } else {
                    const int expected = moved.hasMatch() ? moved.captured(1).toInt() : g;
                    QCOMPARE(plan.MoveIn(place, remaining, index, g), expected);
                }
            }
            if (!attack)
                QVERIFY2(high > 2, qPrintable(table->item(r, 3)->text()));  // more left than the leave
        }
        QVERIFY(ranges > 0);
    }

    // Too many pairs of dice for exact battles: the window says why in place of a plan.
    void tooManyPairsSaidInWords()
    {
        WholeBattleWindow* window = Open(QStringLiteral("15(12)+4"));
        QVERIFY(window);
        Find<QLineEdit>(window, "txtAttackerDice")->setText(QStringLiteral("12"));
        Find<QLineEdit>(window, "txtDefenderDice")->setText(QStringLiteral("12"));
        Find<QLineEdit>(window, "txtAttackerArmies")->setText(QStringLiteral("30"));
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        const QString sentence = Words("A tree's best plan needs exact figures, which need at most 10 pairs of dice in "
                                       "a throw; here a throw can have 12.",
                                       "Der beste Plan eines Baums braucht exakte Werte, und die höchstens 10 "
                                       "Würfelpaare in einem Wurf; hier kann ein Wurf 12 haben.");
        QCOMPARE(Text(window, "lblNote"), sentence);
        QCOMPARE(Text(window, "lblPlan"), sentence);
    }

    // Each territory's chance as the command line's record has it, the same tree and dice.
    void figuresAsTheCommandLine()
    {
        WholeBattleWindow* window = Open(QStringLiteral("5,3(2+1d3)+4h"));
        QVERIFY(window);
        Find<QLineEdit>(window, "txtAttackerArmies")->setText(QStringLiteral("25"));
        Find<QLineEdit>(window, "txtLeave")->setText(QStringLiteral("2"));
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(VELMORAN_PROGRAM), {"-a", "3", "-d", "2", "--advantage", "-A", "25", "--leave", "2",
                                                          "-D", "5,3(2+1d3)+4h", "-n", "0", "-f", "json", "-q"});
        QVERIFY(program.waitForFinished(60000));
        const QJsonObject record = QJsonDocument::fromJson(program.readAllStandardOutput()).object();
        const QLocale locale;
        const auto percent = [&](double share) { return locale.toString(100 * share, 'f', 2) + QStringLiteral(" %"); };
        QCOMPARE(Text(window, "lblWin"), percent(record["attacker_wins"].toObject()["exact"].toDouble()));
        const QJsonArray territories = record["territories"].toArray();
        QCOMPARE(territories.size(), 5);
        for (int k = 0; k < territories.size(); ++k)
            QCOMPARE(Text(window, QStringLiteral("lblTerritory%1").arg(k + 1).toLatin1().constData()),
                     percent(territories[k].toObject()["taken"].toObject()["exact"].toDouble()));
    }

    // Beyond what a tree's plan is worked out for: marked at the field that goes beyond.
    void limitsOfATree()
    {
        WholeBattleWindow* window = Open(QStringLiteral("3(2+2)+4"));
        QVERIFY(window);
        Find<QLineEdit>(window, "txtAttackerArmies")->setText(QStringLiteral("2001"));
        QVERIFY(Find<QLineEdit>(window, "txtAttackerArmies")->property("marked").toBool());
        QVERIFY(Find<ElidedLabel>(window, "lblProblem")->Line().contains(QStringLiteral("2000")));
        Find<QLineEdit>(window, "txtAttackerArmies")->setText(QStringLiteral("2000"));
        QVERIFY(!Find<QLineEdit>(window, "txtAttackerArmies")->property("marked").toBool());
        // The defender's best play over a tree: its chance no better for the attacker, and no card.
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        Find<QLineEdit>(window, "txtAttackerArmies")->setText(QStringLiteral("12"));
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        const double most = window->ShownAnswer()->tree->attackerWins;
        auto* choice = Find<QComboBox>(window, "cboDefenderChoice");
        choice->setCurrentIndex(choice->findData(int(mMain::DefenderChoice::Best)));
        QVERIFY(!Find<QLineEdit>(window, "txtDefenderArmies")->property("marked").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        QVERIFY(window->ShownAnswer()->tree);
        QVERIFY(window->ShownAnswer()->tree->attackerWins <= most);
        auto* tabs = Find<QTabWidget>(window, "tabResults");
        QVERIFY(!tabs->isTabVisible(tabs->indexOf(Find<QWidget>(window, "card"))));
    }

    // A tree with branches is attacked to its end: a stop is refused at its field.
    void stopRefusedForATree()
    {
        WholeBattleWindow* window = Open(QStringLiteral("3(2+2)+4"));
        QVERIFY(window);
        Find<QLineEdit>(window, "txtStopAt")->setText(QStringLiteral("2"));
        QVERIFY(Find<QLineEdit>(window, "txtStopAt")->property("marked").toBool());
        QVERIFY(!Find<QLineEdit>(window, "txtDefenderArmies")->property("marked").toBool());
        Find<QLineEdit>(window, "txtStopAt")->setText(QStringLiteral("0"));
        QVERIFY(!Find<QLineEdit>(window, "txtStopAt")->property("marked").toBool());
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    velmoran::InstallTranslations(app);
    WholeBattleTreeTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "whole_battle_tree_test.moc"
