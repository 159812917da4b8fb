// Chains and goals in the format for people.

#include "cli_text.h"
#include "text_format.h"
#include "text_table.h"

namespace velmoran::cli {

namespace {

// GoalTableHead and GoalRow both size their columns from these four heads, so the header and every
// row line up.
QStringList GoalHeads()
{
    //: Column heads of a goal's table: the defender's armies, the attacker's armies needed, the
    //: exact chance with them, and with one army fewer.
    return {CliText::tr("Defender"), CliText::tr("Attacker"), CliText::tr("Exact %"), CliText::tr("One fewer %")};
}
// Every goal column, including the defender count, is right-aligned.
const std::vector<Align> kGoalAligns(4, Align::Right);

}  // namespace

// Looks up the entry for k armies left. With no entry the cell is empty; otherwise the exact
// chance is preferred over the simulated share, and "n/a" is shown when neither is present.
QString TextFormat::AtLeastCell(const std::vector<records::AtLeastShare>& atLeast, std::int32_t k) const
{
    const records::AtLeastShare* share = records::AtLeastOf(atLeast, k);
    if (share == nullptr)
        return QString();
    const std::optional<double> chance = share->exact ? share->exact : share->share;
    return chance ? CliText::tr("%1 %").arg(Percent(chance, 3)) : CliText::tr("n/a");
}

// The attack count follows the same rule as the run itself: the --iterations value when given,
// otherwise DefaultAttacks for the chain. The head ends with a blank line before the body.
QString TextFormat::ChainHead(const BatchRequest& request, std::uint64_t seed) const
{
    QStringList defenders;
    for (const std::int32_t armies : request.chain)
        defenders << Count(armies);
    const mMain::ChainSettings settings = request.ChainSettings();
    const std::int64_t attacks = request.iterationsGiven ? request.iterations : records::DefaultAttacks(settings);
    const QString leave = CliText::tr("Armies left in each territory taken: %1; the others fight on.")
                              .arg(Count(request.leave));
    return CliText::tr("A chain of %1 territories: attacker armies %2 against defender armies %3.\n%4%5\n"
                       "Seed %6; attacks: %7.\n\n")
        .arg(Count(std::int64_t(request.chain.size())), Count(settings.attackerArmies),
             defenders.join(CliText::tr(", ")), WholeBattleWhat(request), leave, QString::number(seed), Count(attacks));
}

// Builds the body in order: the count of attacks, the figures table (simulated, 95 % interval,
// exact), the per-territory table, the end states and, for a partial record, a closing note. Any
// figure that is missing prints as "n/a" or through Figure.
QString TextFormat::ChainBody(const records::ChainRecord& r) const
{
    const mMain::ChainStatistics& s = r.statistics;
    const auto percent = [this](const std::optional<double>& share) {
        return share ? CliText::tr("%1 %").arg(Percent(share, 3)) : CliText::tr("n/a");
    };
    const auto range = [&](const std::optional<mMain::Interval>& interval) {
        return interval ? CliText::tr("%1 to %2").arg(percent(interval->low), percent(interval->high)) : CliText::tr("n/a");
    };
    const auto exact = [&](double mMain::BattleOdds::*figure) {
        return r.exact ? std::optional{r.exact->odds.*figure} : std::nullopt;
    };
    // No attack was fought when the run stopped before its first one. "Took every territory" is
    // then shown through Figure({}) rather than as a count of zero.
    const bool simulated = r.tallies.attacks > 0;
    const std::int64_t tookAll = simulated && !r.tallies.conquered.empty() ? r.tallies.conquered.back() : 0;
    QString text = Table({{CliText::tr("Attacks"), Count(r.tallies.attacks)},
                          {CliText::tr("Took every territory"), simulated ? Count(tookAll) : Figure({})}},
                         {Align::Left, Align::Right});
    text += QLatin1Char('\n');
    text += Table({{QString(), CliText::tr("Simulated"), CliText::tr("95 % interval"), CliText::tr("Exact")},
                   {CliText::tr("Takes every territory"), percent(s.takesAll), range(s.takesAll95),
                    percent(exact(&mMain::BattleOdds::attackerWins))},
                   {CliText::tr("Territories taken"), Mean(s.territories), MeanRange(s.territories),
                    Figure(r.exact ? std::optional{r.exact->territories} : std::nullopt)},
                   {CliText::tr("Attacker's armies left"), Mean(s.attackerLeft), MeanRange(s.attackerLeft),
                    Figure(exact(&mMain::BattleOdds::attackerLeft))},
                   {CliText::tr("Defender's armies left"), Mean(s.defenderLeft), MeanRange(s.defenderLeft),
                    Figure(exact(&mMain::BattleOdds::defenderLeft))},
                   {CliText::tr("Throws"), Mean(s.throws), MeanRange(s.throws), Figure(exact(&mMain::BattleOdds::throws))}},
                  {Align::Left, Align::Right, Align::Right, Align::Right});

    QList<QStringList> territories{{CliText::tr("Territory"), CliText::tr("Defenders"), CliText::tr("Taken"),
                                    CliText::tr("95 % interval"), CliText::tr("Exact")}};
    // The statistics vectors may be shorter than the list of territories, for example when nothing
    // was simulated, so entries past their end show "n/a".
    for (std::size_t k = 0; k < r.settings.defenderArmies.size(); ++k)
        territories.append({Count(std::int64_t(k) + 1), Count(r.settings.defenderArmies[k]),
                            percent(k < s.conquered.size() ? std::optional{s.conquered[k]} : std::nullopt),
                            range(k < s.conquered95.size() ? std::optional{s.conquered95[k]} : std::nullopt),
                            percent(r.exact ? std::optional{r.exact->conquered[k]} : std::nullopt)});
    text += QLatin1Char('\n') + CliText::tr("Each territory (the chance to take it and every one before it):") +
            QLatin1Char('\n');
    text += Indented(Table(territories, std::vector<Align>(5, Align::Right)));

    // The ends of at least 0.1 % (exactly, or simulated where the exact figures are missing).
    const auto all = std::int32_t(r.settings.defenderArmies.size());
    QList<QStringList> rows{{CliText::tr("Taken"), CliText::tr("Attacker left"), CliText::tr("Defender left"),
                             CliText::tr("Share"), CliText::tr("Exact"), CliText::tr("At least")}};
    std::optional<double> restShare, restExact;
    int rest = 0;
    for (const records::ChainEndShare& end : r.ends) {
        // An end is weighed by its exact chance when the record has exact figures, otherwise by
        // its simulated share. An end with no weight counts as 0, so it is folded into "other
        // ends".
        const std::optional<double> weight = r.exact ? end.exact : end.share;
        if (weight.value_or(0) >= kListedShare) {
            rows.append({Count(end.territories), Count(end.attackerLeft), Count(end.defenderLeft), percent(end.share),
                         percent(end.exact), end.territories == all ? AtLeastCell(r.atLeast, end.attackerLeft) : QString()});
            continue;
        }
        // Ends below kListedShare are counted and their shares and exact chances summed into a
        // single row. Each sum stays empty if none of the folded ends carried that figure.
        ++rest;
        if (end.share)
            restShare = restShare.value_or(0) + *end.share;
        if (end.exact)
            restExact = restExact.value_or(0) + *end.exact;
    }
    // When exact figures exist, the folded ends' exact total shows 0 % rather than "n/a" even if
    // none of them had one. Without exact figures it stays empty and prints "n/a".
    if (rest > 0)
        rows.append({CliText::tr("other ends: %1").arg(Count(rest)), QString(), QString(), percent(restShare),
                     percent(r.exact ? restExact.value_or(0) : restExact)});
    // The end-state table and its caption appear only when the record lists any ends.
    if (!r.ends.empty()) {
        text += QLatin1Char('\n') +
                CliText::tr("End states (taken: territories; at least: the chance to take them all with at\n"
                            "least that many left):") +
                QLatin1Char('\n');
        text += Indented(Table(rows, std::vector<Align>(6, Align::Right)));
    }
    // Compares the attacks actually fought with those requested, for example "80 of 1000 attacks".
    if (r.partial) {
        text += QLatin1Char('\n') + CliText::tr("Interrupted: the figures come from %1 of %2 attacks.")
                                        .arg(Count(r.tallies.attacks), Count(r.requestedAttacks)) +
                QLatin1Char('\n');
    }
    return text;
}

// A chain of more than one territory is phrased as taking every territory; a single battle is
// phrased as winning. The goal prints with 'g' and 6 digits, so 0.75 becomes "75 %".
QString TextFormat::GoalLine(const records::GoalFigures& goal, std::int32_t territories) const
{
    const QString what = territories > 1 ? CliText::tr("take every territory") : CliText::tr("win");
    const QString share = CliText::tr("%1 %").arg(locale_.toString(goal.goal * 100.0, 'g', 6));
    // No count reaches the goal, so the line reports the chance that even mostArmies achieve.
    if (!goal.armies) {
        return CliText::tr("Goal %1: even %2 attacker armies %3 with only %4 %.\n")
            .arg(share, Count(goal.mostArmies), what, Percent(goal.chance, 4));
    }
    // The clause appears only when a figure exists for one army fewer: with 12 armies found it
    // reads "; 11 reach only …".
    const QString fewer = goal.withOneFewer
                              ? CliText::tr("; %1 reach only %2 %").arg(Count(*goal.armies - 1), Percent(goal.withOneFewer, 4))
                              : QString();
    return CliText::tr("Goal %1: %2 attacker armies %3 with %4 %%5.\n\n")
        .arg(share, Count(*goal.armies), what, Percent(goal.chance, 4), fewer);
}

// Reads r.goal without checking it, so this may be called only for records that carry goal
// figures.
QString TextFormat::GoalStopped(const records::GoalRecord& r) const
{
    const QString what = r.defenderArmies.size() > 1 ? CliText::tr("take every territory") : CliText::tr("win");
    const QString share = CliText::tr("%1 %").arg(locale_.toString(r.goal->goal * 100.0, 'g', 6));
    //: %3 as in the goal's answer: "win" or "take every territory".
    return CliText::tr("Goal %1: interrupted after trying up to %2 attacker armies;\nthey %3 with at most %4 %.\n")
        .arg(share, Count(r.armiesTried), what, Percent(r.goal->chance, 4));
}

// Requires request.goal and request.defenderArmies to be set. Each column is at least as wide as
// kMaxArmies written by Count, so rows with longer counts still align under this head.
QString TextFormat::GoalTableHead(const BatchRequest& request) const
{
    const QString share = CliText::tr("%1 %").arg(locale_.toString(*request.goal * 100.0, 'g', 6));
    std::vector<int> widths;
    for (const QString& head : GoalHeads())
        widths.push_back(std::max(int(head.size()), int(Count(mMain::kMaxArmies).size())));
    return CliText::tr("The fewest attacker armies that win with at least %1, exactly, against\n"
                       "defender armies %2 to %3.\n%4\n")
               .arg(share, Count(request.defenderArmies->low), Count(request.defenderArmies->high),
                    WholeBattleWhat(request)) +
           Row(GoalHeads(), widths, kGoalAligns);
}

// Computes the same widths as GoalTableHead so that every row lines up with the header.
QString TextFormat::GoalRow(const records::GoalRecord& r) const
{
    std::vector<int> widths;
    for (const QString& head : GoalHeads())
        widths.push_back(std::max(int(head.size()), int(Count(mMain::kMaxArmies).size())));
    const std::optional<records::GoalFigures>& goal = r.goal;
    const bool found = goal && goal->armies;
    // A search cut short shows "> armiesTried" as the attacker count and the best chance among the
    // counts tried, then appends a note after the row.
    if (r.partial) {
        // More armies than were tried, and the best chance of those tried.
        //: The armies a goal needs where its search was cut short: more than those tried.
        return Row({Count(r.defenderArmies.front()), CliText::tr("> %1").arg(Count(r.armiesTried)),
                    goal ? Percent(goal->chance, 4) : CliText::tr("n/a"), QString()},
                   widths, kGoalAligns) +
               QLatin1String("  ") +
               CliText::tr("(interrupted after trying up to %1 attacker armies)").arg(Count(r.armiesTried)) +
               QLatin1Char('\n');
    }
    // "none" means the search finished without reaching the goal. The one-fewer cell is filled
    // only when armies were found and that figure exists.
    return Row({Count(r.defenderArmies.front()), found ? Count(*goal->armies) : CliText::tr("none"),
                goal ? Percent(goal->chance, 4) : CliText::tr("n/a"),
                found && goal->withOneFewer ? Percent(goal->withOneFewer, 4) : QString()},
               widths, kGoalAligns);
}

}  // namespace velmoran::cli
