/*
 * Formats the core's exact answer, and any simulated tallies, into the whole-battle window's
 * texts. BattleReports::Make builds a BattleReport of FigureRows, Settings states the question in
 * words, and BattleReport::Lines joins both into copyable lines. Exact values come from the battle
 * or chain odds. Summarise reduces simulated battle or chain tallies to one Simulated shape, so
 * each row is built the same way. Numbers go through Plain, a copy of the window's locale without
 * group separators, while FileName builds a locale-free ASCII name.
 */
#include "battle_report.h"

#include <algorithm>
#include <cmath>

#include "chain_statistics.h"
#include "goal_rows.h"
#include "rules_text.h"
#include "tree_words.h"
#include "whole_battle_statistics.h"

namespace velmoran {

namespace {

// Numbers without group separators: the window's inputs take none, and its figures read the
// same way.
QLocale Plain(QLocale locale)
{
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

// Two decimals in the locale's style: 3.456 shows as "3.46", or "3,46" where a comma is the
// decimal point.
QString Mean(const QLocale& locale, double value) { return locale.toString(value, 'f', 2); }

// The figures beside one another, each column formatted alike.
template <class Format>
FigureRow Row(const QString& key, const QString& name, const QLocale& locale, std::optional<double> exact,
              std::optional<double> simulated, std::optional<mMain::Interval> interval, Format format)
{
    // A missing exact value shows "n/a". The simulated and interval columns stay empty unless
    // something was simulated, and the interval is shown only beside a simulated value.
    FigureRow row{key, name, exact ? format(locale, *exact) : BattleReports::tr("n/a"), {}, {}};
    if (simulated)
        row.simulated = format(locale, *simulated);
    if (simulated && interval)
        row.interval = BattleReports::tr("%1 to %2").arg(format(locale, interval->low), format(locale, interval->high));
    return row;
}

FigureRow MeanRow(const QString& key, const QString& name, const QLocale& locale, std::optional<double> exact,
                  const std::optional<mMain::MeanEstimate>& simulated)
{
    return Row(key, name, locale, exact, simulated ? std::optional(simulated->mean) : std::nullopt,
               simulated ? simulated->ci95 : std::nullopt, Mean);
}

FigureRow PercentRow(const QString& key, const QString& name, const QLocale& locale, std::optional<double> exact,
                     std::optional<double> simulated = std::nullopt, std::optional<mMain::Interval> interval = std::nullopt)
{
    return Row(key, name, locale, exact, simulated, interval, BattleReports::Percent);
}

// The simulated figures of the whole attack, for a battle or a chain alike.
struct Simulated {
    std::optional<double> win;
    std::optional<mMain::Interval> win95;
    std::optional<mMain::MeanEstimate> attacker, defender, throws;
    std::optional<mMain::ChainStatistics> chain;
};

// Battle tallies are used before chain tallies. A tally with zero battles or attacks counts as
// nothing simulated and leaves every figure empty, so the rows show only exact values.
Simulated Summarise(const SimulatedTallies* simulated)
{
    Simulated s;
    if (simulated && simulated->battle && simulated->battle->battles > 0) {
        const auto stats = mMain::SummariseBattles(simulated->question.chain.FirstBattle(), *simulated->battle);
        // A single battle has no per-territory figures, so chain stays empty.
        s = {stats.attackerWins, stats.attackerWins95, stats.attackerLeft, stats.defenderLeft, stats.throws, {}};
    } else if (simulated && simulated->chain && simulated->chain->attacks > 0) {
        s.chain = mMain::SummariseChains(simulated->question.chain, *simulated->chain);
        s.win = s.chain->takesAll;
        s.win95 = s.chain->takesAll95;
        s.attacker = s.chain->attackerLeft;
        s.defender = s.chain->defenderLeft;
        s.throws = s.chain->throws;
    }
    return s;
}

// The territories listed one by one: a long chain by its first ones and its last.
constexpr std::size_t kListedTerritories = 10;

}  // namespace

// Below 0.00005 the two decimals would round to "0.00", and from 0.99995 up to "100.00", so these
// are bounded instead. Exactly 0 and 1 still print "0.00 %" and "100.00 %", and 0.724 prints
// "72.40 %".
QString BattleReports::Percent(const QLocale& locale, double share)
{
    QString figure = locale.toString(100 * share, 'f', 2);
    if (share > 0 && share < 0.00005)
        figure = tr("< %1").arg(locale.toString(0.01, 'f', 2));
    else if (share < 1 && share >= 0.99995)
        figure = tr("> %1").arg(locale.toString(99.99, 'f', 2));
    return tr("%1 %").arg(figure);
}

// Plain numbers, so the figures read like the inputs they came from.
QString BattleReports::Settings(const BattleQuestion& question, const QLocale& shown)
{
    const QLocale locale = Plain(shown);
    const mMain::ChainSettings& s = question.chain;
    QStringList chain;
    for (std::int32_t armies : s.defenderArmies)
        chain << locale.toString(armies);
    const RulesWords rules = RulesInWords(s.dice, locale);
    QString line =
        tr("Attacker dice %1 against defender dice %2; %3.")
            .arg(locale.toString(s.dice.lngAttackerDice), locale.toString(s.dice.lngDefenderDice), rules.ties);
    // The rules and choice lines appear only when RulesInWords gives them, each on its own line.
    if (!rules.line.isEmpty())
        line += QLatin1Char('\n') + rules.line + QLatin1Char('.');
    if (!rules.choice.isEmpty())
        line += QLatin1Char('\n') + rules.choice + QLatin1Char('.');
    line += QLatin1Char('\n');
    if (question.IsTree())
        line += tr("Attacker armies %1 against %2, leaving %3 in each territory taken; stop at %4.")
                    .arg(locale.toString(s.attackerArmies), TreeWords::AsRead(*question.tree, locale),
                         locale.toString(s.leave), locale.toString(s.stopAt));
    else if (question.IsChain())
        line += tr("Attacker armies %1 against a chain of territories %2, leaving %3 in each taken; stop at %4.")
                    .arg(locale.toString(s.attackerArmies), chain.join(QStringLiteral(", ")),
                         locale.toString(s.leave), locale.toString(s.stopAt));
    else
        line += tr("Attacker armies %1 against defender armies %2; stop at %3.")
                    .arg(locale.toString(s.attackerArmies), chain.value(0), locale.toString(s.stopAt));
    return line;
}

BattleReport BattleReports::Make(const ExactAnswer& answer, const SimulatedTallies* simulated, const QLocale& shown)
{
    const QLocale locale = Plain(shown);
    BattleReport report;
    const bool chain = answer.question.IsChain();

    if (answer.goal) {
        // Each row reads on its own: the armies are named in it.
        const mMain::GoalAnswer& goal = *answer.goal;
        // When no army count reaches the goal, the row reads "more than" the dice's limit, and the
        // chance row is worded for that limit.
        const std::int32_t most = mMain::GoalArmiesLimit(answer.question.chain.dice);
        const std::int32_t armies = goal.armies.value_or(most);
        report.goal << FigureRow{QStringLiteral("GoalArmies"), tr("Fewest attacker armies that reach the goal"),
                                 goal.armies ? locale.toString(*goal.armies)
                                             : tr("more than %1").arg(locale.toString(most)),
                                 {}, {}};
        report.goal << PercentRow(QStringLiteral("GoalChance"),
                                  tr("Chance to take everything with %n armies", "", armies), locale, goal.chance);
        if (goal.withOneFewer)
            report.goal << PercentRow(QStringLiteral("GoalOneFewer"),
                                      tr("Chance to take everything with %n armies", "", armies - 1), locale,
                                      *goal.withOneFewer);
    }

    // When both are present, the chain's odds take the place of the battle's.
    std::optional<mMain::BattleOdds> odds;
    if (answer.battle)
        odds = answer.battle->odds;
    if (answer.chain)
        odds = answer.chain->odds;
    // No note when the goal found no army count at all, since that row already explains itself.
    if (answer.Missing() && !(answer.goal && !answer.goal->armies))
        report.note = tr("No exact figures: a throw has more than %1 pairs of dice. Simulate to see the ends.")
                          .arg(mMain::kMaxOutcomePairs);

    const Simulated s = Summarise(simulated);
    // Reads one BattleOdds member through a pointer to member; no odds gives nullopt, so the row
    // shows "n/a".
    const auto exactOf = [&](double mMain::BattleOdds::*field) {
        return odds ? std::optional(*odds.*field) : std::nullopt;
    };
    report.win = PercentRow(QStringLiteral("Win"), chain ? tr("Chance to take everything") : tr("Chance to win"),
                            locale, exactOf(&mMain::BattleOdds::attackerWins), s.win, s.win95);
    report.figures << MeanRow(QStringLiteral("AttackerLeft"), tr("Attacker's armies left"), locale,
                              exactOf(&mMain::BattleOdds::attackerLeft), s.attacker);
    report.figures << MeanRow(QStringLiteral("DefenderLeft"), tr("Defender's armies left"), locale,
                              exactOf(&mMain::BattleOdds::defenderLeft), s.defender);
    report.figures << MeanRow(QStringLiteral("Throws"), tr("Throws"), locale, exactOf(&mMain::BattleOdds::throws),
                              s.throws);

    if (chain) {
        const auto& territories = answer.question.chain.defenderArmies;
        for (std::size_t k = 0; k < territories.size(); ++k) {
            // With 15 territories, rows 1 to 9 and 15 are kept and rows 10 to 14 are skipped, so
            // the last territory always shows.
            if (k + 1 >= kListedTerritories && k + 1 < territories.size())
                continue;  // the copied text and the picture have them all
            std::optional<double> exact, sim;
            std::optional<mMain::Interval> sim95;
            if (answer.chain)
                exact = answer.chain->conquered[k];
            // Guarded by size, since the simulated chain may list fewer territories than the
            // question.
            if (s.chain && k < s.chain->conquered.size()) {
                sim = s.chain->conquered[k];
                sim95 = s.chain->conquered95[k];
            }
            report.figures << PercentRow(QStringLiteral("Territory%1").arg(k + 1),
                                         tr("Chance to take territory %1 (%n armies)", "", territories[k]).arg(k + 1),
                                         locale, exact, sim, sim95);
        }
    }
    return report;
}

QStringList BattleReport::Lines(const BattleQuestion& question, const QLocale& locale) const
{
    QStringList lines = BattleReports::Settings(question, locale).split(QLatin1Char('\n'));
    // Six significant digits without trailing zeros: a goal of 0.8 shows as "80".
    if (question.goal)
        lines << BattleReports::tr("Goal: %1 % to take everything.")
                     .arg(Plain(locale).toString(100 * *question.goal, 'g', 6));
    lines << QString();
    QList<FigureRow> rows = goal;
    rows << win << figures;
    for (const FigureRow& row : rows) {
        QString value = row.exact;
        // The simulated part appears only when there is one, so exact-only rows read "name:
        // exact".
        if (!row.simulated.isEmpty() && !row.interval.isEmpty())
            value = BattleReports::tr("%1 (simulated %2, 95 %: %3)").arg(row.exact, row.simulated, row.interval);
        else if (!row.simulated.isEmpty())
            value = BattleReports::tr("%1 (simulated %2)").arg(row.exact, row.simulated);
        lines << BattleReports::tr("%1: %2").arg(row.name, value);
    }
    if (!note.isEmpty())
        lines << note;
    return lines;
}

QString BattleReports::FileName(const BattleQuestion& question)
{
    // Plain ASCII, whatever the language: a name any file system and any shell takes.
    const mMain::ChainSettings& s = question.chain;
    QString name = question.IsTree()    ? QStringLiteral("tree-")
                   : question.IsChain() ? QStringLiteral("chain-")
                                        : QStringLiteral("battle-");
    // A goal of 0.8 gives "goal80"; otherwise the attacker's armies, so 10 against 8 gives
    // battle-10v8.png.
    name += question.goal ? QStringLiteral("goal%1").arg(QString::number(100 * *question.goal, 'g', 4))
                          : QString::number(s.attackerArmies);
    QStringList defenders;
    for (std::size_t k = 0; k < s.defenderArmies.size() && k < 4; ++k)
        defenders << QString::number(s.defenderArmies[k]);
    // More than four territories are named only by their count, as chain-15v5territories.png.
    if (s.defenderArmies.size() > 4)
        defenders = {QStringLiteral("%1territories").arg(s.defenderArmies.size())};
    return name + QLatin1Char('v') + defenders.join(QLatin1Char('-')) + QStringLiteral(".png");
}

}  // namespace velmoran
