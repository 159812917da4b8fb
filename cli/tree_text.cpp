/*
 * Renders a tree record as text for people, with every number written through locale_ and grouping
 * turned off. Head states the tree, the dice rules, the seed and the attack count. Body adds the
 * tallies, a table of simulated figures beside the exact ones, a table for each territory, and the
 * likely plan when an exact solution exists. Plan hands the rows to GroupPlan and phrases each
 * group with PlanLine. SweepHead and SweepRow share the widths 10 and 22, so each sweep row lines
 * up under the header.
 */
#include "tree_text.h"

#include <bit>

#include "cli_text.h"
#include "plan_groups.h"
#include "rules_text.h"
#include "text_table.h"

namespace velmoran::cli {

QString TreeTextFormat::Figure(const std::optional<double>& value) const
{
    // Four decimals. A missing value prints "n/a", so the tables keep their shape when no exact
    // solution exists.
    return value ? locale_.toString(*value, 'f', 4) : CliText::tr("n/a");
}

QString TreeTextFormat::Percent(const std::optional<double>& share) const
{
    // The share is a fraction and is printed as a percentage with three decimals: 0.12345 becomes
    // "12.345 %", written with the locale's decimal sign.
    return share ? CliText::tr("%1 %").arg(locale_.toString(*share * 100.0, 'f', 3)) : CliText::tr("n/a");
}

QString TreeTextFormat::PercentRange(const std::optional<mMain::Interval>& interval) const
{
    return interval ? CliText::tr("%1 to %2").arg(Percent(interval->low), Percent(interval->high)) : CliText::tr("n/a");
}

QString TreeTextFormat::Rules(const mMain::TreeSettings& settings) const
{
    const RulesWords words = RulesInWords(settings.dice, locale_);
    // The ties sentence comes first. The line and choice sentences are added after ".\n" only when
    // they are non-empty, so an absent rule leaves no empty sentence behind.
    QString ties = words.ties;
    for (const QString& line : {words.line, words.choice})
        if (!line.isEmpty())
            ties += QLatin1String(".\n") + line;
    // The template closes the last sentence itself: for example "Dice: at most 3 against 2;"
    // followed by the joined sentences and ".\n".
    return CliText::tr("Dice: at most %1 against %2;\n%3.\n")
        .arg(Count(settings.dice.lngAttackerDice), Count(settings.dice.lngDefenderDice), ties);
}

// The territory is a zero-based index into tree.territories and must be one. It is shown
// one-based: index 1 with 5 defenders reads "territory 2 (5)".
QString TreeTextFormat::Territory(const mMain::TerritoryTree& tree, std::int32_t territory) const
{
    //: A territory of a tree in the plan's words: its number and its defenders.
    return CliText::tr("territory %1 (%2)")
        .arg(Count(territory + 1), Count(tree.territories[static_cast<std::size_t>(territory)].defenders));
}

QString TreeTextFormat::Head(const records::TreeRecord& r) const
{
    const mMain::TreeSettings& s = r.settings;
    // Rules ends in ".\n", so the sentence after %4 starts on its own line without a separator in
    // the template.
    return CliText::tr("A tree of %1 territories: attacker armies %2 against %3.\n%4"
                       "Armies left in each territory taken: %5; the others move in or stay as the plan says.\n"
                       "Seed %6; attacks: %7.\n\n")
        .arg(Count(std::int64_t(s.tree.territories.size())), Count(s.attackerArmies),
             QString::fromStdString(mMain::WriteTree(s.tree)), Rules(s), Count(s.leave), QString::number(r.seed),
             Count(r.requestedAttacks));
}

QString TreeTextFormat::Body(const records::TreeRecord& r) const
{
    const auto& territories = r.settings.tree.territories;
    const std::optional<mMain::ExactTree>& exact = r.exact;
    // A pointer to member lets one lambda pick any ExactTree figure, or give nullopt when the
    // record has no exact solution.
    const auto exactOf = [&](double mMain::ExactTree::*figure) {
        return exact ? std::optional{(*exact).*figure} : std::nullopt;
    };
    const auto mean = [&](const std::optional<mMain::MeanEstimate>& m) { return Figure(m ? std::optional{m->mean} : std::nullopt); };
    // A range is printed only when there is an estimate and it carries a 95 % interval; otherwise
    // it prints "n/a".
    const auto meanRange = [&](const std::optional<mMain::MeanEstimate>& m) {
        return m && m->ci95 ? CliText::tr("%1 to %2").arg(Figure(m->ci95->low), Figure(m->ci95->high)) : CliText::tr("n/a");
    };
    // With zero attacks, the count of full takes would read as a misleading 0, so it prints "n/a"
    // instead.
    QString text = Table({{CliText::tr("Attacks"), Count(r.tallies.attacks)},
                          {CliText::tr("Took every territory"),
                           r.tallies.attacks > 0 ? Count(r.tallies.allTaken) : CliText::tr("n/a")}},
                         {Align::Left, Align::Right});
    text += QLatin1Char('\n');
    text += Table({{QString(), CliText::tr("Simulated"), CliText::tr("95 % interval"), CliText::tr("Exact")},
                   {CliText::tr("Takes every territory"), Percent(r.allTaken.share), PercentRange(r.allTaken.ci95),
                    Percent(exactOf(&mMain::ExactTree::attackerWins))},
                   {CliText::tr("Attacker's armies left"), mean(r.attackerLeft), meanRange(r.attackerLeft),
                    Figure(exactOf(&mMain::ExactTree::attackerLeft))},
                   {CliText::tr("Throws"), mean(r.throws), meanRange(r.throws), Figure(exactOf(&mMain::ExactTree::throws))}},
                  {Align::Left, Align::Right, Align::Right, Align::Right});
    text += QLatin1Char('\n');
    //: The table of a tree's territories: attacked from home or from another territory (its number).
    text += CliText::tr("Each territory (the chance to take it under the best plan, and the armies that stand "
                        "there at the end):\n");
    QList<QStringList> rows{{CliText::tr("Territory"), CliText::tr("From"), CliText::tr("Defenders"),
                             CliText::tr("Defence"), CliText::tr("Taken"), CliText::tr("95 % interval"),
                             CliText::tr("Exact"), CliText::tr("Armies at end")}};
    for (std::size_t t = 0; t < territories.size(); ++t) {
        const std::string from = records::FromName(r.settings.tree, t);
        // If r.taken holds fewer entries than the tree has territories, the missing ones fall back
        // to a default SimulatedShare rather than reading past its end.
        const records::SimulatedShare& taken = t < r.taken.size() ? r.taken[t] : records::SimulatedShare{};
        // Only the name "home" is translated; any other source is printed as FromName gives it. An
        // empty defence name prints "-".
        rows << QStringList{Count(std::int64_t(t) + 1),
                            from == "home" ? CliText::tr("home") : QString::fromStdString(from),
                            Count(territories[t].defenders),
                            records::DefenceName(territories[t]).empty() ? QStringLiteral("-")
                                                                : QString::fromStdString(records::DefenceName(territories[t])),
                            Percent(taken.share), PercentRange(taken.ci95),
                            Percent(exact ? std::optional{exact->territories[t].taken} : std::nullopt),
                            Figure(exact ? std::optional{exact->territories[t].armiesAtEnd} : std::nullopt)};
    }
    text += Indented(Table(rows, {Align::Right, Align::Right, Align::Right, Align::Left, Align::Right, Align::Right,
                                  Align::Right, Align::Right}));
    // The plan section appears only when there is an exact solution with at least one likely
    // decision.
    if (exact && !exact->likely.empty()) {
        text += QLatin1Char('\n');
        //: Before the plan's decisions, each with the chance that the attack comes to it.
        text += CliText::tr("The plan, for the counts it most likely meets (the chance to meet each):\n");
        text += Plan(r.settings.tree, exact->likely, r.settings.leave);
    }
    return text;
}

QString TreeTextFormat::PlanLine(const mMain::TerritoryTree& tree, const mMain::PlanRow& row) const
{
    // Passing row.armies as most makes the army count read as a single number rather than a range.
    return PlanLine(tree, row, row.armies);
}

QString TreeTextFormat::PlanLine(const mMain::TerritoryTree& tree, const mMain::PlanRow& row, std::int32_t most) const
{
    // A group spanning several counts reads as a range: armies 4 with most 7 gives "4 to 7".
    const QString armies =
        most == row.armies ? Count(row.armies) : CliText::tr("%1 to %2").arg(Count(row.armies), Count(most));
    // A moveIn of 0 marks a choice of the next territory to attack. Place 0 is home; otherwise
    // place − 1 is the index of the territory where the armies stand. The remaining mask is
    // counted by popcount: 0b1011 means three territories are still to take.
    if (row.moveIn == 0) {
        const QString where = row.place == 0 ? CliText::tr("at home")
                                             //: Where the armies stand: "in territory 2 (5)".
                                             : CliText::tr("in %1").arg(Territory(tree, row.place - 1));
        return CliText::tr("With %1 armies %2, %3 still to take: attack %4 next.")
            .arg(armies, where, Count(std::popcount(row.remaining)), Territory(tree, row.child));
    }
    const QString from = row.place == 0 ? CliText::tr("home") : Territory(tree, row.place - 1);
    // Moving every army in needs no count of armies kept back.
    if (row.moveIn == row.armies)
        return CliText::tr("Having taken %1 from %2 with %3 armies left: move all in.")
            .arg(Territory(tree, row.child), from, armies);
    // Across a range of counts, the number kept back differs from count to count, so the sentence
    // names no number.
    if (most != row.armies)
        return CliText::tr("Having taken %1 from %2 with %3 armies left: move %4 in, keep the rest back.")
            .arg(Territory(tree, row.child), from, armies, Count(row.moveIn));
    // For a single count the number kept is armies − moveIn: with 6 armies moving 4 in, 2 are kept
    // back.
    return CliText::tr("Having taken %1 from %2 with %3 armies left: move %4 in, keep %5 back.")
        .arg(Territory(tree, row.child), from, armies, Count(row.moveIn), Count(row.armies - row.moveIn));
}

QString TreeTextFormat::Plan(const mMain::TerritoryTree& tree, const std::vector<mMain::PlanRow>& rows,
                             std::int32_t leave) const
{
    QString text;
    // Each group becomes one line, indented two spaces and ending with the chance that the attack
    // reaches it.
    for (const records::PlanGroup& group : records::GroupPlan(rows, leave))
        text += QStringLiteral("  ") + PlanLine(tree, group.first, group.mostArmies) +
                CliText::tr(" (%1)").arg(Percent(group.probability)) + QLatin1Char('\n');
    return text;
}

QString TreeTextFormat::GoalLine(double goal, std::int32_t armies, double chance,
                                 const std::optional<double>& withOneFewer) const
{
    // When there is no figure with one army fewer, the parenthesis reads "n/a".
    return CliText::tr("Goal %1: %2 attacker armies take every territory with %3 under the best plan (%4 with one "
                       "fewer).\n\n")
        .arg(Percent(goal), Count(armies), Percent(chance), Percent(withOneFewer));
}

QString TreeTextFormat::GoalMissing(double goal, double chance) const
{
    // kMaxTreeAttackers is the largest count that was tried, and chance is the result at that
    // count.
    return CliText::tr("Goal %1: not reached with up to %2 attacker armies, the most a tree takes (%3 with them).\n")
        .arg(Percent(goal), Count(mMain::kMaxTreeAttackers), Percent(chance));
}

QString TreeTextFormat::SweepHead(const mMain::TreeSettings& settings) const
{
    // The header row is added last and uses the same widths and alignment as SweepRow, so each row
    // lines up under it.
    return CliText::tr("A tree of %1 territories: %2.\n%3Armies left in each territory taken: %4.\n\n")
               .arg(Count(std::int64_t(settings.tree.territories.size())),
                    QString::fromStdString(mMain::WriteTree(settings.tree)), Rules(settings), Count(settings.leave)) +
           Row({CliText::tr("Attacker"), CliText::tr("Takes every territory")}, {10, 22}, {Align::Right, Align::Right});
}

QString TreeTextFormat::SweepRow(const records::TreeSweepRow& row) const
{
    return Row({Count(row.settings.attackerArmies), Percent(row.attackerWins)}, {10, 22}, {Align::Right, Align::Right});
}

}  // namespace velmoran::cli
