#pragma once

// The phrases the pictures' titles share.

#include <cstdint>

#include <QString>

#include "picture_data.h"

namespace velmoran::plots {

QString Number(std::int64_t value);
// The ties, then the faces and bonuses where they are not six-sided dice without a bonus, then
// the defender's best play where it is the rule (rules_text.h).
QString Ties(const DiceSetup& dice);
// How the figures came about, for the line under a title: perBattle holds %1 for the runs.
QString Runs(const RunSetup& run, const QString& perBattle);
QString Titled(const QString& title, bool partial);
// A share in percent with so many decimals: "72.4 %", and "> 99.9 %" or "< 0.1 %" for a share
// that would round to all or none without being it.
QString Percent(double share, int decimals);
// "At most 3 against 2 dice; a tie costs nobody": the dice of whole battles.
QString DiceLimits(const DiceSetup& dice);

}  // namespace velmoran::plots
