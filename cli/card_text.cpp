// The defender's card in the format for people.

#include <algorithm>

#include "card_record.h"
#include "cli_text.h"
#include "text_format.h"
#include "text_table.h"

namespace velmoran::cli {

namespace {

// The words above the table, and each row's list of patterns after its labels, wrap within
// this many characters, so that they fit 80 columns; a list has at least the other.
constexpr qsizetype kLineWidth = 79;
constexpr qsizetype kNarrowestList = 24;

// Whom the card's patterns are: the attacker's highest dice that the defender's can meet.
QString PatternsWord(std::int32_t patternDice)
{
    if (patternDice == 1)
        return CliText::tr("the attacker's die");
    if (patternDice == 2)
        return CliText::tr("the attacker's two highest dice");
    return CliText::tr("the attacker's %1 highest dice").arg(patternDice);
}

// The words joined with blanks into lines of at most `width` characters (a longer word has a
// line of its own).
QStringList Filled(const QStringList& words, qsizetype width)
{
    QStringList lines;
    QString line;
    for (const QString& word : words) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    lines << line;
    return lines;
}

// A paragraph, its lines filled anew (the translations differ in length).
QString Paragraph(const QString& text)
{
    return Filled(text.simplified().split(QLatin1Char(' ')), kLineWidth).join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace

QString TextFormat::CardHead(const BatchRequest& request) const
{
    const mMain::ChainSettings settings = request.ChainSettings();
    if (!request.Chain()) {
        return CliText::tr("The defender's card: attacker armies %1 against defender armies %2.\n%3\n")
            .arg(Count(settings.attackerArmies), Count(settings.defenderArmies.front()), WholeBattleWhat(request));
    }
    QStringList defenders;
    for (const std::int32_t armies : settings.defenderArmies)
        defenders << Count(armies);
    const QString leave = CliText::tr("Armies left in each territory taken: %1; the others fight on.")
                              .arg(Count(request.leave));
    return CliText::tr("The defender's card for a chain of %1 territories:\nattacker armies %2 against defender "
                       "armies %3.\n%4%5\n\n")
        .arg(Count(std::int64_t(settings.defenderArmies.size())), Count(settings.attackerArmies),
             defenders.join(CliText::tr(", ")), WholeBattleWhat(request), leave);
}

QString TextFormat::CardBody(const records::CardRecord& r) const
{
    if (r.partial)
        return CliText::tr("Interrupted before the card was worked out.") + QLatin1Char('\n');
    // With two dice the defender has one choice besides its most; with more, the list says which.
    const bool twoDice = r.settings.dice.lngDefenderDice == 2;
    const QString patterns = PatternsWord(r.card.patternDice);
    const QString what =
        twoDice ? CliText::tr("Against %1 listed, one die does better for the defender than two; the figure "
                              "after each is how much it lowers the attacker's chance to win, in percentage "
                              "points.")
                      .arg(patterns)
                : CliText::tr("Against %1 listed, fewer dice do better for the defender than its most; after "
                              "each, the dice to throw and how much they lower the attacker's chance to win, "
                              "in percentage points.")
                      .arg(patterns);
    QString text = Paragraph(what + QLatin1Char(' ') +
                             CliText::tr("Each row is worked out for the attacker armies that the defenders of "
                                         "that row most likely meet; its choices hold for every count under "
                                         "\"Holds for\".")) +
                   QLatin1Char('\n');

    const std::vector<std::vector<std::int32_t>> faces = records::CardPatterns(r);
    QStringList heads;
    std::vector<Align> aligns;
    if (r.chain) {
        heads << CliText::tr("Territory");
        aligns.push_back(Align::Right);
    }
    //: Heads of the defender card's columns: the defender's armies, the attacker's armies the row is
    //: for, the attacker's armies it holds for, and the patterns against which fewer dice do better.
    heads << CliText::tr("Defender", "card") << CliText::tr("Attacker", "card") << CliText::tr("Holds for")
          << (twoDice ? CliText::tr("One die against") : CliText::tr("Fewer dice against"));
    aligns.insert(aligns.end(), {Align::Right, Align::Right, Align::Right, Align::Left});
    // Each row's labels and the words of its list; the lists wrap in the room the labels leave.
    QList<QStringList> labels;
    QList<QStringList> lists;
    for (const mMain::CardRow& row : r.card.rows) {
        QStringList cells;
        if (r.chain)
            cells << Count(std::int64_t(row.territory) + 1);
        cells << Count(row.defender);
        if (!row.attacker) {
            labels << (cells << CliText::tr("n/a") << CliText::tr("n/a"));
            //: A row of the defender's card that no attack reaches with the dice of the card's patterns.
            lists << CliText::tr("never met by %1").arg(patterns).split(QLatin1Char(' '));
            continue;
        }
        labels << (cells << Count(*row.attacker)
                         << (row.sameLow == row.sameHigh
                                 ? Count(row.sameLow)
                                 : CliText::tr("%1 to %2").arg(Count(row.sameLow), Count(row.sameHigh))));
        QStringList items;
        for (std::size_t p = 0; p < row.cells.size(); ++p) {
            const mMain::CardCell& cell = row.cells[p];
            if (cell.bestDice == row.mostDice)
                continue;
            const double points = cell.gain * 100;
            const QString gain = points < 0.005 ? CliText::tr("< %1").arg(locale_.toString(0.01, 'f', 2))
                                                : locale_.toString(points, 'f', 2);
            items << (twoDice ? CliText::tr("%1 (%2)").arg(QString::fromStdString(records::PatternText(faces[p])), gain)
                              : CliText::tr("%1 (%2, %3)").arg(QString::fromStdString(records::PatternText(faces[p])), Count(cell.bestDice), gain));
        }
        if (items.isEmpty())
            items << CliText::tr("none");
        for (qsizetype i = 0; i + 1 < items.size(); ++i)
            items[i] = CliText::tr("%1,").arg(items[i]);
        lists << items;
    }
    qsizetype listStart = 0;
    for (qsizetype c = 0; c + 1 < heads.size(); ++c) {
        qsizetype width = heads[c].size();
        for (const QStringList& row : labels)
            width = std::max(width, row[c].size());
        listStart += width + 2;
    }
    const qsizetype listWidth = std::max(kNarrowestList, kLineWidth - listStart);
    QList<QStringList> rows{heads};
    for (qsizetype r = 0; r < labels.size(); ++r) {
        const QStringList lines = Filled(lists[r], listWidth);
        rows.append(QStringList(labels[r]) << lines.front());
        for (qsizetype i = 1; i < lines.size(); ++i)
            rows.append(QStringList(labels[r].size(), QString()) << lines[i]);
    }
    return text + Table(rows, aligns);
}

}  // namespace velmoran::cli
