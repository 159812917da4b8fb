#include "rules_text.h"

namespace velmoran {

namespace {

QString TiesInWords(mMain::TieRule ties)
{
    switch (ties) {
    case mMain::TieRule::Defender: return RulesText::tr("a tie costs the attacker (the defender's advantage)");
    case mMain::TieRule::Attacker: return RulesText::tr("a tie costs the defender (ties go to the attacker)");
    case mMain::TieRule::Nobody: break;
    }
    return RulesText::tr("a tie costs nobody");
}

QString SideInWords(std::int32_t faces, mMain::DieBonus bonus, const QLocale& locale)
{
    //: A side's dice by their faces: d8 is an eight-sided die.
    const QString die = RulesText::tr("d%1").arg(locale.toString(faces));
    switch (bonus) {
    //: A side's dice, and 1 added to its highest die.
    case mMain::DieBonus::High: return RulesText::tr("%1, +1 on the highest").arg(die);
    //: A side's dice, and 1 added to each of them.
    case mMain::DieBonus::All: return RulesText::tr("%1, +1 on every die").arg(die);
    case mMain::DieBonus::None: break;
    }
    return die;
}

}  // namespace

RulesWords RulesInWords(const mMain::RunSettings& rules, const QLocale& locale)
{
    RulesWords words;
    words.ties = TiesInWords(rules.ties);
    if (!rules.PlainDice()) {
        //: Each side's dice, as "attacker d8, +1 on the highest; defender d6" (no full stop).
        words.sides = RulesText::tr("attacker %1; defender %2")
                          .arg(SideInWords(rules.attackerFaces, rules.attackerBonus, locale),
                               SideInWords(rules.defenderFaces, rules.defenderBonus, locale));
        //: The dice's rules, as "Rules: attacker d8, +1 on the highest; defender d6" (no full stop).
        words.line = RulesText::tr("Rules: %1").arg(words.sides);
    }
    if (rules.defenderChoice == mMain::DefenderChoice::Best) {
        words.choice = RulesText::tr("The defender throws its best number of dice, having seen the attacker's");
        //: In a list of the rules, such as a picture's subtitle (no full stop).
        words.choiceShort = RulesText::tr("the defender's best play");
    }
    return words;
}

}  // namespace velmoran
