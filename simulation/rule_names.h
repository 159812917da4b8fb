#pragma once

// The rules as every record and request names them, for the command line and the page alike.

#include <optional>
#include <string_view>

#include "run_settings.h"

namespace mMain {

// Whom ties go to: nobody, defender or attacker.
constexpr const char* NameOf(TieRule ties)
{
    switch (ties) {
    case TieRule::Defender: return "defender";
    case TieRule::Attacker: return "attacker";
    case TieRule::Nobody: break;
    }
    return "nobody";
}

// A bonus: none, high or all.
constexpr const char* NameOf(DieBonus bonus)
{
    switch (bonus) {
    case DieBonus::High: return "high";
    case DieBonus::All: return "all";
    case DieBonus::None: break;
    }
    return "none";
}

// The defender's choice: most or best.
constexpr const char* NameOf(DefenderChoice choice) { return choice == DefenderChoice::Best ? "best" : "most"; }

// The rule a name stands for; nothing for a name no rule has.
constexpr std::optional<TieRule> TieRuleNamed(std::string_view name)
{
    for (const TieRule rule : {TieRule::Nobody, TieRule::Defender, TieRule::Attacker})
        if (name == NameOf(rule))
            return rule;
    return std::nullopt;
}
constexpr std::optional<DieBonus> BonusNamed(std::string_view name)
{
    for (const DieBonus bonus : {DieBonus::None, DieBonus::High, DieBonus::All})
        if (name == NameOf(bonus))
            return bonus;
    return std::nullopt;
}
constexpr std::optional<DefenderChoice> ChoiceNamed(std::string_view name)
{
    for (const DefenderChoice choice : {DefenderChoice::Most, DefenderChoice::Best})
        if (name == NameOf(choice))
            return choice;
    return std::nullopt;
}

}  // namespace mMain
