#pragma once

#include <cstdint>
#include <vector>

#include <QLocale>
#include <QString>

#include "batch_request.h"
#include "battle_record.h"

namespace velmoran::cli {

// The format for people: numbers as the given locale writes them (never grouped), columns
// aligned. A single battle gets a block; a sweep one row per battle under a common head, the
// column widths fixed beforehand so that each row can be printed as soon as it is done.
class TextFormat {
public:
    explicit TextFormat(const QLocale& locale);

    // A single battle: what runs (before the run), then its figures and outcomes.
    QString BattleHead(const BatchRequest& request, std::uint64_t seed) const;
    QString BattleBody(const BattleRecord& record) const;

    // A sweep: what runs, the column heads, then a row per battle.
    QString SweepHead(const BatchRequest& request, std::uint64_t seed) const;
    QString SweepRow(const BattleRecord& record) const;

private:
    QString Count(std::int64_t value) const;
    QString Figure(const std::optional<double>& value) const;
    QString High(const mMain::Interval& interval) const;
    QString Range(const std::optional<mMain::Interval>& interval) const;
    QString ShortRange(const std::optional<mMain::Interval>& interval) const;
    QString Ties(bool advantage) const;

    QLocale locale_;
    std::vector<int> sweepWidths_;
};

}  // namespace velmoran::cli
