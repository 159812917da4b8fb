#include "luck_answer.h"

#include "json_writer.h"
#include "luck_record.h"
#include "rule_names.h"

namespace velmoran::web {

namespace {

std::string Refused(const char* problem, const std::string& ended, std::uint64_t low = 0, std::uint64_t high = 0)
{
    Problem p;
    p.field = "ended";
    p.problem = problem;
    p.text = ended;
    p.low = low;
    p.high = high;
    return ProblemsJson({p});
}

// The keys and order of the command line's record (cli/luck_formats.cpp).
std::string LuckJson(const cli::LuckRecord& r)
{
    const mMain::RunSettings& dice = r.settings.dice;
    JsonWriter out;
    out.StartObject();
    out.Field("attacker_armies", r.settings.attackerArmies);
    out.Key("defender_armies");
    if (r.chain) {
        out.StartArray();
        for (const std::int32_t armies : r.settings.defenderArmies)
            out.Value(armies);
        out.EndArray();
    } else {
        out.Value(r.settings.defenderArmies.front());
    }
    out.Field("attacker_dice", dice.lngAttackerDice);
    out.Field("defender_dice", dice.lngDefenderDice);
    out.Field("defender_advantage", dice.blnDefAdvantage());
    out.Field("attacker_faces", dice.attackerFaces);
    out.Field("defender_faces", dice.defenderFaces);
    out.Field("attacker_bonus", mMain::NameOf(dice.attackerBonus));
    out.Field("defender_bonus", mMain::NameOf(dice.defenderBonus));
    out.Field("ties", mMain::NameOf(dice.ties));
    out.Field("defender_choice", mMain::NameOf(dice.defenderChoice));
    out.Field("stop_at", r.settings.stopAt);
    if (r.chain) {
        out.Field("leave", r.settings.leave);
        out.Field("territories_taken", r.territories);
    }
    out.Field("attacker_left", r.attackerLeft);
    out.Field("defender_left", r.defenderLeft);
    out.Field("exact", r.luck.probability);
    out.Field("at_most_as_good", r.luck.atMostAsGood);
    out.Field("at_least_as_good", r.luck.atLeastAsGood);
    out.EndObject();
    return out.Text();
}

}  // namespace

std::string LuckAnswer(const Question& q, const std::string& ended)
{
    const auto at = cli::ReadEndedAt(ended, q.battle.defenderArmies.size() > 1);
    if (!at || !q.armies || q.goal)
        return Refused("not_accepted", ended);
    const auto ends = cli::ExactEndsOf(q.battle);
    if (!ends)
        return Refused("pairs", ended);
    const cli::LuckFound found = cli::FindLuck(q.battle, q.chain, *ends, *at);
    if (found.record)
        return LuckJson(*found.record);
    if (found.fits.size() > 1)
        return Refused("end_ambiguous", ended, std::uint64_t(found.fits[0]), std::uint64_t(found.fits[1]));
    return Refused("no_such_end", ended);
}

}  // namespace velmoran::web
