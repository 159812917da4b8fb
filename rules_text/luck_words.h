#pragma once

#include <cstdint>

#include <QLocale>
#include <QString>

namespace velmoran {

// How lucky an end was, in words, as every front end says it: "0.33 % of battles go this badly
// or worse." and "100 % of battles go this well or better." (of attacks, for a chain).
struct LuckWords {
    QString end;  // "Armies left: attacker 0, defender 1." (with the territories taken, for a chain)
    QString worse;
    QString better;
};

// An end: the territories taken of a chain of `of` (1 of 1 for a single battle) and each side's
// armies left.
struct EndNamed {
    std::int32_t territories = 1;
    std::int32_t of = 1;
    std::int32_t attackerLeft = 0;
    std::int32_t defenderLeft = 0;
};

// From the chances of an end at most and at least as good for the attacker; numbers as
// `locale` writes them.
LuckWords LuckInWords(const EndNamed& end, double atMostAsGood, double atLeastAsGood, const QLocale& locale);

// A chance in per cent with two decimals, or as many more as it takes not to read as 0 % or
// 100 % when it is neither: "0.33 %", "0.0012 %", "99.9991 %".
QString LuckPercent(double share, const QLocale& locale);

}  // namespace velmoran
