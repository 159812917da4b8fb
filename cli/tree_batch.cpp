/*
 * Runs the tree mode: exact work runs on a thread of its own under Watched, which polls every 50
 * ms for Ctrl+C, raises the work's stop flag and shows the share done. RunTree hands a range of
 * attacker counts to Sweep; otherwise it may first find the fewest armies for a goal, then
 * computes the exact figures and fights simulated attacks along the exact plan. The result is one
 * TreeRecord, written as text, CSV or JSON and drawn if a picture is asked for. Ctrl+C during a
 * sweep or a goal search ends with the interruption's exit code, but during the main exact work it
 * leaves a partial record that is still printed.
 */
#include "tree_batch.h"

#include <atomic>
#include <chrono>
#include <future>

#include <QLocale>

#include "cli_text.h"
#include "console.h"
#include "exit_codes.h"
#include "tree_formats.h"
#include "tree_text.h"

namespace velmoran::cli {

namespace {

// Exact work on a thread of its own while this one watches for Ctrl+C and shows how far it came.
class Watched {
public:
    // Only references are kept: the output and the interruption must outlive this object.
    Watched(RunOutput& output, const Interruption& interruption) : output_(output), interruption_(interruption) {}

    // The work gets pointers to the stop flag it is to heed and to the share done that Run shows;
    // both live as long as this object.
    mMain::ExactWork Work() { return {&stop_, &done_}; }
    bool Stopped() const { return stop_.load(); }

    template <typename Task>
    auto Run(Task task)
    {
        // std::launch::async forces a new thread, so this thread is free to poll; result.get()
        // below rethrows what the task threw, such as WorkStopped, which is why callers wrap Run
        // in try.
        auto result = std::async(std::launch::async, task);
        while (result.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
            if (interruption_.Requested())
                stop_.store(true);
            // Exact work has no count of attacks, so the counts are shown as 0 of 1 beside the
            // share.
            output_.ShowProgress(done_.load(), 0, 1);
        }
        // Cleared before get(), so a rethrown exception leaves no progress line behind.
        output_.ClearProgress();
        return result.get();
    }

private:
    RunOutput& output_;
    const Interruption& interruption_;
    std::atomic<bool> stop_{false};
    std::atomic<double> done_{0};
};

// One exact call gives the win chance for every count from low to high; wins[k] belongs to low +
// k, so -A 3-6 gives four rows, for 3, 4, 5 and 6.
int Sweep(const BatchRequest& request, const mMain::TreeSettings& settings, RunOutput& output, Watched& watched,
          const Interruption& interruption)
{
    const DiceRange armies = *request.attackerArmies;
    std::vector<double> wins;
    try {
        wins = watched.Run([&] { return mMain::TreeWinsByArmies(settings, armies.low, armies.high, watched.Work()); });
    } catch (const mMain::WorkStopped&) {
        // A stopped sweep prints nothing at all.
        return interruption.ExitCode();
    }
    const TreeTextFormat text(QLocale::system());
    // JSON gets no head: each row is a line of its own.
    if (request.format == OutputFormat::Text)
        output.Add(text.SweepHead(settings));
    else if (request.format == OutputFormat::Csv)
        output.Add(TreeSweepCsvHeader());
    for (std::size_t k = 0; k < wins.size(); ++k) {
        records::TreeSweepRow row{settings, wins[k]};
        row.settings.attackerArmies = armies.low + static_cast<std::int32_t>(k);
        output.Add(request.format == OutputFormat::Text  ? text.SweepRow(row)
                   : request.format == OutputFormat::Csv ? CsvRow(row)
                                                         : JsonLine(row));
    }
    output.Flush();
    // An exit code the output reports after flushing takes precedence over kExitDone.
    return output.Ended().value_or(kExitDone);
}

}  // namespace

int RunTree(const BatchRequest& request, std::uint64_t seed, RunOutput& output, PictureSink* pictures,
            const Interruption& interruption)
{
    mMain::TreeSettings settings = request.TreeSettings();
    Watched watched(output, interruption);
    const TreeTextFormat text(QLocale::system());
    // A range of one count, such as 5-5, is not a sweep and takes the single path below.
    if (request.attackerArmies && request.attackerArmies->Size() > 1)
        return Sweep(request, settings, output, watched, interruption);

    std::optional<double> withOneFewer;
    if (request.goal) {
        std::optional<std::int32_t> armies;
        try {
            armies = watched.Run([&] { return mMain::TreeGoalArmies(settings, *request.goal, watched.Work()); });
        } catch (const mMain::WorkStopped&) {
            return interruption.ExitCode();
        }
        // No count reached the goal: the chance with kMaxTreeAttackers is shown instead; that call
        // is passed no ExactWork, so the watcher's stop flag does not reach it.
        if (!armies) {
            records::TreeSweepRow most{settings, 0};
            most.settings.attackerArmies = mMain::kMaxTreeAttackers;
            most.attackerWins = watched.Run([&] {
                return mMain::TreeWinsByArmies(settings, mMain::kMaxTreeAttackers, mMain::kMaxTreeAttackers).front();
            });
            output.Write(request.format == OutputFormat::Text  ? text.GoalMissing(*request.goal, most.attackerWins)
                         : request.format == OutputFormat::Csv ? TreeSweepCsvHeader() + CsvRow(most)
                                                               : JsonLine(most, request.goal));
            return output.Ended().value_or(kExitDone);
        }
        settings.attackerArmies = *armies;
        // If the goal takes 7 armies, the chance with 6 is kept for the goal line; with one army
        // there is no fewer count. This call is not watched.
        if (*armies > 1)
            withOneFewer = mMain::TreeWinsByArmies(settings, *armies - 1, *armies - 1).front();
    }

    const std::int64_t attacks = request.iterationsGiven ? request.iterations : records::DefaultTreeAttacks(settings);
    std::optional<mMain::ExactTree> exact;
    // A stop here is swallowed: exact stays empty, no attacks are fought, and the record is
    // printed as partial with empty tallies.
    try {
        exact = watched.Run([&] { return mMain::ExactTreeOdds(settings, watched.Work()); });
    } catch (const mMain::WorkStopped&) {
    }
    mMain::RandomSource random(seed);
    std::optional<mMain::TreeRun> run;
    // The simulated attacks follow the exact plan, so without exact figures none are fought.
    if (exact)
        run.emplace(settings, *exact->plan, random);
    if (run) {
        // Ctrl+C is checked between attacks; progress is shown at k = 0, 4096, 8192 and so on.
        for (std::int64_t k = 0; k < attacks && !interruption.Requested(); ++k) {
            run->Fight();
            if (k % 4096 == 0)
                output.ShowProgress(static_cast<double>(k) / static_cast<double>(attacks), k, attacks);
        }
        output.ClearProgress();
    }
    const mMain::TreeTallies tallies = run ? run->Tallies() : mMain::TreeTallies{};
    // Partial when Ctrl+C came at any point, in the exact work or in the attacks.
    const bool partial = interruption.Requested() || watched.Stopped();
    records::TreeRecord record = records::MakeTreeRecord(settings, seed, attacks, partial, tallies, std::move(exact));
    if (request.goal) {
        record.goal = request.goal;
        record.withOneFewer = withOneFewer;
        // Only text gets the goal line, and only with exact figures; CSV and JSON carry the goal
        // inside the record.
        if (request.format == OutputFormat::Text && record.exact)
            output.Add(text.GoalLine(*request.goal, settings.attackerArmies, record.exact->attackerWins, withOneFewer));
    }
    switch (request.format) {
    case OutputFormat::Text: output.Add(text.Head(record) + text.Body(record)); break;
    case OutputFormat::Csv: output.Add(TreeCsv(record)); break;
    case OutputFormat::Json: output.Add(JsonLine(record)); break;
    }
    output.Flush();
    // An output that has ended skips the picture.
    if (output.Ended())
        return *output.Ended();
    if (request.plot && pictures != nullptr) {
        pictures->Begin(request, seed);
        pictures->AddTree(record);
        // The lambda lets drawing notice Ctrl+C; a returned message means failure and goes to
        // standard error.
        if (const auto failed = pictures->Draw(*request.plot, partial, [&] { return interruption.Requested(); })) {
            ToStandardError(*failed);
            return kExitFailure;
        }
    }
    return interruption.Requested() ? interruption.ExitCode() : kExitDone;
}

}  // namespace velmoran::cli
