#include "luck_run.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <future>
#include <variant>

#include <QLocale>

#include "battle_odds.h"
#include "chain_odds.h"
#include "cli_text.h"
#include "command_options.h"
#include "console.h"
#include "exit_codes.h"
#include "luck_formats.h"
#include "luck_record.h"
#include "text_format.h"

namespace velmoran::cli {

namespace {

using Ends = std::variant<std::vector<mMain::BattleEnd>, std::vector<mMain::ChainEnd>>;

// The ends of the battle, or of the chain of more than one territory; nothing beyond the
// pairs of dice exact figures take.
std::optional<Ends> ExactEnds(const mMain::ChainSettings& settings, const mMain::ExactWork& work)
{
    if (settings.defenderArmies.size() == 1) {
        if (auto battle = mMain::ExactWholeBattle(settings.FirstBattle(), work))
            return Ends{std::move(battle->ends)};
    } else if (auto chain = mMain::ExactChainOdds(settings, work)) {
        return Ends{std::move(chain->ends)};
    }
    return std::nullopt;
}

// The end given found among the ends: its luck, or the one line that says why not.
std::variant<LuckRecord, QString> Find(const BatchRequest& request, const mMain::ChainSettings& settings,
                                       const Ends& ends)
{
    const EndedAt& at = *request.ended;
    LuckRecord record{settings, request.Chain(), {1, 1, at.attackerLeft, at.defenderLeft}, {}};
    const QString given = QStringLiteral("%1:%2").arg(at.attackerLeft).arg(at.defenderLeft);
    std::optional<mMain::EndLuck> luck;
    if (const auto* battle = std::get_if<std::vector<mMain::BattleEnd>>(&ends)) {
        luck = mMain::BattleEndLuck(*battle, at.attackerLeft, at.defenderLeft);
    } else {
        const auto& chain = std::get<std::vector<mMain::ChainEnd>>(ends);
        record.end.of = std::int32_t(settings.defenderArmies.size());
        std::vector<std::int32_t> taken{at.territories.value_or(0)};
        if (!at.territories)
            taken = mMain::ChainEndTerritories(chain, at.attackerLeft, at.defenderLeft);
        if (taken.size() > 1) {
            return Error(CliText::tr("%1 %2 is an end after %3 territories taken and after %4: say which, as %2:%3.")
                             .arg(QStringLiteral("--ended"), given)
                             .arg(taken.front())
                             .arg(taken[1]));
        }
        if (!taken.empty()) {
            record.end.territories = taken.front();
            luck = mMain::ChainEndLuck(chain, taken.front(), at.attackerLeft, at.defenderLeft);
        }
    }
    if (!luck) {
        const QString end = at.territories ? QStringLiteral("%1:%2").arg(given).arg(*at.territories) : given;
        const QString why =
            record.end.of == 1 ? CliText::tr("%1 %2: the battle cannot end so (armies left: attacker %3, defender %4).")
            : at.territories
                ? CliText::tr("%1 %2: the chain cannot end so (territories taken: %5; armies left: attacker %3, "
                              "defender %4).")
                : CliText::tr("%1 %2: the chain cannot end so (armies left: attacker %3, defender %4).");
        QString said = why.arg(QStringLiteral("--ended"), end).arg(at.attackerLeft).arg(at.defenderLeft);
        if (record.end.of > 1 && at.territories)
            said = said.arg(*at.territories);
        return Error(said);
    }
    record.luck = *luck;
    return record;
}

QString Written(const BatchRequest& request, const LuckRecord& record)
{
    switch (request.format) {
    case OutputFormat::Csv: return LuckCsvHeader() + LuckCsvRow(record);
    case OutputFormat::Json: return LuckJsonLine(record);
    case OutputFormat::Text: break;
    }
    const TextFormat text(QLocale::system());
    return text.LuckHead(request) + text.LuckBody(record);
}

}  // namespace

int RunLuck(const BatchRequest& request, RunOutput& output, const Interruption& interruption)
{
    const mMain::ChainSettings settings = request.ChainSettings();
    std::atomic<bool> stop{false};
    std::atomic<double> done{0};
    std::future<std::optional<Ends>> ends = std::async(std::launch::async, [&settings, &stop, &done] {
        return ExactEnds(settings, {&stop, &done});
    });
    while (ends.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        if (interruption.Requested())
            stop.store(true, std::memory_order_relaxed);
        output.ShowProgress(done.load(std::memory_order_relaxed), 0, 1);
    }
    output.ClearProgress();
    std::optional<Ends> found;
    try {
        found = ends.get();
    } catch (const mMain::WorkStopped&) {
        return interruption.ExitCode();
    } catch (const std::exception& error) {
        ToStandardError(CliText::tr("velmoran: the run failed: %1").arg(QString::fromStdString(error.what())));
        return kExitFailure;
    }
    if (!found) {
        ToStandardError(Error(CliText::tr("%1 needs the exact figures, which take at most %2 pairs of dice in a throw.")
                                  .arg(QStringLiteral("--ended"))
                                  .arg(mMain::kMaxOutcomePairs)));
        return kExitBadArguments;
    }
    const auto record = Find(request, settings, *found);
    if (const auto* refused = std::get_if<QString>(&record)) {
        ToStandardError(*refused);
        return kExitBadArguments;
    }
    output.Write(Written(request, std::get<LuckRecord>(record)));
    if (output.Ended())
        return *output.Ended();
    return kExitDone;
}

}  // namespace velmoran::cli
