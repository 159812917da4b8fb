/*
 * Formats runs for people: a head that names the dice, the rules and the seed, then a body of
 * aligned tables for a single battle or a whole battle, or one fixed-width row per battle in a
 * sweep. Numbers follow the given locale but without group separators, while seeds stay plain
 * digits. The constructor measures the widest figure each sweep column can hold, so rows printed
 * one by one as battles finish still line up under the head. A missing figure prints as n/a
 * throughout.
 */
#include "text_format.h"

#include <algorithm>

#include <QStringList>

#include "cli_text.h"
#include "rules_text.h"
#include "text_table.h"

namespace velmoran::cli {

namespace {

// QString::number ignores the locale, so the seed has no separators and can be given back to
// --seed unchanged.
QString Seed(std::uint64_t seed) { return QString::number(seed); }  // plain digits, to be pasted back

// The columns of a sweep, to fit a terminal of 80 columns; each battle's seed is left to the
// formats for programs.
QStringList SweepHeads()
{
    //: Column heads of a sweep: the attacker's and the defender's dice.
    return {CliText::tr("A dice"), CliText::tr("D dice"), CliText::tr("A per D"), CliText::tr("95 % interval"),
            CliText::tr("Exact"),  CliText::tr("D per A"), CliText::tr("95 % interval"), CliText::tr("Exact")};
}
// One entry per sweep column head, every column right-aligned.
const std::vector<Align> kSweepAligns(8, Align::Right);

QStringList WholeSweepHeads()
{
    return {CliText::tr("Attacker"), CliText::tr("Defender"), CliText::tr("Wins %"), CliText::tr("95 % interval"),
            CliText::tr("Exact %"),  CliText::tr("A left"),   CliText::tr("D left")};
}
const std::vector<Align> kWholeSweepAligns(7, Align::Right);

}  // namespace

TextFormat::TextFormat(const QLocale& locale) : locale_(locale)
{
    // Without group separators 32767 prints as "32767", not "32,767", in every table and head.
    locale_.setNumberOptions(locale_.numberOptions() | QLocale::OmitGroupSeparator);
    // Room for dice counts up to 32767 and ratios below 10; a wider figure still prints whole
    // and takes its room from the blanks after it.
    const QString figure = Figure(9.0);
    const QString range = ShortRange(mMain::Interval{9.0, 9.0});
    // One entry per column of SweepHeads, in the same order; each width is the larger of the head
    // and this widest figure.
    const QStringList widest{Count(32767), Count(32767), figure, range, figure, figure, range, figure};
    const QStringList heads = SweepHeads();
    for (qsizetype i = 0; i < heads.size(); ++i)
        sweepWidths_.push_back(int(std::max(heads[i].size(), widest[i].size())));
    // Room for a million armies, a share of 100 % and a million armies left.
    const QString share = Percent(1.0, 2);
    // A million with one decimal is the widest mean of armies left that a whole-sweep row prints.
    const QString left = locale_.toString(1000000.0, 'f', 1);
    const QStringList wholeWidest{Count(mMain::kMaxArmies), Count(mMain::kMaxArmies), share,
                                  CliText::tr("%1 to %2").arg(share, share), share, left, left};
    const QStringList wholeHeads = WholeSweepHeads();
    for (qsizetype i = 0; i < wholeHeads.size(); ++i)
        wholeSweepWidths_.push_back(int(std::max(wholeHeads[i].size(), wholeWidest[i].size())));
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

// The en dash keeps the interval shorter than "to" does, to fit the sweep's columns.
QString TextFormat::ShortRange(const std::optional<mMain::Interval>& interval) const
{
    if (!interval)
        return CliText::tr("n/a");
    //: An interval in the narrow columns of a sweep, joined with an en dash.
    return CliText::tr("%1\u2013%2").arg(Figure(interval->low), High(*interval));
}

QString TextFormat::Percent(const std::optional<double>& share, int decimals) const
{
    // The share is a fraction: 0.25 with 2 decimals prints as 25.00.
    return share ? locale_.toString(*share * 100.0, 'f', decimals) : CliText::tr("n/a");
}

QString TextFormat::Mean(const std::optional<mMain::MeanEstimate>& estimate) const
{
    return estimate ? Figure(estimate->mean) : CliText::tr("n/a");
}

QString TextFormat::MeanRange(const std::optional<mMain::MeanEstimate>& estimate) const
{
    return estimate ? Range(estimate->ci95) : CliText::tr("n/a");
}

QString TextFormat::Ties(const BatchRequest& request) const
{
    // words.ties always comes first; the dice line and the choice line follow only when they are
    // not empty, each after a point and a line break.
    const RulesWords words = RulesInWords(request.Dice(), locale_);
    // The head ends the ties with a point; the dice's rules, then the defender's best play, take
    // the next lines.
    QString text = words.ties;
    for (const QString& line : {words.line, words.choice})
        if (!line.isEmpty())
            text += QLatin1String(".\n") + line;
    return text;
}

QString TextFormat::BattleHead(const BatchRequest& request, std::uint64_t seed) const
{
    // The ties on a line of their own: with the advantage one line would outgrow 80 columns.
    return CliText::tr("Attacker dice %1 against defender dice %2;\n%3.\nSeed %4; throws: %5.\n\n")
        .arg(Count(request.attacker.low), Count(request.defender.low), Ties(request), Seed(seed),
             Count(request.iterations));
}

QString TextFormat::BattleBody(const records::BattleRecord& r) const
{
    const mMain::RunStatistics& s = r.statistics;
    // Without a simulation (-n 0) its figures do not exist.
    const bool simulated = r.tallies.lngIterations > 0;
    // Only the per-throw rows go through these; the ratio rows pass through as they are.
    const auto sim = [simulated](const std::optional<double>& value) { return simulated ? value : std::nullopt; };
    const auto simRange = [simulated](const std::optional<mMain::Interval>& interval) {
        return simulated ? interval : std::nullopt;
    };
    // Figure({}) gives the n/a text, which stands in the loss counts when nothing was thrown.
    QString text = Table({{CliText::tr("Iterations"), Count(r.tallies.lngIterations)},
                          {CliText::tr("Attacker losses"), simulated ? Count(r.tallies.lngAttackerLosses) : Figure({})},
                          {CliText::tr("Defender losses"), simulated ? Count(r.tallies.lngDefenderLosses) : Figure({})}},
                         {Align::Left, Align::Right});
    text += QLatin1Char('\n');
    text += Table(
        {{QString(), CliText::tr("Simulated"), CliText::tr("95 % interval"), CliText::tr("Exact")},
         {CliText::tr("A per D"), Figure(s.attackerPerDefender), Range(s.attackerPerDefender95),
          Figure(r.exact.AttackerPerDefender())},
         {CliText::tr("D per A"), Figure(s.defenderPerAttacker), Range(s.defenderPerAttacker95),
          Figure(r.exact.DefenderPerAttacker())},
         {CliText::tr("Attacker losses per throw"), Figure(sim(s.attackerPerThrow.mean)),
          Range(simRange(s.attackerPerThrow.ci95)), Figure(r.exact.attackerLosses)},
         {CliText::tr("Defender losses per throw"), Figure(sim(s.defenderPerThrow.mean)),
          Range(simRange(s.defenderPerThrow.ci95)), Figure(r.exact.defenderLosses)}},
        {Align::Left, Align::Right, Align::Right, Align::Right});

    // The outcome table appears only where HasOutcomes allows it for the battle's settings.
    if (records::HasOutcomes(r.settings)) {
        QList<QStringList> rows{{CliText::tr("Attacker lost"), CliText::tr("Defender lost"), CliText::tr("Share"),
                                 CliText::tr("Exact")}};
        // Outcome shares print as percents with three decimals: 0.0123 shows as "1.230 %".
        const auto percent = [this](const std::optional<double>& share) {
            return share ? CliText::tr("%1 %").arg(locale_.toString(*share * 100.0, 'f', 3)) : CliText::tr("n/a");
        };
        for (const records::OutcomeShare& outcome : records::Outcomes(r)) {
            // An outcome whose exact figure is missing stays listed; only a known exact zero is
            // skipped.
            if (outcome.exact && *outcome.exact == 0)
                continue;  // a split that cannot happen
            rows.append({Count(outcome.attackerLosses), Count(outcome.defenderLosses), percent(outcome.share),
                         percent(outcome.exact)});
        }
        text += QLatin1Char('\n') + CliText::tr("Outcomes per throw:") + QLatin1Char('\n');
        text += Indented(Table(rows, {Align::Right, Align::Right, Align::Right, Align::Right}));
    }
    // The note tells how many of the requested throws the figures rest on.
    if (r.partial) {
        text += QLatin1Char('\n') + CliText::tr("Interrupted: the figures come from %1 of %2 throws.")
                                        .arg(Count(r.tallies.lngIterations), Count(r.requestedIterations)) +
                QLatin1Char('\n');
    }
    return text;
}

QString TextFormat::SweepHead(const BatchRequest& request, std::uint64_t seed) const
{
    // A range of one value prints as that value: 3 to 3 reads "3", while 1 to 3 reads "1 to 3".
    const auto span = [this](const DiceRange& range) {
        return range.low == range.high ? Count(range.low)
                                       : CliText::tr("%1 to %2").arg(Count(range.low), Count(range.high));
    };
    const QString head =
        CliText::tr("Attacker dice %1 against defender dice %2.\nBattles: %3; %4.\nSeed %5; throws per battle: %6.\n"
                    "Each battle has a seed of its own, the first battle this one: -f csv and\n"
                    "-f json print them, and a battle run alone with its seed repeats its figures.\n\n")
            .arg(span(request.attacker), span(request.defender), Count(request.Battles()), Ties(request),
                 Seed(seed), Count(request.iterations));
    // The head ends with the column heads, padded to sweepWidths_ as every SweepRow is.
    return head + Row(SweepHeads(), sweepWidths_, kSweepAligns);
}

QString TextFormat::SweepRow(const records::BattleRecord& r) const
{
    const mMain::RunStatistics& s = r.statistics;
    QString row = Row({Count(r.settings.lngAttackerDice), Count(r.settings.lngDefenderDice), Figure(s.attackerPerDefender),
                       ShortRange(s.attackerPerDefender95), Figure(r.exact.AttackerPerDefender()),
                       Figure(s.defenderPerAttacker), ShortRange(s.defenderPerAttacker95),
                       Figure(r.exact.DefenderPerAttacker())},
                      sweepWidths_, kSweepAligns);
    // A partial battle gets a note after its row that counts the throws it reached.
    if (r.partial)
        row += QLatin1String("  ") +
               CliText::tr("(interrupted after throw %1)").arg(Count(r.tallies.lngIterations)) + QLatin1Char('\n');
    return row;
}

QString TextFormat::WholeBattleWhat(const BatchRequest& request) const
{
    // A stopAt of 0 means the attacking side fights to its last army; any other value is the count
    // at which it stops.
    const QString stop = request.stopAt == 0
                             ? CliText::tr("The attacker fights to its last army.")
                             : CliText::tr("The attacker stops with %1 armies or fewer.").arg(Count(request.stopAt));
    return CliText::tr("Dice: at most %1 against %2;\n%3.\n%4\n")
        .arg(Count(request.attacker.low), Count(request.defender.low), Ties(request), stop);
}

QString TextFormat::WholeBattleHead(const BatchRequest& request, std::uint64_t seed) const
{
    // The head takes the low end of each army range.
    const mMain::WholeBattleSettings settings{
        request.Dice(),
        request.attackerArmies->low, request.defenderArmies->low, request.stopAt};
    // Without -n the count of battles comes from DefaultBattles for these settings.
    const std::int64_t battles = request.iterationsGiven ? request.iterations : mMain::DefaultBattles(settings);
    return CliText::tr("Whole battles: attacker armies %1 against defender armies %2.\n%3Seed %4; battles: %5.\n\n")
        .arg(Count(settings.attackerArmies), Count(settings.defenderArmies), WholeBattleWhat(request), Seed(seed),
             Count(battles));
}

QString TextFormat::WholeBattleBody(const records::WholeBattleRecord& r) const
{
    const mMain::WholeBattleStatistics& s = r.statistics;
    // Picks one figure of the exact odds through the member pointer, or nothing when the record
    // has none.
    const auto exact = [&](double mMain::BattleOdds::*figure) {
        return r.exact ? std::optional{(*r.exact).*figure} : std::nullopt;
    };
    const auto percent = [this](const std::optional<double>& share) {
        return share ? CliText::tr("%1 %").arg(Percent(share, 3)) : CliText::tr("n/a");
    };
    const std::optional<mMain::Interval>& wins95 = s.attackerWins95;
    const QString winsRange =
        wins95 ? CliText::tr("%1 to %2").arg(percent(wins95->low), percent(wins95->high)) : CliText::tr("n/a");
    // With no battles run, the win count prints n/a instead of 0.
    QString text = Table({{CliText::tr("Battles"), Count(r.tallies.battles)},
                          {CliText::tr("Attacker won"), r.tallies.battles > 0 ? Count(r.tallies.attackerWins) : Figure({})}},
                         {Align::Left, Align::Right});
    text += QLatin1Char('\n');
    text += Table({{QString(), CliText::tr("Simulated"), CliText::tr("95 % interval"), CliText::tr("Exact")},
                   {CliText::tr("Attacker wins"), percent(s.attackerWins), winsRange,
                    percent(exact(&mMain::BattleOdds::attackerWins))},
                   {CliText::tr("Attacker's armies left"), Mean(s.attackerLeft), MeanRange(s.attackerLeft),
                    Figure(exact(&mMain::BattleOdds::attackerLeft))},
                   {CliText::tr("Defender's armies left"), Mean(s.defenderLeft), MeanRange(s.defenderLeft),
                    Figure(exact(&mMain::BattleOdds::defenderLeft))},
                   {CliText::tr("Throws"), Mean(s.throws), MeanRange(s.throws), Figure(exact(&mMain::BattleOdds::throws))}},
                  {Align::Left, Align::Right, Align::Right, Align::Right});

    // The ends of at least 0.1 % (exactly, or simulated where the exact figures are missing).
    QList<QStringList> rows{{CliText::tr("Attacker left"), CliText::tr("Defender left"), CliText::tr("Share"),
                             CliText::tr("Exact"), CliText::tr("At least")}};
    // restShare and restExact stay empty until a figure is added to them, so the other-ends row
    // shows n/a where no end had that figure.
    std::optional<double> restShare, restExact;
    int rest = 0;
    for (const records::EndShare& end : r.ends) {
        // The exact share decides when exact odds exist, else the simulated one; a missing weight
        // counts as 0 and sends the end to the rest.
        const std::optional<double> weight = r.exact ? end.exact : end.share;
        if (weight.value_or(0) >= kListedShare) {
            // The at-least cell is filled only where the defender has 0 left, the ends the
            // attacking side won.
            rows.append({Count(end.attackerLeft), Count(end.defenderLeft), percent(end.share), percent(end.exact),
                         end.defenderLeft == 0 ? AtLeastCell(r.atLeast, end.attackerLeft) : QString()});
            continue;
        }
        ++rest;
        if (end.share)
            restShare = restShare.value_or(0) + *end.share;
        if (end.exact)
            restExact = restExact.value_or(0) + *end.exact;
    }
    // Ends below the threshold are summed into one row: two ends of 0.02 % and 0.03 % become
    // "other ends: 2" with 0.05 %. With exact odds the exact cell shows a figure, 0 when none of
    // those ends had one.
    if (rest > 0)
        rows.append({CliText::tr("other ends: %1").arg(Count(rest)), QString(), percent(restShare),
                     percent(r.exact ? restExact.value_or(0) : restExact)});
    // Without any ends, the table and its caption are left out.
    if (!r.ends.empty()) {
        text += QLatin1Char('\n') + CliText::tr("End states (the attacker won where the defender has 0 left; at least: the\n"
                                                 "chance to win with at least that many left):") +
                QLatin1Char('\n');
        text += Indented(Table(rows, {Align::Right, Align::Right, Align::Right, Align::Right, Align::Right}));
    }
    if (r.partial) {
        text += QLatin1Char('\n') + CliText::tr("Interrupted: the figures come from %1 of %2 battles.")
                                        .arg(Count(r.tallies.battles), Count(r.requestedBattles)) +
                QLatin1Char('\n');
    }
    return text;
}

QString TextFormat::WholeSweepHead(const BatchRequest& request, std::uint64_t seed) const
{
    const auto span = [this](const DiceRange& range) {
        return range.low == range.high ? Count(range.low)
                                       : CliText::tr("%1 to %2").arg(Count(range.low), Count(range.high));
    };
    // Without -n the head states kDefaultBattles, with a note that harder battles get fewer.
    const QString battles = request.iterationsGiven
                                ? Count(request.iterations)
                                : CliText::tr("%1, fewer where they take more work").arg(Count(kDefaultBattles));
    const QString head =
        CliText::tr("A sweep of %1 whole battles.\nAttacker armies: %2\nDefender armies: %3\n%4"
                    "Seed %5; battles for each: %6.\n"
                    "To rerun one battle alone, give its armies and its own seed (-f csv or -f json\n"
                    "prints it) with --seed.\n\n")
            .arg(Count(request.Battles()), span(*request.attackerArmies), span(*request.defenderArmies),
                 WholeBattleWhat(request), Seed(seed), battles);
    return head + Row(WholeSweepHeads(), wholeSweepWidths_, kWholeSweepAligns);
}

QString TextFormat::WholeSweepRow(const records::WholeBattleRecord& r) const
{
    const mMain::WholeBattleStatistics& s = r.statistics;
    // Sweep rows print shares with two decimals and armies left with one, fewer than the single
    // whole battle's tables.
    const QString range = s.attackerWins95 ? CliText::tr("%1 to %2").arg(Percent(s.attackerWins95->low, 2),
                                                                          Percent(s.attackerWins95->high, 2))
                                           : CliText::tr("n/a");
    const auto left = [this](const std::optional<mMain::MeanEstimate>& estimate) {
        return estimate ? locale_.toString(estimate->mean, 'f', 1) : CliText::tr("n/a");
    };
    // The exact column shows n/a for a battle without exact odds.
    QString row = Row({Count(r.settings.attackerArmies), Count(r.settings.defenderArmies), Percent(s.attackerWins, 2),
                       range, Percent(r.exact ? std::optional{r.exact->attackerWins} : std::nullopt, 2),
                       left(s.attackerLeft), left(s.defenderLeft)},
                      wholeSweepWidths_, kWholeSweepAligns);
    // A partial battle's note counts the battles it reached out of those requested.
    if (r.partial)
        row += QLatin1String("  ") + CliText::tr("(interrupted after %1 of %2 battles)")
                                         .arg(Count(r.tallies.battles), Count(r.requestedBattles)) +
               QLatin1Char('\n');
    return row;
}

}  // namespace velmoran::cli
