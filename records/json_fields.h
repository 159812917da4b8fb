#pragma once

// The fields that many records write alike: intervals, means and shares with their exact
// values, and the dice with their rules.

#include <optional>

#include "intervals.h"
#include "json_writer.h"
#include "rule_names.h"
#include "run_settings.h"
#include "run_statistics.h"

namespace velmoran::records {

// Nothing, or a figure that is not a number, is null.
inline void Interval(JsonWriter& out, const std::optional<mMain::Interval>& interval)
{
    if (!interval)
        return out.Null();
    out.StartArray();
    out.Value(interval->low);
    out.Value(interval->high);
    out.EndArray();
}
inline void Mean(JsonWriter& out, const char* key, const std::optional<mMain::MeanEstimate>& estimate,
                 const std::optional<double>& exact)
{
    out.Key(key);
    out.StartObject();
    out.Field("mean", estimate ? std::optional{estimate->mean} : std::nullopt);
    out.Key("ci95");
    Interval(out, estimate ? std::optional<mMain::Interval>(estimate->ci95) : std::nullopt);
    out.Field("exact", exact);
    out.EndObject();
}
inline void Share(JsonWriter& out, const std::optional<double>& share, const std::optional<mMain::Interval>& ci95,
                  const std::optional<double>& exact)
{
    out.StartObject();
    out.Field("share", share);
    out.Key("ci95");
    Interval(out, ci95);
    out.Field("exact", exact);
    out.EndObject();
}
// The dice and their rules, which every record states.
inline void AddDice(JsonWriter& out, const mMain::RunSettings& dice)
{
    out.Field("attacker_dice", dice.lngAttackerDice);
    out.Field("defender_dice", dice.lngDefenderDice);
    out.Field("defender_advantage", dice.blnDefAdvantage());
    out.Field("attacker_faces", dice.attackerFaces);
    out.Field("defender_faces", dice.defenderFaces);
    out.Field("attacker_bonus", mMain::NameOf(dice.attackerBonus));
    out.Field("defender_bonus", mMain::NameOf(dice.defenderBonus));
    out.Field("ties", mMain::NameOf(dice.ties));
    out.Field("defender_choice", mMain::NameOf(dice.defenderChoice));
}

}  // namespace velmoran::records
