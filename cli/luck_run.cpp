/*
 * Answers --ended. The exact ends of the battle or chain are worked out on an async task while the
 * calling thread polls every 50 ms for signals and progress. FindLuck then picks the record for
 * the end given, Refusal explains in one line why none fits, and Written prints a record in the
 * chosen format.
 */
#include "luck_run.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <future>

#include <QLocale>

#include "cli_text.h"
#include "command_options.h"
#include "console.h"
#include "exit_codes.h"
#include "luck_formats.h"
#include "luck_record.h"
#include "text_format.h"

namespace velmoran::cli {

namespace {

using records::EndedAt;
using records::LuckEnds;
using records::LuckFound;
using records::LuckRecord;

// Why the end given has no record, in one line.
QString Refusal(const BatchRequest& request, const LuckFound& found)
{
    const EndedAt& at = *request.ended;
    const QString given = QStringLiteral("%1:%2").arg(at.attackerLeft).arg(at.defenderLeft);
    // Several territory counts fit, so the end is ambiguous and the first two are named: given 3:0
    // fitting after 2 and 4, the text ends "say which, as 3:0:2."
    if (found.fits.size() > 1) {
        return Error(CliText::tr("%1 %2 is an end after %3 territories taken and after %4: say which, as %2:%3.")
                         .arg(QStringLiteral("--ended"), given)
                         .arg(found.fits[0])
                         .arg(found.fits[1]));
    }
    const bool chain = request.ChainSettings().defenderArmies.size() > 1;
    const QString end = at.territories ? QStringLiteral("%1:%2").arg(given).arg(*at.territories) : given;
    const QString why =
        !chain ? CliText::tr("%1 %2: the battle cannot end so (armies left: attacker %3, defender %4).")
        : at.territories
            ? CliText::tr("%1 %2: the chain cannot end so (territories taken: %5; armies left: attacker %3, "
                          "defender %4).")
            : CliText::tr("%1 %2: the chain cannot end so (armies left: attacker %3, defender %4).");
    // arg fills the lowest numbers left, so for a chain with territories %5 is still open here and
    // is filled next.
    QString said = why.arg(QStringLiteral("--ended"), end).arg(at.attackerLeft).arg(at.defenderLeft);
    if (chain && at.territories)
        said = said.arg(*at.territories);
    return Error(said);
}

QString Written(const BatchRequest& request, const LuckRecord& record)
{
    switch (request.format) {
    // One record is written per run, so CSV always carries its header.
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
    // The task holds these locals by reference; the loop returns only once the task is ready, so
    // they outlive it.
    std::atomic<bool> stop{false};
    std::atomic<double> done{0};
    std::future<std::optional<LuckEnds>> ends = std::async(std::launch::async, [&settings, &stop, &done] {
        return records::ExactEndsOf(settings, {&stop, &done});
    });
    // A signal only sets stop, which the task looks at while it works; the wait then ends once it
    // gives up.
    while (ends.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        if (interruption.Requested())
            stop.store(true, std::memory_order_relaxed);
        output.ShowProgress(done.load(std::memory_order_relaxed), 0, 1);
    }
    output.ClearProgress();
    std::optional<LuckEnds> found;
    try {
        // get rethrows what the task threw; WorkStopped means the stop set above after a signal.
        found = ends.get();
    } catch (const mMain::WorkStopped&) {
        return interruption.ExitCode();
    } catch (const std::exception& error) {
        ToStandardError(CliText::tr("velmoran: the run failed: %1").arg(QString::fromStdString(error.what())));
        return kExitFailure;
    }
    // No ends came back, which the message puts down to more dice in a throw than exact figures
    // allow.
    if (!found) {
        ToStandardError(Error(CliText::tr("%1 needs the exact figures, which take at most %2 pairs of dice in a throw.")
                                  .arg(QStringLiteral("--ended"))
                                  .arg(mMain::kMaxOutcomePairs)));
        return kExitBadArguments;
    }
    const LuckFound luck = records::FindLuck(settings, request.Chain(), *found, *request.ended);
    if (!luck.record) {
        ToStandardError(Refusal(request, luck));
        return kExitBadArguments;
    }
    output.Write(Written(request, *luck.record));
    // An ended output's own code replaces the run's done code.
    if (output.Ended())
        return *output.Ended();
    return kExitDone;
}

}  // namespace velmoran::cli
