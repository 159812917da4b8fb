#include "machine_formats.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include <QStringList>

namespace velmoran::cli {

namespace {

// A double, or nothing where the figure does not exist (or could not be written as a number).
std::optional<QString> Number(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // The shortest text that reads back as the same double, as std::to_chars gives it.
    std::array<char, 32> digits;
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return QString::fromLatin1(digits.data(), written.ptr - digits.data());
}
std::optional<QString> Number(const std::optional<double>& value)
{
    return value ? Number(*value) : std::nullopt;
}
QString Whole(std::int64_t value) { return QString::number(value); }
QString Whole(std::uint64_t value) { return QString::number(value); }
QString Bool(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

QString JsonNumber(const std::optional<QString>& number) { return number.value_or(QStringLiteral("null")); }
// [low, high]; an end that is not a number (a ratio's unbounded high end) is null.
QString JsonInterval(const std::optional<mMain::Interval>& interval)
{
    if (!interval)
        return QStringLiteral("null");
    return QLatin1Char('[') + JsonNumber(Number(interval->low)) + QLatin1Char(',') + JsonNumber(Number(interval->high)) +
           QLatin1Char(']');
}
QString JsonPerThrow(const mMain::MeanEstimate& estimate, double exact)
{
    return QStringLiteral("{\"mean\":%1,\"ci95\":%2,\"exact\":%3}")
        .arg(JsonNumber(Number(estimate.mean)), JsonInterval(estimate.ci95), JsonNumber(Number(exact)));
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
    QString Text() const { return QLatin1Char('{') + text_ + QLatin1Char('}'); }

private:
    QString text_;
};

struct CsvColumn {
    const char* name;
    std::optional<QString> (*value)(const BattleRecord&);
};

std::optional<QString> Low(const std::optional<mMain::Interval>& interval)
{
    return interval ? Number(interval->low) : std::nullopt;
}
std::optional<QString> High(const std::optional<mMain::Interval>& interval)
{
    return interval ? Number(interval->high) : std::nullopt;
}

using R = const BattleRecord&;
const CsvColumn kCsvColumns[] = {
    {"attacker_dice", [](R r) -> std::optional<QString> { return Whole(std::int64_t{r.settings.lngAttackerDice}); }},
    {"defender_dice", [](R r) -> std::optional<QString> { return Whole(std::int64_t{r.settings.lngDefenderDice}); }},
    {"defender_advantage", [](R r) -> std::optional<QString> { return Bool(r.settings.blnDefAdvantage); }},
    {"iterations", [](R r) -> std::optional<QString> { return Whole(r.tallies.lngIterations); }},
    {"seed", [](R r) -> std::optional<QString> { return Whole(r.seed); }},
    {"partial", [](R r) -> std::optional<QString> { return Bool(r.partial); }},
    {"attacker_losses", [](R r) -> std::optional<QString> { return Whole(r.tallies.lngAttackerLosses); }},
    {"defender_losses", [](R r) -> std::optional<QString> { return Whole(r.tallies.lngDefenderLosses); }},
    {"a_per_d", [](R r) { return Number(r.statistics.attackerPerDefender); }},
    {"a_per_d_95_low", [](R r) { return Low(r.statistics.attackerPerDefender95); }},
    {"a_per_d_95_high", [](R r) { return High(r.statistics.attackerPerDefender95); }},
    {"d_per_a", [](R r) { return Number(r.statistics.defenderPerAttacker); }},
    {"d_per_a_95_low", [](R r) { return Low(r.statistics.defenderPerAttacker95); }},
    {"d_per_a_95_high", [](R r) { return High(r.statistics.defenderPerAttacker95); }},
    {"exact_a_per_d", [](R r) { return Number(r.exact.AttackerPerDefender()); }},
    {"exact_d_per_a", [](R r) { return Number(r.exact.DefenderPerAttacker()); }},
    {"attacker_losses_per_throw_mean", [](R r) { return Number(r.statistics.attackerPerThrow.mean); }},
    {"attacker_losses_per_throw_low", [](R r) { return Low(r.statistics.attackerPerThrow.ci95); }},
    {"attacker_losses_per_throw_high", [](R r) { return High(r.statistics.attackerPerThrow.ci95); }},
    {"attacker_losses_per_throw_exact", [](R r) { return Number(r.exact.attackerLosses); }},
    {"defender_losses_per_throw_mean", [](R r) { return Number(r.statistics.defenderPerThrow.mean); }},
    {"defender_losses_per_throw_low", [](R r) { return Low(r.statistics.defenderPerThrow.ci95); }},
    {"defender_losses_per_throw_high", [](R r) { return High(r.statistics.defenderPerThrow.ci95); }},
    {"defender_losses_per_throw_exact", [](R r) { return Number(r.exact.defenderLosses); }},
};

const QLatin1String kCsvLineEnd("\r\n");

}  // namespace

QString JsonLine(const BattleRecord& r)
{
    JsonObject object;
    object.Add("attacker_dice", Whole(std::int64_t{r.settings.lngAttackerDice}))
        .Add("defender_dice", Whole(std::int64_t{r.settings.lngDefenderDice}))
        .Add("defender_advantage", Bool(r.settings.blnDefAdvantage))
        .Add("iterations", Whole(r.tallies.lngIterations))
        .Add("seed", Whole(r.seed))
        .Add("partial", Bool(r.partial))
        .Add("attacker_losses", Whole(r.tallies.lngAttackerLosses))
        .Add("defender_losses", Whole(r.tallies.lngDefenderLosses))
        .Add("a_per_d", JsonNumber(Number(r.statistics.attackerPerDefender)))
        .Add("d_per_a", JsonNumber(Number(r.statistics.defenderPerAttacker)))
        .Add("a_per_d_95", JsonInterval(r.statistics.attackerPerDefender95))
        .Add("d_per_a_95", JsonInterval(r.statistics.defenderPerAttacker95))
        .Add("exact_a_per_d", JsonNumber(Number(r.exact.AttackerPerDefender())))
        .Add("exact_d_per_a", JsonNumber(Number(r.exact.DefenderPerAttacker())))
        .Add("attacker_losses_per_throw", JsonPerThrow(r.statistics.attackerPerThrow, r.exact.attackerLosses))
        .Add("defender_losses_per_throw", JsonPerThrow(r.statistics.defenderPerThrow, r.exact.defenderLosses));
    if (HasOutcomes(r.settings)) {
        QStringList outcomes;
        for (const OutcomeShare& outcome : Outcomes(r)) {
            outcomes << JsonObject()
                            .Add("attacker_losses", Whole(std::int64_t{outcome.attackerLosses}))
                            .Add("defender_losses", Whole(std::int64_t{outcome.defenderLosses}))
                            .Add("share", JsonNumber(Number(outcome.share)))
                            .Add("ci95", JsonInterval(outcome.ci95))
                            .Text();
        }
        object.Add("outcomes", QLatin1Char('[') + outcomes.join(QLatin1Char(',')) + QLatin1Char(']'));
    }
    return object.Text() + QLatin1Char('\n');
}

QString CsvHeader()
{
    QStringList names;
    for (const CsvColumn& column : kCsvColumns)
        names << QLatin1String(column.name);
    return names.join(QLatin1Char(',')) + kCsvLineEnd;
}

QString CsvRow(const BattleRecord& record)
{
    QStringList fields;
    for (const CsvColumn& column : kCsvColumns)
        fields << column.value(record).value_or(QString());
    return fields.join(QLatin1Char(',')) + kCsvLineEnd;
}

}  // namespace velmoran::cli
