#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include "run_settings.h"

namespace velmoran {

// The dice's rules in words, as every front end shows them.
struct RulesWords {
    // Whom a tie costs: "a tie costs nobody", "a tie costs the attacker (the defender's
    // advantage)" or "a tie costs the defender (ties go to the attacker)". No full stop.
    QString ties;
    // Each side's faces and bonus, "attacker d8, +1 on the highest; defender d6", for a list of
    // settings; empty for six-sided dice without a bonus, whose text says nothing of them.
    QString sides;
    // The same as a line of its own: "Rules: attacker d8, +1 on the highest; defender d6" (no
    // full stop); empty likewise.
    QString line;
    // The defender's best play, a line of its own: "The defender throws its best number of dice,
    // having seen the attacker's" (no full stop); empty where it throws its most dice.
    QString choice;
    // The same for a list such as a picture's subtitle: "the defender's best play".
    QString choiceShort;
};

// The one text of the rules: the front ends only place its parts, on lines of their own or in
// a list. Numbers as `locale` writes them.
RulesWords RulesInWords(const mMain::RunSettings& rules, const QLocale& locale);

// Every text here is translated in this one context.
class RulesText {
    Q_DECLARE_TR_FUNCTIONS(velmoran::rules)
};

}  // namespace velmoran
