/*
 * Turns the whole-battle window's typed inputs into a BattleQuestion by reading each text through
 * the core's parsers (ReadRange, ReadWhole, ReadDefenders, ReadShare). It collects one
 * InputProblem per rejected field instead of stopping at the first. A Reader carries the problem
 * list through Read and CheckBestPlayLimits, and its Has check keeps a limit check from adding a
 * second message to a field already reported. Some fields bound others: the attacker's armies
 * bound Stop at, and the defender text fills the territories and, for a branching tree,
 * question.tree. That tree gates the Stop at, Leave and tree-size checks.
 */
#include "battle_question.h"

#include <algorithm>

#include <QRegularExpression>

#include "attack_patterns.h"
#include "defender_play.h"
#include "number_text.h"
#include "tree_words.h"
#include "whole_battle_settings.h"

namespace velmoran {

namespace {

using Field = InputProblem::Field;
using mMain::NumberProblem;

// A typed value as a message quotes it: a very long one by its start.
QString Quoted(const QString& typed)
{
    // Texts longer than this become their first 23 characters plus one marker character, so a
    // quoted value is never more than 24 characters: a 30-character paste shows as 24.
    constexpr int kLongest = 24;
    return typed.size() > kLongest ? typed.left(kLongest - 1) + QChar(0x2026) : typed;
}

// The inputs' texts through the core's readers, gathering a problem for each not accepted.
class Reader {
public:
    // Every rejected input appends here in the order Read reads them; Read returns the whole list
    // when it is not empty.
    InputProblems problems;

    // A whole number from low to high; a range of one count ("5-5") too, as the command line
    // takes where it takes a range.
    std::optional<std::int32_t> Count(Field field, const QString& name, const QString& text, std::int32_t low,
                                      std::int32_t high, bool rangeOfOne)
    {
        // The std::string goes to the core readers; the QString text is kept for quoting in
        // messages.
        const std::string typed = text.toStdString();
        // A negative count is a number too, only below the lowest (not an empty range "" to "1").
        static const QRegularExpression negative(QStringLiteral("^-[0-9]+$"));
        // Caught before the readers, so "-5" with a lowest of 1 gives "Attacker's dice: -5 is
        // below 1.".
        if (negative.match(text).hasMatch()) {
            Add(field, BattleInputs::tr("%1: %2 is below %3.").arg(name, Quoted(text)).arg(low));
            return std::nullopt;
        }
        NumberProblem problem = NumberProblem::None;
        std::uint64_t value = 0;
        // With rangeOfOne, "5-5" reads as 5, while "3-5" or a backwards "5-3" gets its own
        // message. Only a range read without a problem is checked for width, so a malformed one
        // reaches the switch below.
        if (rangeOfOne) {
            const mMain::RangeText range = mMain::ReadRange(typed, std::uint64_t(low), std::uint64_t(high));
            if (range.problem == NumberProblem::None && (range.backwards || range.low != range.high)) {
                Add(field, BattleInputs::tr("%1: one count, not the range \"%2\".").arg(name, Quoted(text)));
                return std::nullopt;
            }
            problem = range.problem;
            value = range.low;
        } else {
            const mMain::WholeText whole = mMain::ReadWhole(typed, std::uint64_t(low), std::uint64_t(high));
            problem = whole.problem;
            value = whole.value;
        }
        // Each reader problem maps to one message, and every case but None ends at the nullopt
        // return. Callers then apply their own fallback through value_or, so later checks still
        // have a value.
        switch (problem) {
        case NumberProblem::None: return static_cast<std::int32_t>(value);
        case NumberProblem::Empty:
            //: %1 the input, %2 and %3 the lowest and highest it accepts.
            Add(field, BattleInputs::tr("%1: empty; give a whole number from %2 to %3.").arg(name).arg(low).arg(high));
            break;
        case NumberProblem::NotANumber:
            Add(field, BattleInputs::tr("%1: \"%2\" is not a whole number in plain digits.").arg(name, Quoted(text)));
            break;
        case NumberProblem::Below:
            Add(field, BattleInputs::tr("%1: %2 is below %3.").arg(name, Quoted(text)).arg(low));
            break;
        case NumberProblem::Above:
            Add(field, BattleInputs::tr("%1: %2 is above %3.").arg(name, Quoted(text)).arg(high));
            break;
        }
        return std::nullopt;
    }

    // Problems are only appended, never removed, so a field can appear more than once if several
    // checks fire on it.
    void Add(Field field, const QString& message) { problems.push_back({field, message}); }
    // Linear scan; used so that a limit check adds nothing to a field whose text was already
    // rejected.
    bool Has(Field field) const
    {
        return std::any_of(problems.begin(), problems.end(), [field](const InputProblem& p) { return p.field == field; });
    }
};

// Gives the chain reader's problem as a phrase without the input's name or final stop; Read wraps
// it as "Defender's armies: ….". None yields an empty string.
QString ChainProblem(const mMain::ChainText& chain)
{
    // ChainText counts entries from zero, while the message counts from one: entry 0 reads as
    // "entry 1".
    const int entry = int(chain.entry) + 1;
    switch (chain.problem) {
    case mMain::ChainText::Problem::Empty: return BattleInputs::tr("entry %1 is empty").arg(entry);
    case mMain::ChainText::Problem::NotANumber:
        return BattleInputs::tr("entry %1 is not a whole number in plain digits").arg(entry);
    case mMain::ChainText::Problem::OutOfRange:
        return BattleInputs::tr("entry %1 is not from 1 to %2").arg(entry).arg(mMain::kMaxArmies);
    case mMain::ChainText::Problem::TooMany:
        return BattleInputs::tr("more than %1 territories").arg(mMain::kMaxTerritories);
    case mMain::ChainText::Problem::TooManyArmies:
        return BattleInputs::tr("more than %1 armies in all").arg(mMain::kMaxChainDefenders);
    case mMain::ChainText::Problem::None: break;
    }
    return QString();
}

// Best play is worked out state by state: within its limits, each named at its input.
void CheckBestPlayLimits(Reader& read, const BattleQuestion& question, bool goal)
{
    const mMain::ChainSettings& chain = question.chain;
    const QString limit = QString::number(mMain::kMaxBestArmies);
    // With a goal, the attacker's armies are not typed but set to kMaxArmies, so their limit is
    // skipped; the defenders' total still applies.
    if (!goal && chain.attackerArmies > mMain::kMaxBestArmies && !read.Has(Field::AttackerArmies))
        read.Add(Field::AttackerArmies,
                 BattleInputs::tr("Attacker's armies: the defender's best play is worked out for at most %1.")
                     .arg(limit));
    if (chain.AllDefenders() > mMain::kMaxBestArmies && !read.Has(Field::DefenderArmies))
        read.Add(Field::DefenderArmies,
                 BattleInputs::tr("Defender's armies: the defender's best play is worked out for at most %1 in all.")
                     .arg(limit));
    if (chain.dice.lngDefenderDice > mMain::kMaxOutcomePairs && !read.Has(Field::DefenderDice))
        read.Add(Field::DefenderDice,
                 BattleInputs::tr("Defender's dice: with its best play the defender throws at most %1.")
                     .arg(mMain::kMaxOutcomePairs));
    // The pairs of dice compared per throw, the smaller dice count: 3 attacker dice against 2
    // defender dice gives 2.
    const std::int32_t size = std::min(chain.dice.lngAttackerDice, chain.dice.lngDefenderDice);
    // A negative CountOf marks too many patterns for the attacker's faces at this size. Sizes
    // above kMaxOutcomePairs need both dice counts above it, and the defender's dice are already
    // refused then, so no second message is needed.
    if (size <= mMain::kMaxOutcomePairs && mMain::AttackPatterns::CountOf(chain.dice.attackerFaces, size) < 0 &&
        !read.Has(Field::AttackerFaces))
        read.Add(Field::AttackerFaces,
                 BattleInputs::tr("Faces of the attacker's dice: too many for the defender's best play with %n "
                                  "dice against each other; fewer faces or dice.", "", size));
}

// A goal as the window's language writes a share: a decimal comma where it uses one ("0,8",
// "83,29 %"), read as the command line's point.
std::string ShareAsTyped(const QString& typed, const QLocale& locale)
{
    // Commas become points only when the locale's decimal point is a comma and the text has no
    // point. "0,8" becomes "0.8", while "1.000,5" is passed on unchanged; in a point locale commas
    // stay as typed.
    QString text = typed;
    if (locale.decimalPoint() == QLatin1String(",") && !text.contains(QLatin1Char('.')))
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text.toStdString();
}

}  // namespace

// Each Accepts text takes its bounds from the same mMain constants that Read checks against, so
// the tool tips state the limits the reading keeps.
QString BattleInputs::AttackerArmiesAccepts()
{
    return tr("The attacker's armies that fight, not counting the one that stays at home: a whole number "
              "from 1 to %1")
        .arg(mMain::kMaxArmies);
}
QString BattleInputs::DefenderArmiesAccepts()
{
    return tr("The defender's armies: a whole number from 1 to %1, a chain of territories such as 5, 3, 2 "
              "(at most %2 territories and %3 armies in all), or a tree such as 5, 3(2+1)+4: what is attacked "
              "from a territory in parentheses after it, side by side joined by +, and a territory's own "
              "defence after its count (d3: up to 3 dice, h: highest die +1, a: every die +1; at most %4 "
              "territories)")
        .arg(mMain::kMaxArmies)
        .arg(mMain::kMaxTerritories)
        .arg(mMain::kMaxChainDefenders)
        .arg(mMain::kMaxTreeTerritories);
}
QString BattleInputs::DiceAccepts()
{
    return tr("The most dice a side throws at once: a whole number from 1 to %1").arg(mMain::kMaxDice);
}
// No number here: the upper bound is one below whatever attacker's armies are typed at the time.
QString BattleInputs::StopAtAccepts()
{
    return tr("Stop at: the attacker stops with this many armies or fewer, a whole number from 0 to one "
              "below its armies");
}
QString BattleInputs::LeaveAccepts()
{
    return tr("Armies left in each territory taken: a whole number from 1 to %1").arg(mMain::kMaxArmies);
}
QString BattleInputs::GoalAccepts()
{
    return tr("The goal: the chance to take everything, above 0 and below 1, as 0.8 or 80%");
}
QString BattleInputs::FacesAccepts()
{
    return tr("The faces of a side's dice, each showing 1 to this: a whole number from %1 to %2")
        .arg(mMain::kMinFaces)
        .arg(mMain::kMaxFaces);
}
QString BattleInputs::BonusAccepts()
{
    return tr("What a side's dice gain in the comparisons: nothing, +1 on its highest die or +1 on every die");
}

// Ten territories list the first 8 and then "2 more", while %n still counts all ten.
QString BattleInputs::ChainAsRead(const std::vector<std::int32_t>& territories, const QLocale& locale)
{
    // A long chain by its first territories; the picture and the copied text have them all.
    constexpr std::size_t kListed = 8;
    QStringList counts;
    for (std::size_t k = 0; k < territories.size() && k < kListed; ++k)
        counts << QString::number(territories[k]);
    if (territories.size() > kListed)
        counts << tr("%n more", "", int(territories.size() - kListed));
    //: A chain as read from the defender's armies: "2 territories: 1 and 500".
    return tr("%n territories: %1", "", int(territories.size())).arg(locale.createSeparatedList(counts));
}

// Every input is read even after one fails, using a fallback value (1 die, 6 faces, kMaxArmies
// armies) so later checks still run and all problems are listed together.
std::variant<BattleQuestion, InputProblems> BattleInputs::Read(const BattleInputText& text)
{
    Reader read;
    BattleQuestion question;
    mMain::ChainSettings& chain = question.chain;

    const auto attackerDice =
        read.Count(Field::AttackerDice, tr("Attacker's dice"), text.attackerDice, 1, mMain::kMaxDice, true);
    const auto defenderDice =
        read.Count(Field::DefenderDice, tr("Defender's dice"), text.defenderDice, 1, mMain::kMaxDice, true);
    // A rejected dice count falls back to 1 here and is already listed as a problem.
    chain.dice = {attackerDice.value_or(1), defenderDice.value_or(1), text.ties};
    chain.dice.defenderChoice = text.defenderChoice;
    if (text.rules) {
        const auto faces = [&](Field field, const QString& name, const QString& typed) {
            // A rejected faces text falls back to 6, so the best-play pattern check below still
            // has faces to count.
            return read.Count(field, name, typed, mMain::kMinFaces, mMain::kMaxFaces, false).value_or(6);
        };
        chain.dice.attackerFaces = faces(Field::AttackerFaces, tr("Faces of the attacker's dice"), text.attackerFaces);
        chain.dice.defenderFaces = faces(Field::DefenderFaces, tr("Faces of the defender's dice"), text.defenderFaces);
        chain.dice.attackerBonus = text.attackerBonus;
        chain.dice.defenderBonus = text.defenderBonus;
    }

    // ReadDefenders decides the form: a branching tree, a comma list read as a chain, or otherwise
    // a single count read like the other counts.
    const mMain::DefendersText defenders = mMain::ReadDefenders(text.defenderArmies.toStdString());
    if (defenders.branching) {
        const mMain::TreeText& tree = defenders.tree;
        if (tree.problem != mMain::TreeText::Problem::None)
            read.Add(Field::DefenderArmies,
                     tr("%1: %2.").arg(tr("Defender's armies"), TreeWords::Problem(tree, text.defenderArmies)));
        // The counts are copied even when the tree has a problem, so the best-play total check
        // still sees them.
        for (const mMain::TreeTerritory& territory : tree.tree.territories)
            chain.defenderArmies.push_back(territory.defenders);
        // A tree of one branch without defences of its own is a chain, and runs as one.
        if (!tree.tree.IsChain())
            question.tree = tree.tree;
    } else if (defenders.list) {
        if (defenders.chain.problem != mMain::ChainText::Problem::None)
            read.Add(Field::DefenderArmies, tr("%1: %2.").arg(tr("Defender's armies"), ChainProblem(defenders.chain)));
        chain.defenderArmies = defenders.chain.territories;
    } else if (const auto armies = read.Count(Field::DefenderArmies, tr("Defender's armies"), text.defenderArmies, 1,
                                              mMain::kMaxArmies, true)) {
        chain.defenderArmies = {*armies};
    }

    // The goal is read instead of the attacker's armies; the two are never both read.
    if (text.goalWanted) {
        const std::string typed = ShareAsTyped(text.goal, text.locale);
        const mMain::ShareText goal = mMain::ReadShare(typed);
        const QString name = tr("Goal");
        switch (goal.problem) {
        case NumberProblem::None: question.goal = goal.share; break;
        case NumberProblem::Empty: read.Add(Field::Goal, tr("%1: empty; give a chance such as 80% or 0.8.").arg(name)); break;
        case NumberProblem::NotANumber:
            read.Add(Field::Goal, tr("%1: \"%2\" is not a chance such as 80% or 0.8.").arg(name, Quoted(text.goal)));
            break;
        case NumberProblem::Below: read.Add(Field::Goal, tr("%1: %2 is not above 0.").arg(name, Quoted(text.goal))); break;
        // "80" reads as a share above 1, but "80%" reads without a problem, so the message
        // suggests writing 80%. "150" would make 150 %, so it gets only "not below 1"; a typed
        // percent such as "120%" gets "not below 100%".
        case NumberProblem::Above:
            // A percent suggested only where the number makes one below 100 %.
            if (goal.percent || mMain::ReadShare(typed + '%').problem != NumberProblem::None)
                read.Add(Field::Goal, goal.percent ? tr("%1: %2 is not below 100%.").arg(name, Quoted(text.goal))
                                                   : tr("%1: %2 is not below 1.").arg(name, Quoted(text.goal)));
            else
                read.Add(Field::Goal,
                         tr("%1: %2 is not below 1; for a percent write %2%.").arg(name, Quoted(text.goal)));
            break;
        }
        chain.attackerArmies = mMain::kMaxArmies;  // the answer takes its place
    } else {
        // A rejected count falls back to kMaxArmies, which then bounds Stop at below.
        chain.attackerArmies = read.Count(Field::AttackerArmies, tr("Attacker's armies"), text.attackerArmies, 1,
                                          mMain::kMaxArmies, true)
                                   .value_or(mMain::kMaxArmies);
    }

    // Below the attacker's armies; while they are not accepted, below the most there may be.
    const QString stopName = tr("Stop at");
    // This read only spots Above, so that message can name the attacker's armies: with 10 armies,
    // "10" gives "not below the attacker's armies (10)". Every other problem goes through Count
    // and its usual messages.
    const mMain::WholeText stop = mMain::ReadWhole(text.stopAt.toStdString(), 0, std::uint64_t(chain.attackerArmies - 1));
    if (stop.problem == NumberProblem::Above)
        read.Add(Field::StopAt, tr("%1: %2 is not below the attacker's armies (%3).")
                                    .arg(stopName, Quoted(text.stopAt))
                                    .arg(chain.attackerArmies));
    else if (const auto stopAt = read.Count(Field::StopAt, stopName, text.stopAt, 0, chain.attackerArmies - 1, false))
        chain.stopAt = *stopAt;
    if (question.IsTree()) {
        // A tree's plan is worked out for at most kMaxTreeAttackers, to the tree's end.
        if (chain.stopAt != 0 && !read.Has(Field::StopAt))
            read.Add(Field::StopAt, tr("%1: a tree with branches or defences of its own is attacked to its end; give 0.")
                                        .arg(stopName));
        // Skipped with a goal, since attackerArmies is then kMaxArmies by setting, not by typing.
        if (!text.goalWanted && chain.attackerArmies > mMain::kMaxTreeAttackers && !read.Has(Field::AttackerArmies))
            read.Add(Field::AttackerArmies, tr("Attacker's armies: the best plan over a tree is worked out for at most %1.")
                                                .arg(mMain::kMaxTreeAttackers));
    }
    // Leave is read only for chains and trees; for a single battle its text is ignored and
    // chain.leave keeps its prior value.
    if (question.IsChain() || question.IsTree()) {
        if (const auto leave = read.Count(Field::Leave, tr("Armies left in each territory taken"), text.leave, 1,
                                          mMain::kMaxArmies, false))
            chain.leave = *leave;
    }
    // Runs after every read, so Has sees every earlier problem and the limits add messages only to
    // fields that read cleanly.
    if (text.defenderChoice == mMain::DefenderChoice::Best)
        CheckBestPlayLimits(read, question, text.goalWanted);
    if (!read.problems.isEmpty())
        return read.problems;
    return question;
}

}  // namespace velmoran
