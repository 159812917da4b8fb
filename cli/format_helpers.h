#pragma once

// The pieces the formats for programs are written with: C locale, every double in the shortest
// form that reads back as the same double, an empty field where a figure does not exist (JSON:
// records/record_json.h).

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include <QString>
#include <QStringList>

#include "intervals.h"
#include "rule_names.h"
#include "run_settings.h"
#include "run_statistics.h"

namespace velmoran::cli::format {

inline std::optional<QString> Number(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    std::array<char, 32> digits;
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return QString::fromLatin1(digits.data(), written.ptr - digits.data());
}
inline std::optional<QString> Number(const std::optional<double>& value)
{
    return value ? Number(*value) : std::nullopt;
}
inline QString Whole(std::int64_t value) { return QString::number(value); }
inline QString Whole(std::uint64_t value) { return QString::number(value); }
inline QString Bool(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
// The rules as the records name them.
inline QString TiesName(mMain::TieRule ties) { return QString::fromLatin1(mMain::NameOf(ties)); }
inline QString BonusName(mMain::DieBonus bonus) { return QString::fromLatin1(mMain::NameOf(bonus)); }
inline QString ChoiceName(mMain::DefenderChoice choice) { return QString::fromLatin1(mMain::NameOf(choice)); }

inline std::optional<QString> Low(const std::optional<mMain::Interval>& interval)
{
    return interval ? Number(interval->low) : std::nullopt;
}
inline std::optional<QString> High(const std::optional<mMain::Interval>& interval)
{
    return interval ? Number(interval->high) : std::nullopt;
}
inline std::optional<QString> Mean(const std::optional<mMain::MeanEstimate>& estimate)
{
    return estimate ? Number(estimate->mean) : std::nullopt;
}
inline std::optional<QString> Low(const std::optional<mMain::MeanEstimate>& estimate)
{
    return estimate ? Low(estimate->ci95) : std::nullopt;
}
inline std::optional<QString> High(const std::optional<mMain::MeanEstimate>& estimate)
{
    return estimate ? High(estimate->ci95) : std::nullopt;
}

inline const QLatin1String kCsvLineEnd("\r\n");

}  // namespace velmoran::cli::format
