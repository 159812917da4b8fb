/*
 * Turns an ExactAnswer about a territory tree into text. Make fills a BattleReport with the goal
 * row, a note, the win chance, means, and each territory's chance. Plan turns the likely decisions
 * into one PlanLine per group of counts that share a decision. Both format numbers in the shown
 * locale without group separators, and show "n/a" or return an empty list where exact tree figures
 * are absent.
 */
#include "tree_report.h"

#include "plan_groups.h"
#include "tree_words.h"

namespace velmoran {

namespace {

QLocale Plain(QLocale locale)
{
    // Without group separators, 12000 reads as "12000" rather than "12,000" in a figure or table
    // cell.
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

QString Place(const mMain::TerritoryTree& tree, std::int32_t place, const QLocale& locale)
{
    // Place 0 is home. Other places are one-based, so place 3 names territory index 2.
    return place == 0 ? TreeReports::tr("home") : TreeWords::Territory(tree, place - 1, locale);
}

}  // namespace

BattleReport TreeReports::Make(const ExactAnswer& answer, const QLocale& shown)
{
    const QLocale locale = Plain(shown);
    BattleReport report;
    const mMain::TerritoryTree& tree = *answer.question.tree;
    const auto percent = [&](const QString& key, const QString& name, std::optional<double> share) {
        return FigureRow{key, name, share ? BattleReports::Percent(locale, *share) : tr("n/a"), {}, {}};
    };
    const auto mean = [&](const QString& key, const QString& name, std::optional<double> value) {
        return FigureRow{key, name, value ? locale.toString(*value, 'f', 2) : tr("n/a"), {}, {}};
    };
    // Null when the answer has no exact tree figures. Every row below then reads "n/a".
    const mMain::ExactTree* exact = answer.tree ? &*answer.tree : nullptr;
    if (answer.question.goal) {
        const std::int32_t most = mMain::kMaxArmies;
        report.goal << FigureRow{QStringLiteral("GoalArmies"), tr("Fewest attacker armies that reach the goal"),
                                 answer.treeGoal ? locale.toString(*answer.treeGoal)
                                                 : tr("more than %1").arg(locale.toString(most)),
                                 {}, {}};
        // With no count found, the row reads "more than" the army limit, and the note explains
        // why.
        if (!answer.treeGoal)
            report.note = tr("The goal is out of reach: no count of attacker armies takes the tree with its chance.");
    }
    // This runs only without a goal, so it never overwrites the goal's note. It explains missing
    // figures when a throw could need more dice pairs than the exact method allows.
    if (!answer.question.goal && !exact) {
        const mMain::TreeSettings settings = answer.question.TreeOf();
        if (mMain::TreeMostPairs(settings) > mMain::kMaxOutcomePairs)
            report.note = tr("A tree's best plan needs exact figures, which need at most %1 pairs of dice in a "
                             "throw; here a throw can have %2.")
                              .arg(locale.toString(mMain::kMaxOutcomePairs), locale.toString(mMain::TreeMostPairs(settings)));
    }
    report.win = percent(QStringLiteral("Win"), tr("Chance to take everything under the best plan"),
                         exact ? std::optional(exact->attackerWins) : std::nullopt);
    report.figures << mean(QStringLiteral("AttackerLeft"), tr("Attacker's armies left in all"),
                           exact ? std::optional(exact->attackerLeft) : std::nullopt);
    report.figures << mean(QStringLiteral("Throws"), tr("Throws"), exact ? std::optional(exact->throws) : std::nullopt);
    for (std::size_t k = 0; k < tree.territories.size(); ++k) {
        const std::int32_t index = std::int32_t(k);
        // Territories past the end of the exact list still get a row, showing "n/a". Their keys
        // are one-based, starting at Territory1.
        const bool known = exact && k < exact->territories.size();
        report.figures << percent(QStringLiteral("Territory%1").arg(k + 1),
                                  tr("Chance to take %1").arg(TreeWords::Territory(tree, index, locale)),
                                  known ? std::optional(exact->territories[k].taken) : std::nullopt);
    }
    return report;
}

QList<PlanLine> TreeReports::Plan(const ExactAnswer& answer, const QLocale& shown)
{
    const QLocale locale = Plain(shown);
    QList<PlanLine> lines;
    if (!answer.tree || !answer.question.tree)
        return lines;
    const mMain::TerritoryTree& tree = *answer.question.tree;
    // Each group stands for consecutive likely rows that share a decision. Its first row supplies
    // the place, remaining set, child and move-in.
    for (const records::PlanGroup& group : records::GroupPlan(answer.tree->likely, answer.question.TreeOf().leave)) {
        const mMain::PlanRow& row = group.first;
        // Place 0 (home) becomes ChildrenOf(-1), the territories attacked straight from home.
        const std::vector<std::int32_t> children = tree.ChildrenOf(row.place - 1);
        QStringList toTake;
        for (std::size_t c = 0; c < children.size(); ++c)
            if ((row.remaining & (1u << c)) && !(row.moveIn > 0 && children[c] == row.child))
                toTake << TreeWords::Territory(tree, children[c], locale);
        PlanLine line;
        line.chance = BattleReports::Percent(locale, group.probability);
        line.where = Place(tree, row.place, locale);
        line.toTake = locale.createSeparatedList(toTake);
        //: The armies of a group of the plan's counts with the same decision: "7 to 12".
        line.armies = group.mostArmies == row.armies
                          ? locale.toString(row.armies)
                          : tr("%1 to %2").arg(locale.toString(row.armies), locale.toString(group.mostArmies));
        // A negative child means there is no target, and the plan's wording then names none.
        const QString target = row.child >= 0 ? TreeWords::Territory(tree, row.child, locale) : QString();
        // Zero armies moved in marks a choice of what to attack. Otherwise this is a move after a
        // conquest: everything, a fixed count over a range of armies, or an exact split such as 8
        // armies moving 5 and keeping 3.
        if (row.moveIn == 0)
            line.plan = tr("attack %1 next").arg(target);
        else if (group.allIn)
            line.plan = tr("move all into %1").arg(target);
        else if (group.mostArmies != row.armies)
            //: After taking a territory, for a range of armies left: %1 armies moved into it, %2 the territory.
            line.plan = tr("move %1 into %2, keep the rest behind").arg(locale.toString(row.moveIn), target);
        else
            //: After taking a territory: %1 armies moved into it, %2 the territory, %3 armies that stay behind.
            line.plan = tr("move %1 into %2, keep %3 behind")
                            .arg(locale.toString(row.moveIn), target, locale.toString(row.armies - row.moveIn));
        lines << line;
    }
    return lines;
}

}  // namespace velmoran
