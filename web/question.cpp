/*
 * Reads the page's JSON request into a Question, checking each field as the command line does and
 * collecting a Problem for every bad one rather than stopping at the first. Reader wraps the
 * request, reading missing or non-string fields as empty text and appending to its problems list
 * as it goes. ReadRequest drives it in field order, then applies limits that span several fields,
 * and returns the question only when nothing was marked. ProblemsJson writes such a list as the
 * reply.
 */
#include "question.h"

#include <algorithm>
#include <limits>

#include "attack_patterns.h"
#include "json_writer.h"
#include "defender_play.h"
#include "number_text.h"
#include "rule_names.h"
#include "run_model.h"
#include "whole_battle_settings.h"

namespace velmoran::web {

namespace {

// The command line's bound on -n: every tally of a battle stays exact up to it.
constexpr std::uint64_t kMaxIterations = 1000000000;

// None maps to an empty string; each caller reaches this only after a problem has been found.
std::string ProblemName(mMain::NumberProblem problem)
{
    switch (problem) {
    case mMain::NumberProblem::Empty: return "empty";
    case mMain::NumberProblem::NotANumber: return "not_a_number";
    case mMain::NumberProblem::Below: return "below";
    case mMain::NumberProblem::Above: return "above";
    case mMain::NumberProblem::None: break;
    }
    return {};
}

std::string ChainProblemName(mMain::ChainText::Problem problem)
{
    switch (problem) {
    case mMain::ChainText::Problem::Empty: return "chain_empty";
    case mMain::ChainText::Problem::NotANumber: return "chain_not_a_number";
    case mMain::ChainText::Problem::OutOfRange: return "chain_out_of_range";
    case mMain::ChainText::Problem::TooMany: return "chain_too_many";
    case mMain::ChainText::Problem::TooManyArmies: return "chain_too_many_armies";
    case mMain::ChainText::Problem::None: break;
    }
    return {};
}

std::string TreeProblemName(mMain::TreeText::Problem problem)
{
    using P = mMain::TreeText::Problem;
    switch (problem) {
    case P::Empty: return "tree_empty";
    case P::NotANumber: return "tree_not_a_number";
    case P::OutOfRange: return "tree_out_of_range";
    case P::UnknownDefence: return "tree_unknown_defence";
    case P::Unbalanced: return "tree_unbalanced";
    case P::TooMany: return "tree_too_many";
    case P::TooManyBranches: return "tree_too_many_branches";
    case P::TooManyArmies: return "tree_too_many_armies";
    case P::Unexpected: return "tree_unexpected";
    case P::None: break;
    }
    return {};
}

class Reader {
public:
    explicit Reader(const rapidjson::Value& request) : request_(request) {}

    bool Has(const char* key) const { return request_.HasMember(key); }
    // A missing field and a non-string value both read as empty, so a value sent as a JSON number
    // reads as empty text.
    std::string Text(const char* key) const
    {
        const auto at = request_.FindMember(key);
        return at != request_.MemberEnd() && at->value.IsString()
                   ? std::string(at->value.GetString(), at->value.GetStringLength())
                   : std::string();
    }
    // Any string counts as set, even an empty one or "false"; a JSON true counts too, and every
    // other value does not.
    bool Flag(const char* key) const
    {
        const auto at = request_.FindMember(key);
        return at != request_.MemberEnd() && (at->value.IsTrue() || at->value.IsString());
    }

    // A whole number from low to high; nothing, and the field marked, otherwise.
    std::optional<std::uint64_t> Whole(const char* key, std::uint64_t low, std::uint64_t high)
    {
        const std::string text = Text(key);
        const mMain::WholeText read = mMain::ReadWhole(text, low, high);
        if (read.problem == mMain::NumberProblem::None)
            return read.value;
        // The sixth value is the entry; at 0 it is left out of the reply, since ProblemsJson
        // writes entry only when above 0.
        problems.push_back({key, ProblemName(read.problem), text, low, high, 0});
        return std::nullopt;
    }
    std::optional<std::int32_t> Count(const char* key, std::int32_t low, std::int32_t high)
    {
        // The int32 bounds are widened for ReadWhole, and the value is narrowed back once it lies
        // between them.
        const auto value = Whole(key, static_cast<std::uint64_t>(low), static_cast<std::uint64_t>(high));
        return value ? std::optional{static_cast<std::int32_t>(*value)} : std::nullopt;
    }
    // A side's bonus: none (or nothing given), high or all.
    mMain::DieBonus Bonus(const char* key)
    {
        const std::string text = Text(key);
        // An empty or missing bonus means none and is not a problem.
        if (text.empty())
            return mMain::DieBonus::None;
        if (const auto bonus = mMain::BonusNamed(text))
            return *bonus;
        // An unknown name is marked, but None is still returned so that reading carries on.
        problems.push_back({key, "not_accepted", text, 0, 0, 0});
        return mMain::DieBonus::None;
    }
    // The defender's armies: a tree (with branches or a territory's own defence), a chain (with a
    // comma, or one count with a leave) or one count.
    std::optional<std::vector<std::int32_t>> Defenders(bool& chain, std::optional<mMain::TerritoryTree>& tree)
    {
        const std::string text = Text("defender-armies");
        const mMain::DefendersText read = mMain::ReadDefenders(text);
        // A branching text is read as a tree, and its problems carry the position in the text
        // where reading failed.
        if (read.branching) {
            if (read.tree.problem != mMain::TreeText::Problem::None) {
                Problem p{"defender-armies", TreeProblemName(read.tree.problem), text, 1,
                          static_cast<std::uint64_t>(mMain::kMaxArmies), 0};
                p.position = read.tree.position;
                problems.push_back(p);
                return std::nullopt;
            }
            // Counts follow the tree's territory order; for example, territories of 3, 2 and 4
            // defenders give {3, 2, 4}.
            std::vector<std::int32_t> counts;
            for (const mMain::TreeTerritory& territory : read.tree.tree.territories)
                counts.push_back(territory.defenders);
            // A tree of one branch without defences of its own is a chain, and runs as one.
            if (read.tree.tree.IsChain())
                chain = true;
            else
                tree = read.tree.tree;
            return counts;
        }
        // A comma list makes a chain, and so does a single count once leave is given.
        chain = read.list || Has("leave");
        if (read.list) {
            if (read.chain.problem == mMain::ChainText::Problem::None)
                return read.chain.territories;
            // The entry is one-based, so the first entry is reported as 1.
            problems.push_back({"defender-armies", ChainProblemName(read.chain.problem), text, 1,
                                static_cast<std::uint64_t>(mMain::kMaxArmies), read.chain.entry + 1});
            return std::nullopt;
        }
        // One battle a page: one count, not a range.
        if (const auto armies = Count("defender-armies", 1, mMain::kMaxArmies))
            return std::vector{*armies};
        return std::nullopt;
    }

    // Whom ties go to: "ties", or "advantage" as its short form, the two together only where
    // they agree, as on the command line.
    mMain::TieRule Ties()
    {
        // Advantage alone gives Defender. A named ties with advantage also set must name Defender
        // or advantage_ties is added, so an unreadable name with advantage gets both problems.
        const bool advantage = Flag("advantage");
        const std::string text = Text("ties");
        if (text.empty())
            return advantage ? mMain::TieRule::Defender : mMain::TieRule::Nobody;
        const auto named = mMain::TieRuleNamed(text);
        if (!named)
            problems.push_back({"ties", "not_accepted", text, 0, 0, 0});
        const mMain::TieRule ties = named.value_or(mMain::TieRule::Nobody);
        if (advantage && ties != mMain::TieRule::Defender)
            problems.push_back({"ties", "advantage_ties", text, 0, 0, 0});
        return ties;
    }
    mMain::DefenderChoice Choice()
    {
        const std::string text = Text("defender-choice");
        // An empty choice means the defender throws its most dice.
        if (text.empty())
            return mMain::DefenderChoice::Most;
        const auto choice = mMain::ChoiceNamed(text);
        if (!choice)
            problems.push_back({"defender-choice", "not_accepted", text, 0, 0, 0});
        return choice.value_or(mMain::DefenderChoice::Most);
    }

    // Filled in reading order; ReadRequest moves it into the reply.
    std::vector<Problem> problems;

private:
    // Held by reference, so the request must outlive the Reader.
    const rapidjson::Value& request_;
};

// Best play is worked out for every state of the battle asked for: for whole battles and chains
// alone, within its limits, as the command line refuses them (the first limit passed).
void CheckBestPlay(const Question& q, const std::optional<std::int32_t>& attackerArmies,
                   const std::optional<std::vector<std::int32_t>>& defenders,
                   const std::optional<std::int32_t>& attackerDice, const std::optional<std::int32_t>& defenderDice,
                   std::vector<Problem>& problems)
{
    const auto refuse = [&](const char* problem, std::uint64_t low, std::uint64_t high, std::uint64_t given) {
        // Each refusal is pinned to defender-choice with the text best; given carries the
        // offending value and is written only when above 0.
        problems.push_back({"defender-choice", problem, "best", low, high, 0, given});
    };
    const auto limit = static_cast<std::uint64_t>(mMain::kMaxBestArmies);
    // A single throw has no battle states to plan over.
    if (!q.armies) {
        refuse("best_single", 0, 0, 0);
        return;
    }
    if (attackerArmies && *attackerArmies > mMain::kMaxBestArmies) {
        refuse("best_attackers", 0, limit, static_cast<std::uint64_t>(*attackerArmies));
        return;
    }
    if (defenders) {
        // Defenders are summed over every territory; for example, a chain of 3, 4 and 5 counts as
        // 12 against kMaxBestArmies.
        std::uint64_t all = 0;
        for (const std::int32_t armies : *defenders)
            all += static_cast<std::uint64_t>(armies);
        if (all > limit) {
            refuse("best_defenders", 0, limit, all);
            return;
        }
    }
    // Count returns nothing only after marking its field, so a missing dice count is already
    // reported.
    if (!attackerDice || !defenderDice)
        return;
    if (*defenderDice > mMain::kMaxOutcomePairs) {
        refuse("best_dice", 0, static_cast<std::uint64_t>(mMain::kMaxOutcomePairs),
               static_cast<std::uint64_t>(*defenderDice));
        return;
    }
    // Patterns are counted for the most dice that can meet in one throw; for example, 3 attacker
    // and 2 defender dice give 2, and a negative count refuses best play.
    const std::int32_t highest = std::min(*attackerDice, *defenderDice);
    if (mMain::AttackPatterns::CountOf(q.battle.dice.attackerFaces, highest) < 0)
        refuse("best_patterns", static_cast<std::uint64_t>(highest), static_cast<std::uint64_t>(mMain::kMaxBestPatterns),
               static_cast<std::uint64_t>(q.battle.dice.attackerFaces));
}

}  // namespace

ReadQuestion ReadRequest(const rapidjson::Value& request)
{
    Reader in(request);
    Question q;
    mMain::RunSettings& dice = q.battle.dice;
    // Any of the three army fields makes this an army question; otherwise it is a single throw and
    // no army field is read.
    q.armies = in.Has("attacker-armies") || in.Has("defender-armies") || in.Has("goal");

    // In the order of the page's fields, every one read, so that each bad one is marked.
    std::optional<std::int32_t> attackerArmies;
    std::optional<std::vector<std::int32_t>> defenders;
    if (q.armies) {
        if (in.Has("goal")) {
            // A goal takes the place of attacker-armies, which is then not read; it is a share
            // whose problem reports the range 0 to 1.
            if (const auto read = mMain::ReadShare(in.Text("goal")); read.problem == mMain::NumberProblem::None)
                q.goal = read.share;
            else
                in.problems.push_back({"goal", ProblemName(read.problem), in.Text("goal"), 0, 1, 0});
        } else {
            attackerArmies = in.Count("attacker-armies", 1, mMain::kMaxArmies);
        }
        defenders = in.Defenders(q.chain, q.tree);
    }
    const auto attackerDice = in.Count("attacker", 1, mMain::kMaxDice);
    const auto defenderDice = in.Count("defender", 1, mMain::kMaxDice);
    dice.ties = in.Ties();
    dice.defenderChoice = in.Choice();
    // Faces keep the settings' default unless given; a bad value is marked, so the 6 stored then
    // never reaches a returned question.
    if (in.Has("attacker-faces"))
        dice.attackerFaces = in.Count("attacker-faces", mMain::kMinFaces, mMain::kMaxFaces).value_or(6);
    if (in.Has("defender-faces"))
        dice.defenderFaces = in.Count("defender-faces", mMain::kMinFaces, mMain::kMaxFaces).value_or(6);
    dice.attackerBonus = in.Bonus("attacker-bonus");
    dice.defenderBonus = in.Bonus("defender-bonus");
    if (q.armies) {
        // The stop lies below the attacker's armies; with a goal, below the most armies there are.
        const std::int32_t below = q.goal ? mMain::kMaxArmies : attackerArmies.value_or(mMain::kMaxArmies);
        // An empty stop-at counts as none and keeps the default.
        if (in.Has("stop-at") && !in.Text("stop-at").empty())
            q.battle.stopAt = in.Count("stop-at", 0, below - 1).value_or(0);
        // Leave is read only for chains and trees.
        if ((q.chain || q.tree) && in.Has("leave"))
            q.battle.leave = in.Count("leave", 1, mMain::kMaxArmies).value_or(1);
        // A tree with branches or defences of its own is attacked to its end, by at most
        // kMaxTreeAttackers.
        if (q.tree && q.battle.stopAt != 0)
            in.problems.push_back({"stop-at", "tree_stop", in.Text("stop-at"), 0, 0, 0});
        if (q.tree && attackerArmies && *attackerArmies > mMain::kMaxTreeAttackers)
            in.problems.push_back({"attacker-armies", "tree_attackers", in.Text("attacker-armies"), 1,
                                   static_cast<std::uint64_t>(mMain::kMaxTreeAttackers), 0});
    }
    // Iterations may be 0, which plans no simulation; a bad value is marked and leaves iterations
    // unset.
    if (in.Has("iterations") && !in.Text("iterations").empty())
        if (const auto n = in.Whole("iterations", 0, kMaxIterations))
            q.iterations = static_cast<std::int64_t>(*n);
    // Any 64-bit seed is accepted.
    if (in.Has("seed") && !in.Text("seed").empty())
        q.seed = in.Whole("seed", 0, std::numeric_limits<std::uint64_t>::max()).value_or(0);

    // Values are copied into the settings only after every field has been read, so a bad one
    // leaves its default in place.
    if (attackerDice)
        dice.lngAttackerDice = *attackerDice;
    if (defenderDice)
        dice.lngDefenderDice = *defenderDice;
    if (attackerArmies)
        q.battle.attackerArmies = *attackerArmies;
    if (defenders)
        q.battle.defenderArmies = *defenders;
    // A goal needs exact figures: a throw of at most kMaxOutcomePairs pairs of dice.
    if (q.goal && attackerDice && defenderDice && defenders) {
        // The throw's pairs are bounded by the largest territory as well; for example, 3 and 2
        // dice against territories of 1 give 1 pair.
        const std::int32_t pairs =
            std::min({*attackerDice, *defenderDice, *std::max_element(defenders->begin(), defenders->end())});
        if (pairs > mMain::kMaxOutcomePairs)
            in.problems.push_back({"goal", "pairs", in.Text("goal"), static_cast<std::uint64_t>(mMain::kMaxOutcomePairs),
                                   static_cast<std::uint64_t>(pairs), 0});
    }
    // Best play is checked last, against the values already copied in.
    if (dice.defenderChoice == mMain::DefenderChoice::Best)
        CheckBestPlay(q, attackerArmies, defenders, attackerDice, defenderDice, in.problems);
    ReadQuestion read;
    read.problems = std::move(in.problems);
    // The question is returned only when nothing was marked; otherwise it is left at its default.
    if (read.problems.empty())
        read.question = q;
    return read;
}

// Low and high are always written, even at 0; entry, given and position are written only when
// above 0 or present.
std::string ProblemsJson(const std::vector<Problem>& problems)
{
    records::JsonWriter out;
    out.StartObject();
    out.Key("problems");
    out.StartArray();
    for (const Problem& p : problems) {
        out.StartObject();
        out.Field("field", p.field);
        out.Field("problem", p.problem);
        out.Field("text", p.text);
        out.Field("low", p.low);
        out.Field("high", p.high);
        if (p.entry > 0)
            out.Field("entry", static_cast<std::uint64_t>(p.entry));
        if (p.given > 0)
            out.Field("given", p.given);
        if (p.position)
            out.Field("position", static_cast<std::uint64_t>(*p.position));
        out.EndObject();
    }
    out.EndArray();
    out.EndObject();
    return out.Text();
}

}  // namespace velmoran::web
