#include "text_format.h"

#include <algorithm>

#include <QStringList>

#include "cli_text.h"

namespace velmoran::cli {

namespace {

enum class Align { Left, Right };

// Cells padded to their column's width and joined with two blanks; trailing blanks dropped.
// A cell wider than its column takes its room from the blanks after it, down to one, so that
// the rest of the row gets back in line as soon as it can and the row keeps its length.
QString Row(const QStringList& cells, const std::vector<int>& widths, const std::vector<Align>& aligns)
{
    QString line;
    int end = 0;  // where the current column ends when all is in line
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const int width = widths[static_cast<std::size_t>(i)];
        if (i > 0)
            end += 2;
        end += width;
        const int room = end - int(line.size()) - (i > 0 ? 1 : 0);  // keeping at least one blank
        const QString& cell = cells[i];
        if (i > 0)
            line += QLatin1Char(' ');
        if (aligns[static_cast<std::size_t>(i)] == Align::Right)
            line += cell.rightJustified(room);
        else
            line += cell.leftJustified(room);
    }
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    return line + QLatin1Char('\n');
}

// A whole table: each column as wide as its widest cell.
QString Table(const QList<QStringList>& rows, const std::vector<Align>& aligns)
{
    std::vector<int> widths(aligns.size(), 0);
    for (const QStringList& row : rows)
        for (qsizetype i = 0; i < row.size(); ++i)
            widths[static_cast<std::size_t>(i)] = std::max(widths[static_cast<std::size_t>(i)], int(row[i].size()));
    QString text;
    for (const QStringList& row : rows)
        text += Row(row, widths, aligns);
    return text;
}

QString Seed(std::uint64_t seed) { return QString::number(seed); }  // plain digits, to be pasted back

// The columns of a sweep, to fit a terminal of 80 columns; each battle's seed is left to the
// formats for programs.
QStringList SweepHeads()
{
    //: Column heads of a sweep: the attacker's and the defender's dice.
    return {CliText::tr("A dice"), CliText::tr("D dice"), CliText::tr("A per D"), CliText::tr("95 % interval"),
            CliText::tr("Exact"),  CliText::tr("D per A"), CliText::tr("95 % interval"), CliText::tr("Exact")};
}
const std::vector<Align> kSweepAligns(8, Align::Right);

}  // namespace

TextFormat::TextFormat(const QLocale& locale) : locale_(locale)
{
    locale_.setNumberOptions(locale_.numberOptions() | QLocale::OmitGroupSeparator);
    // Room for dice counts up to 32767 and ratios below 10; a wider figure still prints whole
    // and takes its room from the blanks after it.
    const QString figure = Figure(9.0);
    const QString range = ShortRange(mMain::Interval{9.0, 9.0});
    const QStringList widest{Count(32767), Count(32767), figure, range, figure, figure, range, figure};
    const QStringList heads = SweepHeads();
    for (qsizetype i = 0; i < heads.size(); ++i)
        sweepWidths_.push_back(int(std::max(heads[i].size(), widest[i].size())));
}

QString TextFormat::Count(std::int64_t value) const { return locale_.toString(qlonglong{value}); }

QString TextFormat::Figure(const std::optional<double>& value) const
{
    return value ? locale_.toString(*value, 'f', 4) : CliText::tr("n/a");
}

// A ratio's interval has no high end while its divisor cannot be told apart from 0.
QString TextFormat::High(const mMain::Interval& interval) const
{
    return interval.Bounded() ? Figure(interval.high) : QStringLiteral("\u221E");
}

QString TextFormat::Range(const std::optional<mMain::Interval>& interval) const
{
    if (!interval)
        return CliText::tr("n/a");
    return CliText::tr("%1 to %2").arg(Figure(interval->low), High(*interval));
}

QString TextFormat::ShortRange(const std::optional<mMain::Interval>& interval) const
{
    if (!interval)
        return CliText::tr("n/a");
    //: An interval in the narrow columns of a sweep, joined with an en dash.
    return CliText::tr("%1\u2013%2").arg(Figure(interval->low), High(*interval));
}

QString TextFormat::Ties(bool advantage) const
{
    return advantage ? CliText::tr("a tie costs the attacker (the defender's advantage)")
                     : CliText::tr("a tie costs nobody");
}

QString TextFormat::BattleHead(const BatchRequest& request, std::uint64_t seed) const
{
    return CliText::tr("Attacker dice %1 against defender dice %2; %3.\nSeed %4; throws: %5.\n\n")
        .arg(Count(request.attacker.low), Count(request.defender.low), Ties(request.advantage), Seed(seed),
             Count(request.iterations));
}

QString TextFormat::BattleBody(const BattleRecord& r) const
{
    const mMain::RunStatistics& s = r.statistics;
    QString text = Table({{CliText::tr("Iterations"), Count(r.tallies.lngIterations)},
                          {CliText::tr("Attacker losses"), Count(r.tallies.lngAttackerLosses)},
                          {CliText::tr("Defender losses"), Count(r.tallies.lngDefenderLosses)}},
                         {Align::Left, Align::Right});
    text += QLatin1Char('\n');
    text += Table(
        {{QString(), CliText::tr("Simulated"), CliText::tr("95 % interval"), CliText::tr("Exact")},
         {CliText::tr("A per D"), Figure(s.attackerPerDefender), Range(s.attackerPerDefender95),
          Figure(r.exact.AttackerPerDefender())},
         {CliText::tr("D per A"), Figure(s.defenderPerAttacker), Range(s.defenderPerAttacker95),
          Figure(r.exact.DefenderPerAttacker())},
         {CliText::tr("Attacker losses per throw"), Figure(s.attackerPerThrow.mean), Range(s.attackerPerThrow.ci95),
          Figure(r.exact.attackerLosses)},
         {CliText::tr("Defender losses per throw"), Figure(s.defenderPerThrow.mean), Range(s.defenderPerThrow.ci95),
          Figure(r.exact.defenderLosses)}},
        {Align::Left, Align::Right, Align::Right, Align::Right});

    if (HasOutcomes(r.settings)) {
        QList<QStringList> rows{{CliText::tr("Attacker lost"), CliText::tr("Defender lost"), CliText::tr("Share")}};
        for (const OutcomeShare& outcome : Outcomes(r))
            rows.append({Count(outcome.attackerLosses), Count(outcome.defenderLosses),
                         CliText::tr("%1 %").arg(locale_.toString(outcome.share * 100.0, 'f', 3))});
        text += QLatin1Char('\n') + CliText::tr("Outcomes per throw:") + QLatin1Char('\n');
        const QString table = Table(rows, {Align::Right, Align::Right, Align::Right});
        for (const QString& line : table.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            text += QLatin1String("  ") + line + QLatin1Char('\n');
    }
    if (r.partial) {
        text += QLatin1Char('\n') + CliText::tr("Interrupted: the figures come from %1 of %2 throws.")
                                        .arg(Count(r.tallies.lngIterations), Count(r.requestedIterations)) +
                QLatin1Char('\n');
    }
    return text;
}

QString TextFormat::SweepHead(const BatchRequest& request, std::uint64_t seed) const
{
    const auto span = [this](const DiceRange& range) {
        return range.low == range.high ? Count(range.low)
                                       : CliText::tr("%1 to %2").arg(Count(range.low), Count(range.high));
    };
    const QString head =
        CliText::tr("Attacker dice %1 against defender dice %2.\nBattles: %3; %4.\nSeed %5; throws per battle: %6.\n"
                    "Each battle has a seed of its own, the first battle this one: -f csv and\n"
                    "-f json print them, and a battle run alone with its seed repeats its figures.\n\n")
            .arg(span(request.attacker), span(request.defender), Count(request.Battles()), Ties(request.advantage),
                 Seed(seed), Count(request.iterations));
    return head + Row(SweepHeads(), sweepWidths_, kSweepAligns);
}

QString TextFormat::SweepRow(const BattleRecord& r) const
{
    const mMain::RunStatistics& s = r.statistics;
    QString row = Row({Count(r.settings.lngAttackerDice), Count(r.settings.lngDefenderDice), Figure(s.attackerPerDefender),
                       ShortRange(s.attackerPerDefender95), Figure(r.exact.AttackerPerDefender()),
                       Figure(s.defenderPerAttacker), ShortRange(s.defenderPerAttacker95),
                       Figure(r.exact.DefenderPerAttacker())},
                      sweepWidths_, kSweepAligns);
    if (r.partial)
        row += QLatin1String("  ") +
               CliText::tr("(interrupted after throw %1)").arg(Count(r.tallies.lngIterations)) + QLatin1Char('\n');
    return row;
}

}  // namespace velmoran::cli
