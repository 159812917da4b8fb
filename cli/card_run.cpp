/*
 * Works out a defender card on a background task while the calling thread polls it every 50 ms,
 * turning an interruption into the task's stop flag and showing its progress. Once the card is
 * ready, the record is written, added to the pictures when plotting is on, and a picture is drawn;
 * the exit code tells how the run ended.
 */
#include "card_run.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <future>

#include "card_record.h"
#include "cli_text.h"
#include "console.h"
#include "defender_card.h"
#include "exit_codes.h"
#include "picture_step.h"

namespace velmoran::cli {

int RunCard(const BatchRequest& request, const RecordWriter& writer, RunOutput& output, PictureSink* pictures,
            const Interruption& interruption)
{
    // pictures is used only when plot is set.
    if (request.plot)
        pictures->Begin(request, 0);
    output.Write(writer.Head());
    records::CardRecord record;
    record.settings = request.ChainSettings();
    record.chain = request.Chain();
    std::atomic<bool> stop{false};
    std::atomic<double> done{0};
    // The task reads record.settings by reference; record is not changed until card.get() returns.
    std::future<mMain::DefenderCard> card = std::async(std::launch::async, [&record, &stop, &done] {
        return mMain::CardOf(record.settings, {&stop, &done});
    });
    while (card.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        if (interruption.Requested())
            stop.store(true, std::memory_order_relaxed);
        output.ShowProgress(done.load(std::memory_order_relaxed), 0, 1);
    }
    output.ClearProgress();
    try {
        record.card = card.get();
    } catch (const mMain::WorkStopped&) {
        record.partial = true;
    } catch (const std::exception& error) {
        ToStandardError(CliText::tr("velmoran: the run failed: %1").arg(QString::fromStdString(error.what())));
        // Any other failure ends the run with nothing written after the head.
        return kExitFailure;
    }
    output.Write(writer.Battle(record));
    if (output.Ended())
        return *output.Ended();
    if (request.plot)
        pictures->Add(records::SweepRecord{record});
    if (const auto failed = DrawPicture(request, pictures, record.partial, interruption))
        return *failed;
    // An interruption that came after the card was finished still sets the exit code.
    return interruption.Requested() ? interruption.ExitCode() : kExitDone;
}

}  // namespace velmoran::cli
