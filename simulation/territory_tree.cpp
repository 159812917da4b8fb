/*
 * Holds a region to attack as a flat list of territories, each naming the index of the one it is
 * attacked from (-1 for the attacker's own), with every parent listed before its children.
 * ReadTree turns written text into such a list with a single-use recursive-descent reader that
 * keeps the first problem and its byte offset. WriteTree prints a list back in the form the reader
 * accepts. CheckTree checks a whole TreeSettings against the limits, allowing a stop and more
 * attackers only for a plain chain.
 */
#include "territory_tree.h"

#include <stdexcept>
#include <string>

#include "chain_settings.h"
#include "whole_battle_settings.h"

namespace mMain {

// Scans the whole list on each call, so its cost grows with the tree's size; the indices come back
// in written order, and -1 gives those attacked from home.
std::vector<std::int32_t> TerritoryTree::ChildrenOf(std::int32_t parent) const
{
    std::vector<std::int32_t> children;
    for (std::size_t t = 0; t < territories.size(); ++t)
        if (territories[t].parent == parent)
            children.push_back(static_cast<std::int32_t>(t));
    return children;
}

bool TerritoryTree::IsChain() const
{
    for (std::size_t t = 0; t < territories.size(); ++t) {
        const TreeTerritory& territory = territories[t];
        // A chain has parents -1, 0, 1, ... in order, as "5,3,2" reads, and no dice or bonus of
        // its own on any territory.
        if (territory.parent != static_cast<std::int32_t>(t) - 1 || territory.dice != 0 || territory.bonus)
            return false;
    }
    // An empty list passes the loop but is not a chain.
    return !territories.empty();
}

std::int64_t TerritoryTree::AllDefenders() const
{
    std::int64_t all = 0;
    for (const TreeTerritory& territory : territories)
        all += territory.defenders;
    return all;
}

// Copies the battle's dice, overriding only what the territory sets: dice 0 and an absent bonus
// keep the battle's values.
RunSettings DiceAgainst(const RunSettings& dice, const TreeTerritory& territory)
{
    RunSettings against = dice;
    if (territory.dice > 0)
        against.lngDefenderDice = territory.dice;
    if (territory.bonus)
        against.defenderBonus = *territory.bonus;
    return against;
}

void CheckTree(const TreeSettings& settings)
{
    CheckDice(settings.dice);
    CheckArmies("Attacker", settings.attackerArmies);
    const auto& territories = settings.tree.territories;
    if (territories.empty() || territories.size() > kMaxTreeTerritories)
        throw std::invalid_argument("A tree must have 1 to " + std::to_string(kMaxTreeTerritories) +
                                    " territories, not " + std::to_string(territories.size()));
    // Counts children per parent shifted by one so home (-1) uses slot 0; for "4+3(1)" the counts
    // end as [2, 0, 1, 0].
    std::vector<std::size_t> branches(territories.size() + 1, 0);  // [parent + 1]
    for (std::size_t t = 0; t < territories.size(); ++t) {
        const TreeTerritory& territory = territories[t];
        CheckArmies("Defender", territory.defenders);
        // Requiring parent < t keeps every parent before its children, which rules out cycles and
        // lets the planner and runner index parents freely.
        if (territory.parent < -1 || territory.parent >= static_cast<std::int32_t>(t))
            throw std::invalid_argument("Territory " + std::to_string(t + 1) +
                                        " must be attacked from home or a territory written before it");
        // Increments before comparing, so the (kMaxBranches + 1)th child of one parent is the one
        // that throws.
        if (++branches[static_cast<std::size_t>(territory.parent + 1)] > kMaxBranches)
            throw std::invalid_argument("At most " + std::to_string(kMaxBranches) +
                                        " territories may be attacked from one territory");
        if (territory.dice < 0 || territory.dice > kMaxDice)
            throw std::invalid_argument("A territory's dice must be from 1 to " + std::to_string(kMaxDice) +
                                        ", not " + std::to_string(territory.dice));
        if (territory.bonus && *territory.bonus != DieBonus::None && *territory.bonus != DieBonus::High &&
            *territory.bonus != DieBonus::All)
            throw std::invalid_argument("A territory's bonus must be none, high or all");
    }
    // The sum is taken again for the message only when the check fails.
    if (settings.tree.AllDefenders() > kMaxChainDefenders)
        throw std::invalid_argument("A tree must have at most " + std::to_string(kMaxChainDefenders) +
                                    " defender armies in all, not " + std::to_string(settings.tree.AllDefenders()));
    if (settings.leave < 1 || settings.leave > kMaxArmies)
        throw std::invalid_argument("The armies left in a territory taken must be from 1 to " +
                                    std::to_string(kMaxArmies) + ", not " + std::to_string(settings.leave));
    CheckStop(settings.stopAt, settings.attackerArmies);
    // A chain returns here, so the stop and the kMaxTreeAttackers limit below bind only trees with
    // branches or defences of their own.
    if (settings.tree.IsChain())
        return;
    if (settings.stopAt != 0)
        throw std::invalid_argument("A stop applies to a chain, not to a tree with branches or defences of its own");
    if (settings.attackerArmies > kMaxTreeAttackers)
        throw std::invalid_argument("A tree with branches or defences of its own takes at most " +
                                    std::to_string(kMaxTreeAttackers) + " attacker armies, not " +
                                    std::to_string(settings.attackerArmies));
}

namespace {

// A recursive descent over the text; each territory written is read once, so the depth is
// bounded by the territories allowed.
class TreeReader {
public:
    explicit TreeReader(std::string_view text) : text_(text) {}

    // Forest(-1) reads the top-level branches from home; anything after them is an error, a stray
    // ')' being reported as Unbalanced and anything else as Unexpected.
    TreeText Read()
    {
        Forest(-1);
        SkipBlanks();
        if (read_.problem == TreeText::Problem::None && at_ < text_.size())
            Fail(text_[at_] == ')' ? TreeText::Problem::Unbalanced : TreeText::Problem::Unexpected);
        // On failure the partial tree is dropped, so a caller sees only the problem and its
        // position; on success the position is reset to 0.
        if (read_.problem != TreeText::Problem::None)
            read_.tree = {};
        else
            read_.position = 0;
        return std::move(read_);
    }

private:
    using Problem = TreeText::Problem;

    bool Failed() const { return read_.problem != Problem::None; }
    void Fail(Problem problem, std::size_t position)
    {
        // Only the first failure is kept; the calls that unwind after it cannot move the reported
        // position away from the earliest error.
        if (!Failed()) {
            read_.problem = problem;
            read_.position = position;
        }
    }
    void Fail(Problem problem) { Fail(problem, at_); }
    // Returns '\0' past the end, which every caller treats as a character that ends what it is
    // reading.
    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    static bool Digit(char c) { return c >= '0' && c <= '9'; }
    void SkipBlanks()
    {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t'))
            ++at_;
    }

    // Branches joined by '+', each attacked from `parent`.
    void Forest(std::int32_t parent)
    {
        for (;;) {
            // Each '+' starts another branch from the same parent; a '+' with nothing after it
            // reaches Territory and fails as Empty.
            Branch(parent);
            SkipBlanks();
            if (Failed() || Peek() != '+')
                return;
            ++at_;
        }
    }

    // Territories joined by ',', each attacked from the one before it.
    void Branch(std::int32_t parent)
    {
        for (;;) {
            // The index returned becomes the parent of what follows the comma, so "5,3,2" gets
            // parents -1, 0, 1; after "3(2+1)" a comma continues from the 3.
            parent = Territory(parent);
            SkipBlanks();
            if (Failed() || Peek() != ',')
                return;
            ++at_;
        }
    }

    // Digits from here, within low..high; nothing when there are none or they are out of range.
    std::optional<std::int64_t> Count(std::int64_t low, std::int64_t high)
    {
        // Reads every digit even past the range, so the reader ends after the whole number;
        // `above` stays set once crossed, and the value is capped at high + 1 to avoid overflow.
        // "0" fails on the low bound; both failures point at the first digit.
        const std::size_t from = at_;
        std::int64_t value = 0;
        bool above = false;
        while (Digit(Peek())) {
            value = value * 10 + (Peek() - '0');
            above = above || value > high;
            if (above)
                value = high + 1;  // stays out of range without overflowing
            ++at_;
        }
        if (value < low || above) {
            Fail(Problem::OutOfRange, from);
            return std::nullopt;
        }
        return value;
    }

    std::int32_t Territory(std::int32_t parent)
    {
        SkipBlanks();
        const std::size_t from = at_;
        const char c = Peek();
        // These characters mean a territory was expected but none was written, as in "4(+2)",
        // "5,,3" or a trailing "+".
        if (c == '\0' || c == '+' || c == ',' || c == ')') {
            Fail(Problem::Empty);
            return -1;
        }
        if (!Digit(c)) {
            Fail(Problem::NotANumber);
            return -1;
        }
        const auto defenders = Count(1, kMaxArmies);
        if (!defenders)
            return -1;
        // all_ totals the defenders over the whole text, so the territory that takes it over
        // kMaxChainDefenders fails at its own first digit.
        all_ += *defenders;
        if (all_ > kMaxChainDefenders) {
            Fail(Problem::TooManyArmies, from);
            return -1;
        }
        auto& territories = read_.tree.territories;
        // Checked before the push, so the (kMaxTreeTerritories + 1)th territory is the one
        // reported.
        if (territories.size() == kMaxTreeTerritories) {
            Fail(Problem::TooMany, from);
            return -1;
        }
        // Counts the siblings already read from the same parent; with kMaxBranches of them, one
        // more fails.
        if (read_.tree.ChildrenOf(parent).size() == kMaxBranches) {
            Fail(Problem::TooManyBranches, from);
            return -1;
        }
        TreeTerritory territory;
        territory.defenders = static_cast<std::int32_t>(*defenders);
        territory.parent = parent;
        // Suffixes must follow the digits directly: "8 d3" leaves 'd' unread, and Read then fails
        // it as Unexpected.
        if (!Defence(territory))
            return -1;
        // Pushed before its parenthesised children are read, so it gets a lower index than each of
        // them, the order CheckTree demands.
        territories.push_back(territory);
        const auto index = static_cast<std::int32_t>(territories.size()) - 1;
        SkipBlanks();
        if (Peek() == '(') {
            // The position of '(' is kept so that a missing ')' is reported where the group
            // opened.
            const std::size_t open = at_++;
            Forest(index);
            SkipBlanks();
            if (Failed())
                return -1;
            if (Peek() != ')') {
                Fail(Problem::Unbalanced, open);
                return -1;
            }
            ++at_;
        }
        return index;
    }

    // The suffixes right after a count: dN, h, a, each kind at most once.
    bool Defence(TreeTerritory& territory)
    {
        for (;;) {
            const std::size_t from = at_;
            const char c = Peek();
            // 'd' counts as a dice suffix only when a digit follows and no dice were set, so "8d"
            // or "8d2d3" fall through to UnknownDefence, and "8d0" fails in Count as OutOfRange.
            if (c == 'd' && territory.dice == 0 && Digit(at_ + 1 < text_.size() ? text_[at_ + 1] : '\0')) {
                ++at_;
                const auto dice = Count(1, kMaxDice);
                if (!dice)
                    return false;
                territory.dice = static_cast<std::int32_t>(*dice);
            } else if ((c == 'h' || c == 'a') && !territory.bonus) {
                territory.bonus = c == 'h' ? DieBonus::High : DieBonus::All;
                ++at_;
            } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
                Fail(Problem::UnknownDefence, from);
                return false;
            } else {
                // Any character that is not a letter ends the suffixes, leaving it for the caller.
                return true;
            }
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
    // The running defender total checked against kMaxChainDefenders.
    std::int64_t all_ = 0;
    TreeText read_;
};

}  // namespace

TreeText ReadTree(std::string_view text)
{
    return TreeReader(text).Read();
}

namespace {

// A territory with one child continues after ',' and one with several puts them in parentheses
// joined by '+', so home children 5 and 4, with 5 over 3 and 3 over 2 and 1, print as
// "5,3(2+1)+4". A None bonus prints nothing; calling ChildrenOf per territory makes this quadratic
// in the tree's size.
std::string Branches(const TerritoryTree& tree, std::int32_t parent)
{
    std::string text;
    for (const std::int32_t t : tree.ChildrenOf(parent)) {
        const TreeTerritory& territory = tree.territories[static_cast<std::size_t>(t)];
        if (!text.empty())
            text += '+';
        text += std::to_string(territory.defenders);
        if (territory.dice > 0)
            text += 'd' + std::to_string(territory.dice);
        if (territory.bonus == DieBonus::High)
            text += 'h';
        else if (territory.bonus == DieBonus::All)
            text += 'a';
        const std::size_t children = tree.ChildrenOf(t).size();
        if (children == 1)
            text += ',' + Branches(tree, t);
        else if (children > 1)
            text += '(' + Branches(tree, t) + ')';
    }
    return text;
}

}  // namespace

std::string WriteTree(const TerritoryTree& tree)
{
    // Starts from home; an empty tree prints an empty string.
    return Branches(tree, -1);
}

}  // namespace mMain
