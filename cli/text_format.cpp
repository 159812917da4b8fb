#include "text_format.h"

#include <algorithm>

#include <QStringList>

#include "cli_text.h"

namespace velmoran::cli {

namespace {

enum class Align { Left, Right };

// Cells padded to their column's width and joined with two blanks; trailing blanks dropped.
QString Row(const QStringList& cells, const std::vector<int>& widths, const std::vector<Align>& aligns)
{
    QString line;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const int width = widths[static_cast<std::size_t>(i)];
        if (i > 0)
            line += QLatin1String("  ");
        line += aligns[static_cast<std::size_t>(i)] == Align::Left ? cells[i].leftJustified(width)
                                                                   : cells[i].rightJustified(width);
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

QStringList SweepHeads()
{
    return {CliText::tr("Attacker"), CliText::tr("Defender"), CliText::tr("A per D"), CliText::tr("95 % interval"),
            CliText::tr("Exact"),    CliText::tr("D per A"),  CliText::tr("95 % interval"), CliText::tr("Exact"),
            CliText::tr("Seed"),     CliText::tr("Note")};
}
const std::vector<Align> kSweepAligns{Align::Right, Align::Right, Align::Right, Align::Right, Align::Right,
                                      Align::Right, Align::Right, Align::Right, Align::Right, Align::Left};

}  // namespace

TextFormat::TextFormat(const QLocale& locale) : locale_(locale)
{
    locale_.setNumberOptions(locale_.numberOptions() | QLocale::OmitGroupSeparator);
    // Room for dice counts up to 32767, ratios below 100 and the longest seed; a wider figure
    // still prints whole and merely pushes its row out of line.
    const QString figure = Figure(99.0);
    const QString range = Range(mMain::Interval{99.0, 99.0});
    const QStringList widest{Count(32767), Count(32767), figure, range, figure, figure, range, figure,
                             Seed(UINT64_MAX), QString()};
    const QStringList heads = SweepHeads();
    for (qsizetype i = 0; i < heads.size(); ++i)
        sweepWidths_.push_back(int(std::max(heads[i].size(), widest[i].size())));
}

QString TextFormat::Count(std::int64_t value) const { return locale_.toString(qlonglong{value}); }

QString TextFormat::Figure(const std::optional<double>& value) const
{
    return value ? locale_.toString(*value, 'f', 4) : CliText::tr("n/a");
}

QString TextFormat::Range(const std::optional<mMain::Interval>& interval) const
{
    if (!interval)
        return CliText::tr("n/a");
    return CliText::tr("%1 to %2").arg(Figure(interval->low), Figure(interval->high));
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
        CliText::tr("Battles: %1; attacker dice %2 against defender dice %3; %4.\nSeed %5; throws per battle: %6.\n\n")
            .arg(Count(request.Battles()), span(request.attacker), span(request.defender), Ties(request.advantage),
                 Seed(seed), Count(request.iterations));
    return head + Row(SweepHeads(), sweepWidths_, kSweepAligns);
}

QString TextFormat::SweepRow(const BattleRecord& r) const
{
    const mMain::RunStatistics& s = r.statistics;
    const QString note = r.partial ? CliText::tr("interrupted after throw %1").arg(Count(r.tallies.lngIterations))
                                   : QString();
    return Row({Count(r.settings.lngAttackerDice), Count(r.settings.lngDefenderDice), Figure(s.attackerPerDefender),
                Range(s.attackerPerDefender95), Figure(r.exact.AttackerPerDefender()), Figure(s.defenderPerAttacker),
                Range(s.defenderPerAttacker95), Figure(r.exact.DefenderPerAttacker()), Seed(r.seed), note},
               sweepWidths_, kSweepAligns);
}

}  // namespace velmoran::cli
