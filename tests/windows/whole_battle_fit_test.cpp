// The whole-battle window on a small screen: a 1600 × 1200 screen at twice the scale, 800 × 600
// logical pixels, as a high-density laptop shows it. The window never grows by itself, and its
// frame stays within the screen's room, before and after simulated battles fill its figures;
// it scrolls only up and down, and its choices show their whole texts, in English and in German
// (ctest runs it under both locales).

#include <vector>
#include <QComboBox>
#include <QFile>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "elided_label.h"
#include "translations.h"
#include "whole_battle_window.h"
#include "whole_battle_test_support.h"
#include "window_test_support.h"

using namespace velmoran;
using namespace velmoran::test;

namespace {

bool Inside(WholeBattleWindow* window)
{
    return window->screen()->availableGeometry().contains(window->frameGeometry());
}

// The room a choice box gives its text, as the style sets it out.
int TextField(QComboBox* box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.currentText = box->currentText();
    return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
}

// What the window holds is never wider than its room: nothing hides to the right.
bool NoSideways(WholeBattleWindow* window)
{
    const auto* scroll = Find<QScrollArea>(window, "scrollContent");
    return scroll->horizontalScrollBar()->maximum() == 0 && scroll->widget()->width() <= scroll->viewport()->width();
}

}  // namespace

class WholeBattleFitTest : public QObject {
    Q_OBJECT

    WindowSettingsFiles settings_;

private slots:
    void initTestCase()
    {
        QVERIFY(settings_.isValid());
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(800, 600));
    }

    void init() { settings_.Next(); }

    void cleanup()
    {
        CloseWholeBattleWindows();
    }

    // A size and place kept on a larger screen come back within this one's room, frame and all.
    void aKeptPlaceFromALargerScreenFits()
    {
        WholeBattleWindow* first = OpenWholeBattle();
        QVERIFY(first);
        first->setGeometry(400, 300, 1400, 1100);  // as on a screen of 1600 × 1200 at the usual scale
        first->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        WholeBattleWindow* window = OpenWholeBattle();
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(Inside(window), 3000);
        QTest::qWait(1100);  // after the last look at the frame
        QVERIFY(Inside(window));
        QVERIFY(window->width() < 1400 && window->height() < 1100);
    }

    void fitsTheScreenAfterSimulate_data()
    {
        QTest::addColumn<std::vector<std::int32_t>>("defenders");
        QTest::newRow("one battle") << std::vector<std::int32_t>{8};
        QTest::newRow("a chain of three") << std::vector<std::int32_t>{5, 3, 2};
        QTest::newRow("a chain of twelve") << std::vector<std::int32_t>{5, 3, 2, 4, 4, 4, 6, 1, 1, 2, 3, 9};
    }

    void fitsTheScreenAfterSimulate()
    {
        QFETCH(std::vector<std::int32_t>, defenders);
        WholeBattlePrefill prefill;
        prefill.attackerArmies = 20;
        prefill.defenderArmies = defenders;
        auto* window = new WholeBattleWindow(prefill);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        QTRY_VERIFY2(Inside(window), qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                    .arg(window->frameGeometry().x())
                                                    .arg(window->frameGeometry().y())
                                                    .arg(window->frameGeometry().width())
                                                    .arg(window->frameGeometry().height())));
        QVERIFY(NoSideways(window));
        const QSize opened = window->size();

        // Simulated figures come in columns of their own, and long lines wrap or are cut short.
        QSignalSpy tallies(window->findChild<SimulatedBattles*>(), &SimulatedBattles::Progress);
        Click(window, "cmdSimulate");
        QTRY_VERIFY_WITH_TIMEOUT(!window->Simulating(), kAnswerWait);
        QVERIFY(!Text(window, "lblWinSimulated").isEmpty());
        Find<ElidedLabel>(window, "lblStatus")->SetLine(QString(400, QLatin1Char('x')));
        QCoreApplication::processEvents();
        QCOMPARE(window->size(), opened);
        QVERIFY(Inside(window));
        QVERIFY(NoSideways(window));
        // Every button within the window, and the window within the screen.
        for (const char* button : {"cmdSimulate", "cmdSavePicture", "cmdCopy", "cmdClose"}) {
            QWidget* b = Find<QWidget>(window, button);
            QVERIFY2(window->rect().contains(QRect(b->mapTo(window, QPoint(0, 0)), b->size())), button);
        }
    }

    // Each choice shows its whole text, the defender's longest too, while the inputs beside them
    // keep room for seven digits and nothing hides to the right.
    void choicesShowTheirWholeText()
    {
        auto* window = new WholeBattleWindow;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(Inside(window));
        for (const char* name : {"cboTies", "cboDefenderChoice"}) {
            auto* box = Find<QComboBox>(window, name);
            for (int i = 0; i < box->count(); ++i) {
                box->setCurrentIndex(i);
                QCoreApplication::processEvents();
                const int text = box->fontMetrics().horizontalAdvance(box->currentText());
                QVERIFY2(TextField(box) >= text, qPrintable(QStringLiteral("%1: %2 for %3 (\"%4\")")
                                                                .arg(QLatin1String(name)).arg(TextField(box)).arg(text)
                                                                .arg(box->currentText())));
            }
        }
        for (const char* name : {"txtAttackerArmies", "txtDefenderArmies", "txtStopAt", "txtLeave"}) {
            auto* edit = Find<QLineEdit>(window, name);
            QVERIFY(edit->width() >= edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
        }
        QVERIFY(NoSideways(window));
    }

    void aLongChainReadBackDoesNotWidenIt()
    {
        auto* window = new WholeBattleWindow;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        QTRY_VERIFY(Inside(window));
        const QSize opened = window->size();
        QStringList chain;
        for (int k = 0; k < 300; ++k)
            chain << QString::number(1000 + k);
        Find<QLineEdit>(window, "txtDefenderArmies")->setText(chain.join(QLatin1Char(',')));
        QVERIFY(Find<ElidedLabel>(window, "lblProblem")->Line().startsWith(QStringLiteral("300 ")));
        QCoreApplication::processEvents();
        QCOMPARE(window->size(), opened);
    }
};

int main(int argc, char* argv[])
{
    // The screen of the test: written for the offscreen platform, which reads its screens from
    // a file of its own.
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [{"name": "Laptop", "x": 0, "y": 0, "width": 1600, "height": 1200,
                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toUtf8());
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    velmoran::InstallTranslations(app);
    WholeBattleFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "whole_battle_fit_test.moc"
