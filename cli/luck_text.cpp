// How lucky an end was, in the format for people.

#include "cli_text.h"
#include "luck_record.h"
#include "luck_words.h"
#include "text_format.h"

namespace velmoran::cli {

// Without a chain the one battle's defender armies are the first entry of defenderArmies; a chain
// states its length as the size of that list, then each territory's defenders, the battle's rules
// and the leave line.
QString TextFormat::LuckHead(const BatchRequest& request) const
{
    const mMain::ChainSettings settings = request.ChainSettings();
    if (!request.Chain()) {
        return CliText::tr("How lucky an end was: attacker armies %1 against defender armies %2.\n%3\n")
            .arg(Count(settings.attackerArmies), Count(settings.defenderArmies.front()), WholeBattleWhat(request));
    }
    return CliText::tr("How lucky an end was, for a chain of %1 territories:\nattacker armies %2 against defender "
                       "armies %3.\n%4%5\n\n")
        .arg(Count(std::int64_t(settings.defenderArmies.size())), Count(settings.attackerArmies),
             ChainDefenders(request), WholeBattleWhat(request), LeaveLine(request));
}

QString TextFormat::LuckBody(const records::LuckRecord& r) const
{
    // The end is named by the territories reached out of the chain's length and the armies each
    // side has left; the chances of an end at most and at least as good give the lines on worse
    // and better ends.
    const EndNamed end{r.territories, std::int32_t(r.settings.defenderArmies.size()), r.attackerLeft, r.defenderLeft};
    const LuckWords words = LuckInWords(end, r.luck.atMostAsGood, r.luck.atLeastAsGood, locale_);
    return CliText::tr("%1\nThe chance of this end: %2.\n%3\n%4\n")
        .arg(words.end, LuckPercent(r.luck.probability, locale_), words.worse, words.better);
}

}  // namespace velmoran::cli
