/*
 * Checks a chain's settings and reads a chain from text. CheckChain checks each part in turn and
 * throws on the first one out of range. ReadChain parses a comma-separated list of defender armies
 * one entry at a time. It stops at the first problem, records the problem and the entry it lies
 * in, and returns no territories in that case.
 */
#include "chain_settings.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace mMain {

std::int64_t ChainSettings::AllDefenders() const
{
    std::int64_t all = 0;
    for (const std::int32_t armies : defenderArmies)
        all += armies;
    return all;
}

void CheckChain(const ChainSettings& settings)
{
    CheckDice(settings.dice);
    CheckArmies("Attacker", settings.attackerArmies);
    // An empty chain is rejected here, before anything reads front().
    if (settings.defenderArmies.empty() || settings.defenderArmies.size() > kMaxTerritories)
        throw std::invalid_argument("A chain must have 1 to " + std::to_string(kMaxTerritories) + " territories, not " +
                                    std::to_string(settings.defenderArmies.size()));
    for (const std::int32_t armies : settings.defenderArmies)
        CheckArmies("Defender", armies);
    // The total is checked only after each territory's own range has passed.
    if (settings.AllDefenders() > kMaxChainDefenders)
        throw std::invalid_argument("A chain must have at most " + std::to_string(kMaxChainDefenders) +
                                    " defender armies in all, not " + std::to_string(settings.AllDefenders()));
    if (settings.leave < 1 || settings.leave > kMaxArmies)
        throw std::invalid_argument("The armies left in a territory taken must be from 1 to " +
                                    std::to_string(kMaxArmies) + ", not " + std::to_string(settings.leave));
    // The stop is checked last, because its range depends on the attacker's armies.
    CheckStop(settings.stopAt, settings.attackerArmies);
}

namespace {

// Only spaces and tabs are trimmed, so other whitespace makes an entry NotANumber.
std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

ChainText ReadChain(std::string_view text)
{
    ChainText chain;
    std::int64_t all = 0;
    std::size_t entry = 0;
    for (;;) {
        // With no comma left, substr takes the rest of the text as the last entry.
        const std::size_t comma = text.find(',');
        const std::string_view part = Trimmed(text.substr(0, comma));
        chain.entry = entry;
        // Checked before the entry is read: 1000 entries pass, and a 1001st reports TooMany at
        // entry 1000.
        if (chain.territories.size() == kMaxTerritories) {
            chain.problem = ChainText::Problem::TooMany;
            break;
        }
        if (part.empty()) {
            chain.problem = ChainText::Problem::Empty;
            break;
        }
        // This break leaves only the character loop; the check that follows leaves the entry loop.
        for (const char c : part)
            if (c < '0' || c > '9') {
                chain.problem = ChainText::Problem::NotANumber;
                break;
            }
        if (chain.problem != ChainText::Problem::None)
            break;
        // Digits only: a value too large for 64 bits is out of range all the same.
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // value < 1 rejects "0" and "00" alike; digits that overflow 64 bits fail with an error
        // and count as OutOfRange.
        if (error != std::errc() || end != part.data() + part.size() || value < 1 ||
            value > static_cast<std::uint64_t>(kMaxArmies)) {
            chain.problem = ChainText::Problem::OutOfRange;
            break;
        }
        all += static_cast<std::int64_t>(value);
        // The running total is checked after every entry, so the entry that crosses
        // kMaxChainDefenders is the one reported.
        if (all > kMaxChainDefenders) {
            chain.problem = ChainText::Problem::TooManyArmies;
            break;
        }
        chain.territories.push_back(static_cast<std::int32_t>(value));
        if (comma == std::string_view::npos)
            break;
        // A trailing comma leaves empty text, which the next pass reports as Empty: "5," fails at
        // entry 1.
        text.remove_prefix(comma + 1);
        ++entry;
    }
    // On a problem no partial chain is returned; on success entry goes back to 0.
    if (chain.problem != ChainText::Problem::None)
        chain.territories.clear();
    else
        chain.entry = 0;
    return chain;
}

}  // namespace mMain
