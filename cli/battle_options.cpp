// The dice and the armies: what battles the arguments ask for.

#include <algorithm>
#include <tuple>
#include <utility>


#include "attack_patterns.h"
#include "chain_settings.h"
#include "cli_text.h"
#include "command_options.h"
#include "number_text.h"
#include "defender_play.h"
#include "rule_names.h"
#include "run_settings.h"
#include "territory_tree.h"
#include "whole_battle_settings.h"

namespace velmoran::cli {

namespace {

std::optional<QString> ReadDice(const Options& o, const QCommandLineParser& parser, BatchRequest& request,
                                bool window)
{
    QString error;
    for (const auto& [option, range, given, side] :
         //: The side whose dice are missing, as it reads in "%1 is missing: the %2's dice, %3."
         {std::tuple{&o.attacker, &request.attacker, &request.attackerDiceGiven, CliText::tr("attacker")},
          //: The side whose dice are missing, as it reads in "%1 is missing: the %2's dice, %3."
          std::tuple{&o.defender, &request.defender, &request.defenderDiceGiven, CliText::tr("defender")}}) {
        *given = parser.isSet(*option);
        if (!*given) {
            if (window)
                continue;  // the window keeps its own
            //: %1 the option, %2 the side ("attacker" or "defender"), %3 what the option accepts.
            return Error(CliText::tr("%1 is missing: the %2's dice, %3.").arg(Named(*option), side, Accepts(o, *option)));
        }
        const auto dice = ReadRange(o, *option, parser.value(*option), error, mMain::kMaxDice);
        if (!dice)
            return error;
        *range = *dice;
    }
    return std::nullopt;
}

// The house rules: each side's faces and bonus, the defaults where not given.
std::optional<QString> ReadRules(const Options& o, const QCommandLineParser& parser, BatchRequest& request)
{
    for (const auto& [option, faces] :
         {std::pair{&o.attackerFaces, &request.attackerFaces}, std::pair{&o.defenderFaces, &request.defenderFaces}}) {
        if (!parser.isSet(*option))
            continue;
        request.rulesGiven = true;
        const auto value = WholeNumber(parser.value(*option), static_cast<std::uint64_t>(mMain::kMaxFaces));
        if (!value || *value < static_cast<std::uint64_t>(mMain::kMinFaces))
            return NotAccepted(o, *option, parser.value(*option));
        *faces = static_cast<std::int32_t>(*value);
    }
    for (const auto& [option, bonus] :
         {std::pair{&o.attackerBonus, &request.attackerBonus}, std::pair{&o.defenderBonus, &request.defenderBonus}}) {
        if (!parser.isSet(*option))
            continue;
        request.rulesGiven = true;
        // A bonus given is high or all: none is the bonus left out.
        const QString value = parser.value(*option);
        const auto named = mMain::BonusNamed(value.toStdString());
        if (!named || *named == mMain::DieBonus::None)
            return NotAccepted(o, *option, value);
        *bonus = *named;
    }
    return std::nullopt;
}

// --defender-choice: most or best; --advice is the card of best play.
std::optional<QString> ReadDefenderChoice(const Options& o, const QCommandLineParser& parser, BatchRequest& request)
{
    request.advice = parser.isSet(o.advice);
    request.defenderChoiceGiven = request.advice || parser.isSet(o.defenderChoice);
    if (!parser.isSet(o.defenderChoice)) {
        if (request.advice)
            request.defenderChoice = mMain::DefenderChoice::Best;
        return std::nullopt;
    }
    const QString value = parser.value(o.defenderChoice);
    const auto named = mMain::ChoiceNamed(value.toStdString());
    if (!named)
        return NotAccepted(o, o.defenderChoice, value);
    request.defenderChoice = *named;
    if (request.advice && request.defenderChoice != mMain::DefenderChoice::Best) {
        return Error(CliText::tr("%1 is the defender's best play, and %2 %3 another: give one of them.")
                         .arg(Named(o.advice), Named(o.defenderChoice), value));
    }
    return std::nullopt;
}

// Best play is worked out for every state of the battles asked for: within its limits.
std::optional<QString> CheckBestPlayLimits(const Options& o, const BatchRequest& request)
{
    if (request.defenderChoice != mMain::DefenderChoice::Best)
        return std::nullopt;
    // Named as the user asked for it: --advice implies best play.
    const QString best = request.advice ? Named(o.advice) : Named(o.defenderChoice) + QStringLiteral(" best");
    const std::int32_t attackers = request.attackerArmies ? request.attackerArmies->high : 0;
    std::int64_t defenders = request.defenderArmies->high;
    if (request.Chain()) {
        defenders = 0;
        for (const std::int32_t armies : request.chain)
            defenders += armies;
    }
    if (request.Tree())
        defenders = request.tree->AllDefenders();
    if (attackers > mMain::kMaxBestArmies) {
        return Error(CliText::tr("%1 works out the defender's play for at most %2 attacker armies, not %3.")
                         .arg(best)
                         .arg(mMain::kMaxBestArmies)
                         .arg(attackers));
    }
    if (defenders > mMain::kMaxBestArmies) {
        return Error(CliText::tr("%1 works out the defender's play for at most %2 defender armies in all, not %3.")
                         .arg(best)
                         .arg(mMain::kMaxBestArmies)
                         .arg(defenders));
    }
    if (request.defender.low > mMain::kMaxOutcomePairs) {
        return Error(CliText::tr("%1 lets the defender throw at most %2 dice, not %3.")
                         .arg(best)
                         .arg(mMain::kMaxOutcomePairs)
                         .arg(request.defender.low));
    }
    const std::int32_t highest = std::min(request.attacker.low, request.defender.low);
    if (mMain::AttackPatterns::CountOf(request.attackerFaces, highest) < 0) {
        //: %3 how many of the attacker's dice the defender sees, %4 their faces.
        return Error(CliText::tr("%1 tables the defender's play by the attacker's %3 highest dice, which with %4 "
                                 "faces show more than %2 patterns: fewer faces or dice.")
                         .arg(best)
                         .arg(mMain::kMaxBestPatterns)
                         .arg(highest)
                         .arg(request.attackerFaces));
    }
    return std::nullopt;
}

// Whom ties go to: --ties, or --advantage for ties to the defender; the two together only where
// they agree.
std::optional<QString> ReadTies(const Options& o, const QCommandLineParser& parser, BatchRequest& request)
{
    const bool advantage = parser.isSet(o.advantage);
    request.ties = advantage ? mMain::TieRule::Defender : mMain::TieRule::Nobody;
    request.tiesGiven = advantage || parser.isSet(o.ties);
    if (!parser.isSet(o.ties))
        return std::nullopt;
    const QString value = parser.value(o.ties);
    const auto named = mMain::TieRuleNamed(value.toStdString());
    if (!named)
        return NotAccepted(o, o.ties, value);
    const mMain::TieRule ties = *named;
    if (advantage && ties != mMain::TieRule::Defender) {
        //: %1 --advantage, %2 --ties, %3 the other rule given to it.
        return Error(CliText::tr("%1 gives ties to the defender and %2 %3 does not: give one of them.")
                         .arg(Named(o.advantage), Named(o.ties), value));
    }
    request.ties = ties;
    return std::nullopt;
}

// A share as 0.8 or 80%, as the core reads it for every front end.
std::optional<double> ReadShare(const QString& text)
{
    const mMain::ShareText read = mMain::ReadShare(text.toStdString());
    if (read.problem != mMain::NumberProblem::None)
        return std::nullopt;
    return read.share;
}

// Why a chain's text is not one, as a message names its entry.
QString ChainProblem(const mMain::ChainText& chain)
{
    const int entry = static_cast<int>(chain.entry) + 1;
    switch (chain.problem) {
    case mMain::ChainText::Problem::Empty: return CliText::tr("its entry %1 is empty").arg(entry);
    case mMain::ChainText::Problem::NotANumber: return CliText::tr("its entry %1 is not a whole number").arg(entry);
    case mMain::ChainText::Problem::OutOfRange:
        return CliText::tr("its entry %1 is not from 1 to %2").arg(entry).arg(mMain::kMaxArmies);
    case mMain::ChainText::Problem::TooMany:
        return CliText::tr("it has more than %1 territories").arg(mMain::kMaxTerritories);
    case mMain::ChainText::Problem::TooManyArmies:
        return CliText::tr("it has more than %1 armies in all").arg(mMain::kMaxChainDefenders);
    case mMain::ChainText::Problem::None: break;
    }
    return QString();
}

// Why a tree's text is not one, as a message names the place (from 1).
QString TreeProblem(const mMain::TreeText& tree)
{
    const auto at = static_cast<qlonglong>(tree.position) + 1;
    switch (tree.problem) {
    case mMain::TreeText::Problem::Empty: return CliText::tr("an empty branch at character %1").arg(at);
    case mMain::TreeText::Problem::NotANumber:
        return CliText::tr("a territory at character %1 does not start with its count").arg(at);
    case mMain::TreeText::Problem::OutOfRange:
        return CliText::tr("the count at character %1 is not from 1 to %2").arg(at).arg(mMain::kMaxArmies);
    case mMain::TreeText::Problem::UnknownDefence:
        return CliText::tr("the defence at character %1 is none of dN, h and a").arg(at);
    case mMain::TreeText::Problem::Unbalanced:
        return CliText::tr("the parenthesis at character %1 has no partner").arg(at);
    case mMain::TreeText::Problem::TooMany:
        return CliText::tr("it has more than %1 territories").arg(qlonglong(mMain::kMaxTreeTerritories));
    case mMain::TreeText::Problem::TooManyBranches:
        return CliText::tr("more than %1 territories are attacked from one, at character %2")
            .arg(qlonglong(mMain::kMaxBranches))
            .arg(at);
    case mMain::TreeText::Problem::TooManyArmies:
        return CliText::tr("it has more than %1 armies in all").arg(mMain::kMaxChainDefenders);
    case mMain::TreeText::Problem::Unexpected:
        return CliText::tr("the character %1 has no place there").arg(at);
    case mMain::TreeText::Problem::None: break;
    }
    return QString();
}

// -D: one count, a range, or a chain of territories (a list, or one count with --leave).
std::optional<QString> ReadDefenders(const Options& o, const QCommandLineParser& parser, BatchRequest& request)
{
    const QString text = parser.value(o.defenderArmies);
    QString error;
    const mMain::DefendersText read = mMain::ReadDefenders(text.toStdString());
    if (read.branching) {
        if (read.tree.problem != mMain::TreeText::Problem::None) {
            //: %1 the option, %2 the value, %3 what is wrong with it.
            return Error(CliText::tr("%1 accepts a tree of territories such as 5,3(2+1)+4 or 8d3h, not \"%2\": %3.")
                             .arg(Named(o.defenderArmies), Shortened(text), TreeProblem(read.tree)));
        }
        // A tree of one branch without defences of its own is a chain, and runs as one.
        const mMain::TerritoryTree& tree = read.tree.tree;
        if (tree.IsChain()) {
            for (const mMain::TreeTerritory& territory : tree.territories)
                request.chain.push_back(territory.defenders);
        } else {
            request.tree = tree;
        }
        const std::int32_t first = tree.territories.front().defenders;
        request.defenderArmies = DiceRange{first, first};
    } else if (read.list) {
        const mMain::ChainText& chain = read.chain;
        if (chain.problem != mMain::ChainText::Problem::None) {
            //: %1 the option, %2 what it accepts, %3 the value, %4 what is wrong with it.
            return Error(CliText::tr("%1 accepts %2, not \"%3\": %4.")
                             .arg(Named(o.defenderArmies), Accepts(o, o.defenderArmies), Shortened(text),
                                  ChainProblem(chain)));
        }
        request.chain = chain.territories;
        request.defenderArmies = DiceRange{request.chain.front(), request.chain.front()};
    } else {
        request.defenderArmies = ReadRange(o, o.defenderArmies, text, error, mMain::kMaxArmies);
        if (!request.defenderArmies)
            return error;
        if (parser.isSet(o.leave) && request.defenderArmies->Size() == 1)
            request.chain = {request.defenderArmies->low};
    }
    if (parser.isSet(o.leave)) {
        if (!request.Chain() && !request.Tree()) {
            return Error(CliText::tr("%1 is for a chain of territories, and %2 is a range: give one count or a "
                                     "list such as 5,3,2.")
                             .arg(Named(o.leave), Named(o.defenderArmies)));
        }
        const auto leave = WholeNumber(parser.value(o.leave), mMain::kMaxArmies);
        if (!leave || *leave < 1)
            return NotAccepted(o, o.leave, parser.value(o.leave));
        request.leave = static_cast<std::int32_t>(*leave);
    }
    return std::nullopt;
}

// --goal in place of -A: the share, and that the exact figures it needs exist.
std::optional<QString> ReadGoal(const Options& o, const QCommandLineParser& parser, BatchRequest& request)
{
    if (parser.isSet(o.attackerArmies)) {
        return Error(CliText::tr("%1 takes the place of %2: give one of them.")
                         .arg(Named(o.goal), Named(o.attackerArmies)));
    }
    request.goal = ReadShare(parser.value(o.goal));
    if (!request.goal)
        return NotAccepted(o, o.goal, parser.value(o.goal));
    // A throw has as many pairs as the fewest dice either side throws; the attacker's armies
    // are not bounded, so only the dice and the defender's largest territory bound them.
    const std::int32_t largest =
        request.Chain() ? *std::max_element(request.chain.begin(), request.chain.end()) : request.defenderArmies->high;
    const std::int32_t pairs = std::min({request.attacker.low, request.defender.low, largest});
    if (pairs > mMain::kMaxOutcomePairs) {
        return Error(CliText::tr("%1 needs exact figures, which need at most %2 pairs of dice in a throw; here a "
                                 "throw can have %3.")
                         .arg(Named(o.goal))
                         .arg(mMain::kMaxOutcomePairs)
                         .arg(pairs));
    }
    return std::nullopt;
}

// A tree with branches: within the armies its plan is worked out for, without a stop, and
// against the defender's most dice.
std::optional<QString> CheckTree(const Options& o, const QCommandLineParser& parser, const BatchRequest& request)
{
    if (request.stopAt != 0) {
        return Error(CliText::tr("%1 is for whole battles and chains, not a tree with branches or defences of its "
                                 "own: leave it out.")
                         .arg(Named(o.stopAt)));
    }
    if (request.attackerArmies && request.attackerArmies->high > mMain::kMaxTreeAttackers) {
        return Error(CliText::tr("%1 with a tree takes at most %2 attacker armies, not \"%3\".")
                         .arg(Named(o.attackerArmies))
                         .arg(mMain::kMaxTreeAttackers)
                         .arg(Shortened(parser.value(o.attackerArmies))));
    }
    // The plan is worked out on exact battles, which a throw of too many pairs of dice has none of.
    std::int32_t pairs = 0;
    for (const mMain::TreeTerritory& territory : request.tree->territories) {
        const std::int32_t dice = territory.dice > 0 ? territory.dice : request.defender.low;
        pairs = std::max(pairs, std::min({request.attacker.low, dice, territory.defenders,
                                          request.attackerArmies ? request.attackerArmies->high : dice}));
    }
    if (pairs > mMain::kMaxOutcomePairs) {
        return Error(CliText::tr("A tree's best plan needs exact figures, which need at most %1 pairs of dice in a "
                                 "throw; here a throw can have %2.")
                         .arg(mMain::kMaxOutcomePairs)
                         .arg(pairs));
    }
    if (parser.isSet(o.plot) && request.attackerArmies && request.attackerArmies->Size() > 1) {
        return Error(CliText::tr("%1 draws a tree for one count of attacker armies, not the range \"%2\".")
                         .arg(Named(o.plot), Shortened(parser.value(o.attackerArmies))));
    }
    if (request.advice) {
        return Error(CliText::tr("%1 is the defender's card of a whole battle or chain, not of a tree with branches "
                                 "or defences of its own.")
                         .arg(Named(o.advice)));
    }
    return std::nullopt;
}

// Whole battles: the dice then single counts, the armies of both sides (or the goal), the stop.
std::optional<QString> ReadArmies(const Options& o, const QCommandLineParser& parser, BatchRequest& request)
{
    const QCommandLineOption& armiesOrGoal = parser.isSet(o.goal) ? o.goal : o.attackerArmies;
    for (const auto& [option, range] : {std::pair{&o.attacker, &request.attacker}, std::pair{&o.defender, &request.defender}}) {
        if (range->low != range->high) {
            return Error(CliText::tr("%1 accepts a single dice count from 1 to %2 with %3, not \"%4\".")
                             .arg(Named(*option))
                             .arg(mMain::kMaxDice)
                             .arg(Named(armiesOrGoal), Shortened(parser.value(*option))));
        }
    }
    QString error;
    if (parser.isSet(o.attackerArmies)) {
        request.attackerArmies = ReadRange(o, o.attackerArmies, parser.value(o.attackerArmies), error, mMain::kMaxArmies);
        if (!request.attackerArmies)
            return error;
    }
    if (parser.isSet(o.defenderArmies)) {
        if (auto problem = ReadDefenders(o, parser, request))
            return problem;
    }
    if (request.Chain() && request.attackerArmies && request.attackerArmies->Size() > 1) {
        return Error(CliText::tr("%1 is a chain of territories, which takes one count for %2, not the range \"%3\".")
                         .arg(Named(o.defenderArmies), Named(o.attackerArmies),
                              Shortened(parser.value(o.attackerArmies))));
    }
    if (parser.isSet(o.goal)) {
        if (auto problem = ReadGoal(o, parser, request))
            return problem;
    }
    if (parser.isSet(o.stopAt)) {
        const std::int32_t below = request.attackerArmies ? request.attackerArmies->low : mMain::kMaxArmies;
        const auto stop = WholeNumber(parser.value(o.stopAt), static_cast<std::uint64_t>(below - 1));
        if (!stop) {
            return Error(CliText::tr("%1 accepts a whole number from 0 to %2, below the attacker's armies "
                                     "(%3), not \"%4\".")
                             .arg(Named(o.stopAt))
                             .arg(below - 1)
                             .arg(below)
                             .arg(Shortened(parser.value(o.stopAt))));
        }
        request.stopAt = static_cast<std::int32_t>(*stop);
    }
    return request.Tree() ? CheckTree(o, parser, request) : std::nullopt;
}

}  // namespace

std::optional<QString> ReadBattle(const Options& o, const QCommandLineParser& parser, BatchRequest& request)
{
    const bool window = parser.isSet(o.window);
    if (auto error = ReadDice(o, parser, request, window))
        return error;
    if (auto error = ReadTies(o, parser, request))
        return error;
    if (auto error = ReadRules(o, parser, request))
        return error;
    if (auto error = ReadDefenderChoice(o, parser, request))
        return error;
    if (request.advice && window)
        return CheckAdvice(o, parser, request);

    // Whole battles: both sides' armies (or the goal in place of the attacker's) or neither.
    const bool attackerSide = parser.isSet(o.attackerArmies) || parser.isSet(o.goal);
    const bool defenderSide = parser.isSet(o.defenderArmies);
    if (attackerSide != defenderSide && !window) {
        const QCommandLineOption& given =
            defenderSide ? o.defenderArmies : (parser.isSet(o.goal) ? o.goal : o.attackerArmies);
        const QCommandLineOption& missing = defenderSide ? o.attackerArmies : o.defenderArmies;
        //: %1 the option given, %2 the one missing, %3 what that accepts.
        return Error(CliText::tr("%1 needs %2 too: %3.").arg(Named(given), Named(missing), Accepts(o, missing)));
    }
    if (attackerSide || defenderSide) {
        if (auto error = ReadArmies(o, parser, request))
            return error;
        if (auto error = CheckAdvice(o, parser, request))
            return error;
        return window ? std::nullopt : CheckBestPlayLimits(o, request);
    }
    if (request.advice) {
        return Error(CliText::tr("%1 is the defender's card of a whole battle or chain, which a single throw is "
                                 "not: give %2 and %3 too.")
                         .arg(Named(o.advice), Named(o.attackerArmies), Named(o.defenderArmies)));
    }
    if (request.defenderChoice == mMain::DefenderChoice::Best && !window) {
        return Error(CliText::tr("%1 best is for whole battles and chains, which a single throw is not: give %2 "
                                 "and %3 too.")
                         .arg(Named(o.defenderChoice), Named(o.attackerArmies), Named(o.defenderArmies)));
    }
    for (const QCommandLineOption* option : {&o.stopAt, &o.leave}) {
        if (parser.isSet(*option)) {
            return Error(CliText::tr("%1 is for whole battles: give %2 and %3 too.")
                             .arg(Named(*option), Named(o.attackerArmies), Named(o.defenderArmies)));
        }
    }
    return std::nullopt;
}

}  // namespace velmoran::cli
