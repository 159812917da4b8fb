/*
 * Reports how lucky a given end of the battle or chain was, or else a problem record for the field
 * ended. The end text is read with a territory count only when the defender holds more than one
 * territory. The exact ends are then worked out, and FindLuck yields either the record or the
 * territory counts that fit.
 */
#include "luck_answer.h"

#include "luck_record.h"
#include "record_json.h"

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

}  // namespace

std::string LuckAnswer(const Question& q, const std::string& ended)
{
    const auto at = records::ReadEndedAt(ended, q.battle.defenderArmies.size() > 1);
    if (!at || !q.armies || q.goal)
        return Refused("not_accepted", ended);
    const auto ends = records::ExactEndsOf(q.battle);
    if (!ends)
        return Refused("pairs", ended);
    const records::LuckFound found = records::FindLuck(q.battle, q.chain, *ends, *at);
    if (found.record)
        return records::RecordJson(*found.record);
    // When two or more counts fit, the first two are reported as low and high.
    if (found.fits.size() > 1)
        return Refused("end_ambiguous", ended, std::uint64_t(found.fits[0]), std::uint64_t(found.fits[1]));
    return Refused("no_such_end", ended);
}

}  // namespace velmoran::web
