#pragma once

// Trees of territories in the format for people: what runs, the figures beside the simulated
// attacks, each territory, and the plan in words a player can follow at the table.

#include <cstdint>
#include <vector>

#include <QLocale>
#include <QString>

#include "tree_record.h"

namespace velmoran::cli {

class TreeTextFormat {
public:
    // Numbers as the locale writes them, never grouped.
    explicit TreeTextFormat(const QLocale& locale) : locale_(locale)
    {
        locale_.setNumberOptions(locale_.numberOptions() | QLocale::OmitGroupSeparator);
    }

    QString Head(const records::TreeRecord& record) const;
    QString Body(const records::TreeRecord& record) const;
    // --goal: the answer before the block.
    QString GoalLine(double goal, std::int32_t armies, double chance, const std::optional<double>& withOneFewer) const;
    QString GoalMissing(double goal, double chance) const;
    // -A LO-HI: a table, a row per count.
    QString SweepHead(const mMain::TreeSettings& settings) const;
    QString SweepRow(const records::TreeSweepRow& row) const;
    // One decision of the plan as a sentence; with `most`, the same for every count up to it.
    QString PlanLine(const mMain::TerritoryTree& tree, const mMain::PlanRow& row) const;
    QString PlanLine(const mMain::TerritoryTree& tree, const mMain::PlanRow& row, std::int32_t most) const;
    // The likely decisions, a line for each group of counts with the same decision (GroupPlan).
    QString Plan(const mMain::TerritoryTree& tree, const std::vector<mMain::PlanRow>& rows, std::int32_t leave) const;

private:
    QString Count(std::int64_t value) const { return locale_.toString(qlonglong{value}); }
    QString Figure(const std::optional<double>& value) const;
    QString Percent(const std::optional<double>& share) const;
    QString PercentRange(const std::optional<mMain::Interval>& interval) const;
    QString Rules(const mMain::TreeSettings& settings) const;
    QString Territory(const mMain::TerritoryTree& tree, std::int32_t territory) const;

    QLocale locale_;
};

}  // namespace velmoran::cli
