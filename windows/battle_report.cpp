#include "battle_report.h"

#include <map>
#include <tuple>

#include "chain_statistics.h"
#include "rules_text.h"
#include "outcomes_picture.h"
#include "whole_battle_statistics.h"

namespace velmoran {

namespace {

QLocale Plain(QLocale locale)
{
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

QString Percent(const QLocale& locale, double share)
{
    return BattleReports::tr("%1 %").arg(locale.toString(100 * share, 'f', 2));
}

QString Mean(const QLocale& locale, double value) { return locale.toString(value, 'f', 2); }

// "exact (simulated s, 95 %: lo to hi)", or the exact value alone.
template <class Format>
QString Beside(const QLocale& locale, std::optional<double> exact, std::optional<double> simulated,
               std::optional<mMain::Interval> interval, Format format)
{
    QString text = exact ? format(locale, *exact) : BattleReports::tr("n/a");
    if (!simulated)
        return text;
    if (interval)
        return BattleReports::tr("%1 (simulated %2, 95 %: %3 to %4)")
            .arg(text, format(locale, *simulated), format(locale, interval->low), format(locale, interval->high));
    return BattleReports::tr("%1 (simulated %2)").arg(text, format(locale, *simulated));
}

QString MeanBeside(const QLocale& locale, std::optional<double> exact, const std::optional<mMain::MeanEstimate>& simulated)
{
    return Beside(locale, exact, simulated ? std::optional(simulated->mean) : std::nullopt,
                  simulated ? simulated->ci95 : std::nullopt, Mean);
}

// The order of a battle's ends in its picture: the defender holding with most armies left
// first, the attacker winning with most left last.
std::tuple<int, std::int32_t, std::int32_t> EndOrder(std::int32_t attackerLeft, std::int32_t defenderLeft)
{
    return defenderLeft > 0 ? std::tuple{0, -defenderLeft, attackerLeft} : std::tuple{1, 0, attackerLeft};
}

// Ends too unlikely to show as a bar; the command line lists the same.
constexpr double kShownEnd = 1e-9;

std::vector<std::optional<double>> Optional(const std::vector<double>& values)
{
    return {values.begin(), values.end()};
}

}  // namespace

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
    if (!rules.line.isEmpty())
        line += QLatin1Char('\n') + rules.line + QLatin1Char('.');
    line += QLatin1Char('\n');
    if (question.IsChain())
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
    report.win.name = chain ? tr("Chance to take everything") : tr("Chance to win");
    report.attackerLeft.name = tr("Attacker's armies left");
    report.defenderLeft.name = tr("Defender's armies left");
    report.throws.name = tr("Throws");

    if (answer.goal) {
        const mMain::GoalAnswer& goal = *answer.goal;
        report.goal << ShownFigure{tr("Armies the goal needs"),
                                   goal.armies ? locale.toString(*goal.armies)
                                               : tr("more than %1").arg(locale.toString(mMain::kMaxArmies))};
        report.goal << ShownFigure{tr("Chance with them"), Percent(locale, goal.chance)};
        if (goal.withOneFewer)
            report.goal << ShownFigure{tr("Chance with one fewer"), Percent(locale, *goal.withOneFewer)};
    }

    std::optional<mMain::BattleOdds> odds;
    if (answer.battle)
        odds = answer.battle->odds;
    if (answer.chain)
        odds = answer.chain->odds;
    if (answer.Missing() && !(answer.goal && !answer.goal->armies))
        report.note = tr("No exact figures: a throw has more than %1 pairs of dice.").arg(mMain::kMaxOutcomePairs);

    std::optional<double> simWin;
    std::optional<mMain::Interval> simWin95;
    std::optional<mMain::MeanEstimate> simAttacker, simDefender, simThrows;
    std::optional<mMain::ChainStatistics> chainStats;
    if (simulated && simulated->battle) {
        const auto stats = mMain::SummariseBattles(simulated->question.chain.FirstBattle(), *simulated->battle);
        simWin = stats.attackerWins;
        simWin95 = stats.attackerWins95;
        simAttacker = stats.attackerLeft;
        simDefender = stats.defenderLeft;
        simThrows = stats.throws;
    } else if (simulated && simulated->chain) {
        chainStats = mMain::SummariseChains(simulated->question.chain, *simulated->chain);
        simWin = chainStats->takesAll;
        simWin95 = chainStats->takesAll95;
        simAttacker = chainStats->attackerLeft;
        simDefender = chainStats->defenderLeft;
        simThrows = chainStats->throws;
    }
    const auto exactOf = [&](double mMain::BattleOdds::*field) {
        return odds ? std::optional(*odds.*field) : std::nullopt;
    };
    report.win.value = Beside(locale, exactOf(&mMain::BattleOdds::attackerWins), simWin, simWin95, Percent);
    report.attackerLeft.value = MeanBeside(locale, exactOf(&mMain::BattleOdds::attackerLeft), simAttacker);
    report.defenderLeft.value = MeanBeside(locale, exactOf(&mMain::BattleOdds::defenderLeft), simDefender);
    report.throws.value = MeanBeside(locale, exactOf(&mMain::BattleOdds::throws), simThrows);

    if (chain) {
        const auto& territories = answer.question.chain.defenderArmies;
        for (std::size_t k = 0; k < territories.size(); ++k) {
            std::optional<double> exact, sim;
            std::optional<mMain::Interval> sim95;
            if (answer.chain)
                exact = answer.chain->conquered[k];
            if (chainStats && k < chainStats->conquered.size()) {
                sim = chainStats->conquered[k];
                sim95 = chainStats->conquered95[k];
            }
            report.territories << ShownFigure{
                tr("Chance to take territory %1 (%2 armies)").arg(locale.toString(int(k + 1)), locale.toString(territories[k])),
                Beside(locale, exact, sim, sim95, Percent)};
        }
    }
    return report;
}

QStringList BattleReport::Lines(const BattleQuestion& question, const QLocale& locale) const
{
    QStringList lines = BattleReports::Settings(question, locale).split(QLatin1Char('\n'));
    if (question.goal)
        lines << BattleReports::tr("Goal: %1 % to take everything.")
                     .arg(Plain(locale).toString(100 * *question.goal, 'g', 6));
    lines << QString();
    QList<ShownFigure> figures = goal;
    figures << win << attackerLeft << defenderLeft << throws << territories;
    for (const ShownFigure& figure : figures)
        lines << BattleReports::tr("%1: %2").arg(figure.name, figure.value);
    if (!note.isEmpty())
        lines << note;
    return lines;
}

plots::Picture BattleReports::Picture(const ExactAnswer& answer, const SimulatedTallies* simulated)
{
    const mMain::ChainSettings& s = answer.question.chain;
    const plots::DiceSetup dice = plots::DiceSetup::Of(s.dice);
    const plots::RunSetup run{simulated ? simulated->Done() : 0, std::nullopt,
                              simulated && simulated->Done() < simulated->limit};
    if (!answer.question.IsChain()) {
        plots::WholeBattle picture;
        picture.dice = dice;
        picture.attackerArmies = s.attackerArmies;
        picture.defenderArmies = s.defenderArmies.front();
        picture.stopAt = s.stopAt;
        picture.run = run;
        std::map<std::tuple<int, std::int32_t, std::int32_t>, plots::BattleEndBar> ends;
        if (answer.battle) {
            picture.exactWin = answer.battle->odds.attackerWins;
            for (const mMain::BattleEnd& end : answer.battle->ends)
                if (end.probability >= kShownEnd)
                    ends[EndOrder(end.attackerLeft, end.defenderLeft)] = {end.attackerLeft, end.defenderLeft,
                                                                          end.probability, std::nullopt};
        }
        picture.atLeast.exact = Optional(answer.atLeast);
        if (simulated && simulated->battle && simulated->battle->battles > 0) {
            const mMain::WholeBattleTallies& tallies = *simulated->battle;
            const double battles = double(tallies.battles);
            picture.simulatedWin = double(tallies.attackerWins) / battles;
            std::vector<mMain::BattleEnd> simulatedEnds;
            for (const auto& counted : tallies.ends.Ends()) {
                plots::BattleEndBar& bar = ends[EndOrder(counted.attackerLeft, counted.defenderLeft)];
                bar.attackerLeft = counted.attackerLeft;
                bar.defenderLeft = counted.defenderLeft;
                bar.simulated = double(counted.battles) / battles;
                simulatedEnds.push_back({counted.attackerLeft, counted.defenderLeft, *bar.simulated});
            }
            picture.atLeast.simulated = Optional(mMain::WinsWithAtLeast(simulatedEnds));
        }
        for (auto& [order, bar] : ends)
            picture.ends.push_back(bar);
        return picture;
    }

    plots::Chain picture;
    picture.dice = dice;
    picture.attackerArmies = s.attackerArmies;
    picture.leave = s.leave;
    picture.stopAt = s.stopAt;
    picture.run = run;
    std::optional<mMain::ChainStatistics> stats;
    if (simulated && simulated->chain && simulated->chain->attacks > 0)
        stats = mMain::SummariseChains(s, *simulated->chain);
    const std::int32_t all = std::int32_t(s.defenderArmies.size());
    for (std::int32_t k = 0; k < all; ++k) {
        plots::TerritoryBar bar;
        bar.defenderArmies = s.defenderArmies[std::size_t(k)];
        if (answer.chain)
            bar.exact = answer.chain->conquered[std::size_t(k)];
        if (stats) {
            bar.simulated = stats->conquered[std::size_t(k)];
            bar.simulated95 = stats->conquered95[std::size_t(k)];
        }
        picture.territories.push_back(bar);
    }
    std::map<std::int32_t, plots::ArmiesLeftBar> left;
    if (answer.chain)
        for (const mMain::ChainEnd& end : answer.chain->ends)
            if (end.territories == all && end.probability >= kShownEnd)
                left[end.attackerLeft] = {end.attackerLeft, end.probability, std::nullopt};
    picture.atLeast.exact = Optional(answer.atLeast);
    if (stats) {
        const double attacks = double(simulated->chain->attacks);
        std::vector<mMain::BattleEnd> simulatedEnds;
        for (const auto& [end, count] : simulated->chain->ends) {
            const auto& [territories, attackerLeft, defenderLeft] = end;
            if (territories != all)
                continue;
            plots::ArmiesLeftBar& bar = left[attackerLeft];
            bar.attackerLeft = attackerLeft;
            bar.simulated = double(count) / attacks;
            simulatedEnds.push_back({attackerLeft, 0, *bar.simulated});
        }
        picture.atLeast.simulated = Optional(mMain::WinsWithAtLeast(simulatedEnds));
    }
    for (auto& [armies, bar] : left)
        picture.armiesLeft.push_back(bar);
    return picture;
}

plots::ThrowOutcomes BattleReports::Outcomes(const mMain::RunSettings& settings, const mMain::RunTallies& tallies)
{
    return plots::OutcomesPicture(settings, tallies, std::nullopt, false);
}

}  // namespace velmoran
