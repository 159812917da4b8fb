/*
 * Runs one command-line batch. It picks a seed, then sends the request to the tree run, to the
 * defender's card, or to the battle sweep. For --goal, the goal run first finds the attacker's
 * armies, and the sweep then runs with that single count. A polling loop takes the sweep's records
 * in order, prints each through a writer chosen by the format, passes it to the picture, and shows
 * progress in between. One Interruption is shared by every step: it stops the sweep and its exit
 * code replaces success.
 */
#include "batch_run.h"

#include <chrono>
#include <memory>
#include <random>
#include <variant>

#include "battle_sweep.h"
#include "card_run.h"
#include "cli_text.h"
#include "console.h"
#include "csv_records.h"
#include "exit_codes.h"
#include "goal_run.h"
#include "interruption.h"
#include "json_records.h"
#include "picture_step.h"
#include "run_output.h"
#include "text_records.h"
#include "tree_batch.h"

namespace velmoran::cli {

namespace {

std::uint64_t RandomSeed()
{
    std::random_device device;
    // The first draw is shifted into the high 32 bits and XORed with the second, so one 64-bit
    // seed comes from two draws of the device.
    return (std::uint64_t{device()} << 32) ^ std::uint64_t{device()};
}

std::unique_ptr<RecordWriter> WriterFor(const BatchRequest& request, std::uint64_t seed)
{
    switch (request.format) {
    case OutputFormat::Text: return std::make_unique<TextRecords>(request, seed);
    case OutputFormat::Csv: return std::make_unique<CsvRecords>(request);
    case OutputFormat::Json: return std::make_unique<JsonRecords>();
    }
    // Reached only if the format holds a value outside the three enumerators.
    return std::make_unique<JsonRecords>();
}

// The picture keeps what it shows of each battle as it comes; the run only whether all came whole.
struct Drawn {
    std::int64_t battles = 0;
    bool anyPartial = false;
};

// Each battle printed and drawn as soon as it is out, in order, until the last or a signal.
Drawn TakeBattles(BattleSweep& sweep, const BatchRequest& request, const std::optional<records::GoalFigures>& goal,
                  const RecordWriter& writer, RunOutput& output, PictureSink* pictures,
                  const Interruption& interruption)
{
    Drawn drawn;
    while (!output.Ended()) {
        if (interruption.Requested())
            sweep.Stop();
        // Waits at most 50 ms, so a signal is seen and progress is redrawn at least that often
        // even while no battle finishes.
        BattleSweep::Next next = sweep.WaitForNext(std::chrono::milliseconds(50));
        if (!next.records.empty())
            output.ClearProgress();
        for (const auto& held : next.records) {
            records::SweepRecord& record = *held;
            if (goal)
                std::visit([&](auto& r) {
                    // Only record kinds that have a goal member are given the goal's figures.
                    if constexpr (requires { r.goal = goal; })
                        r.goal = goal;
                }, record);
            output.Add(writer.Battle(record));
            if (request.plot) {
                pictures->Add(record);
                ++drawn.battles;
                // Once any drawn battle was partial, this stays true.
                drawn.anyPartial =
                    drawn.anyPartial || std::visit([](const auto& battle) { return battle.partial; }, record);
            }
        }
        output.Flush();
        if (next.finished)
            break;
        output.ShowProgress(sweep.ShareDone(), sweep.BattlesDone(), sweep.Battles());
    }
    // Stopped again here, since the loop can also end because the output ended rather than because
    // the sweep finished.
    sweep.Stop();
    output.ClearProgress();
    return drawn;
}

// The battles (with --goal, with the armies it found), printed and drawn as each is done.
int RunBattles(const BatchRequest& request, std::uint64_t seed, const std::optional<records::GoalFigures>& goal,
               RunOutput& output, PictureSink* pictures, const Interruption& interruption)
{
    if (request.plot)
        pictures->Begin(request, seed);
    const std::unique_ptr<RecordWriter> writer = WriterFor(request, seed);
    if (goal)
        output.Write(writer->GoalLine(*goal));
    BattleSweep sweep(request, seed);
    output.Write(writer->Head());
    const Drawn drawn = TakeBattles(sweep, request, goal, *writer, output, pictures, interruption);
    // An output that ended early returns its own code before any failure or picture is considered.
    if (output.Ended())
        return *output.Ended();
    if (const auto failure = sweep.Failure()) {
        ToStandardError(CliText::tr("velmoran: the run failed: %1").arg(QString::fromStdString(*failure)));
        return kExitFailure;
    }
    // The picture is marked partial if a signal came, if fewer battles were drawn than asked for
    // (3 of 4, say), or if any battle was cut short.
    const bool partial = interruption.Requested() || drawn.battles < request.Battles() || drawn.anyPartial;
    if (const auto failed = DrawPicture(request, pictures, partial, interruption))
        return *failed;
    return interruption.Requested() ? interruption.ExitCode() : kExitDone;
}

}  // namespace

int RunBatch(const BatchRequest& given, PictureSink* pictures)
{
    if (const auto refused = CheckPicture(given, pictures))
        return *refused;
    const std::uint64_t seed = given.seed.value_or(RandomSeed());
    const Interruption interruption;
    RunOutput output(given.quiet);
    if (given.Tree())
        return RunTree(given, seed, output, pictures, interruption);
    if (given.advice)
        return RunCard(given, *WriterFor(given, seed), output, pictures, interruption);
    // A copy, so that with --goal the attacker's armies can be fixed to the count found. An answer
    // of 7 becomes DiceRange{7, 7}, and Battles() is then 1 times the defender counts.
    BatchRequest request = given;  // with --goal, the armies it needs once they are known
    std::optional<records::GoalFigures> goal;
    if (given.goal) {
        const GoalOutcome found = RunGoal(given, seed, *WriterFor(given, seed), output, pictures, interruption);
        if (found.exitCode)
            return *found.exitCode;
        goal = found.answer;
        request.attackerArmies = DiceRange{*goal->armies, *goal->armies};
    }
    return RunBattles(request, seed, goal, output, pictures, interruption);
}

}  // namespace velmoran::cli
