#pragma once

// The pieces the formats for programs are written with: C locale, every double in the shortest
// form that reads back as the same double, nothing (null, an empty field) where a figure does
// not exist.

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

inline QString JsonNumber(const std::optional<QString>& number) { return number.value_or(QStringLiteral("null")); }
// [low, high]; an end that is not a number (a ratio's unbounded high end) is null.
inline QString JsonInterval(const std::optional<mMain::Interval>& interval)
{
    if (!interval)
        return QStringLiteral("null");
    return QLatin1Char('[') + JsonNumber(Number(interval->low)) + QLatin1Char(',') + JsonNumber(Number(interval->high)) +
           QLatin1Char(']');
}
// {mean, ci95, exact}: the mean and its interval null without any simulation.
inline QString JsonMean(const std::optional<mMain::MeanEstimate>& estimate, const std::optional<double>& exact)
{
    return QStringLiteral("{\"mean\":%1,\"ci95\":%2,\"exact\":%3}")
        .arg(JsonNumber(estimate ? Number(estimate->mean) : std::nullopt),
             JsonInterval(estimate ? estimate->ci95 : std::nullopt), JsonNumber(Number(exact)));
}
// {share, ci95, exact}
inline QString JsonShare(const std::optional<double>& share, const std::optional<mMain::Interval>& ci95,
                         const std::optional<double>& exact)
{
    return QStringLiteral("{\"share\":%1,\"ci95\":%2,\"exact\":%3}")
        .arg(JsonNumber(Number(share)), JsonInterval(ci95), JsonNumber(Number(exact)));
}

// One JSON object from its members in order; each value already written as JSON.
class JsonObject {
public:
    JsonObject& Add(const char* key, const QString& json)
    {
        if (!text_.isEmpty())
            text_ += QLatin1Char(',');
        text_ += QLatin1Char('"') + QLatin1String(key) + QLatin1String("\":") + json;
        return *this;
    }
    // The dice's rules, which every record states: each side's faces and bonus, the ties and how
    // many dice the defender throws.
    JsonObject& AddRules(const mMain::RunSettings& dice)
    {
        const auto quoted = [](const QString& word) { return QLatin1Char('"') + word + QLatin1Char('"'); };
        return Add("attacker_faces", Whole(std::int64_t{dice.attackerFaces}))
            .Add("defender_faces", Whole(std::int64_t{dice.defenderFaces}))
            .Add("attacker_bonus", quoted(BonusName(dice.attackerBonus)))
            .Add("defender_bonus", quoted(BonusName(dice.defenderBonus)))
            .Add("ties", quoted(TiesName(dice.ties)))
            .Add("defender_choice", quoted(ChoiceName(dice.defenderChoice)));
    }
    QString Text() const { return QLatin1Char('{') + text_ + QLatin1Char('}'); }

private:
    QString text_;
};

inline QString JsonList(const QStringList& items) { return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']'); }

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
