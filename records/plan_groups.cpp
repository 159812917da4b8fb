#include "plan_groups.h"

namespace velmoran::records {

std::vector<PlanGroup> GroupPlan(const std::vector<mMain::PlanRow>& rows, std::int32_t leave)
{
    const auto same = [](const mMain::PlanRow& a, const mMain::PlanRow& b) {
        // All in at one count and not at the next is another decision, though as many move in.
        const bool allIn = a.moveIn == a.armies && b.moveIn == b.armies;
        const bool sameCount = a.moveIn == b.moveIn && a.moveIn != a.armies;
        return a.place == b.place && a.remaining == b.remaining && a.child == b.child && b.armies == a.armies + 1 &&
               (a.moveIn == 0) == (b.moveIn == 0) && (sameCount || allIn);
    };
    std::vector<PlanGroup> groups;
    for (std::size_t k = 0; k < rows.size();) {
        PlanGroup group{rows[k], rows[k].armies, false, rows[k].probability};
        std::size_t end = k + 1;
        while (end < rows.size() && same(rows[end - 1], rows[end]))
            group.probability += rows[end++].probability;
        group.mostArmies = rows[end - 1].armies;
        const bool move = group.first.moveIn != 0;
        group.allIn = move && group.first.moveIn == group.first.armies;
        // No more armies left than the leave: all of them stay, no decision to show.
        if (!move || group.mostArmies > leave)
            groups.push_back(group);
        k = end;
    }
    return groups;
}

}  // namespace velmoran::records
