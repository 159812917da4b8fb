/*
 * Works out --goal by polling a GoalSearch, which runs on its own thread, every 50 ms through
 * TakeRows. A table's rows go to GoalRows as they arrive in defender order, while a single goal's
 * row is kept for RunGoal to judge. GoalRows shares the writer, output and picture sink: Begin
 * writes the head, Add writes and draws a row, and End flushes and picks the exit code, so Begin
 * comes first and End last. RunGoal then checks, in this order, for ended output, a failure, a row
 * beyond exact figures, a stopped search and a short goal.
 */
#include "goal_run.h"

#include <chrono>
#include <vector>

#include "cli_text.h"
#include "console.h"
#include "exit_codes.h"
#include "goal_search.h"
#include "picture_step.h"

namespace velmoran::cli {

namespace {

// The rows printed and drawn as they come; the exit code once all are out.
class GoalRows {
public:
    GoalRows(const BatchRequest& request, std::uint64_t seed, const RecordWriter& writer, RunOutput& output,
             PictureSink* pictures)
        : request_(request), seed_(seed), writer_(writer), output_(output), pictures_(pictures)
    {
    }

    void Begin()
    {
        output_.Write(writer_.GoalHead());
        // The picture sink is touched only when --plot was asked for, here and in Add.
        if (request_.plot)
            pictures_->Begin(request_, seed_);
    }

    void Add(const records::GoalRecord& row)
    {
        output_.Add(writer_.Battle(row));
        if (request_.plot)
            pictures_->Add(records::SweepRecord{row});
    }

    // An ended output's code wins over a picture that failed to draw, which wins over a signal's
    // code; only then is the run done.
    int End(bool partial, const Interruption& interruption)
    {
        output_.Flush();
        if (output_.Ended())
            return *output_.Ended();
        if (const auto failed = DrawPicture(request_, pictures_, partial, interruption))
            return *failed;
        return interruption.Requested() ? interruption.ExitCode() : kExitDone;
    }

private:
    const BatchRequest& request_;
    std::uint64_t seed_;
    const RecordWriter& writer_;
    RunOutput& output_;
    PictureSink* pictures_;
};

// What the search answered: a table's rows went out as they came; one goal's row is kept.
struct Answered {
    std::vector<records::GoalRecord> kept;
    bool beyondPairs = false;  // a row without exact figures: none is printed after it
};

Answered TakeRows(GoalSearch& search, bool table, GoalRows& rows, RunOutput& output, const Interruption& interruption)
{
    Answered answered;
    // Three things end the loop: ended output, a row without exact figures, or the search
    // reporting that nothing more will come.
    while (!output.Ended() && !answered.beyondPairs) {
        // Stop only asks the worker to end, and the loop goes on waiting until it reports
        // finished, so rows answered before the stop still go out.
        if (interruption.Requested())
            search.Stop();
        GoalSearch::Next next = search.WaitForNext(std::chrono::milliseconds(50));
        // The progress bar is taken down before any row is written, so the bar and the rows do not
        // mix on the terminal.
        if (!next.rows.empty())
            output.ClearProgress();
        for (const records::GoalRecord& row : next.rows) {
            // A row with no goal figures means exact figures were out of reach; it and the rest of
            // its batch are dropped.
            answered.beyondPairs = !row.goal;
            if (answered.beyondPairs)
                break;
            if (table)
                rows.Add(row);
            else
                answered.kept.push_back(row);
        }
        output.Flush();
        if (next.finished)
            break;
        output.ShowProgress(search.ShareDone(), 0, 1);
    }
    // This asks the worker to end on every way out, including ended output or beyondPairs, where
    // it may still be running; the search's destructor then waits for it.
    search.Stop();
    output.ClearProgress();
    return answered;
}

}  // namespace

GoalOutcome RunGoal(const BatchRequest& request, std::uint64_t seed, const RecordWriter& writer, RunOutput& output,
                    PictureSink* pictures, const Interruption& interruption)
{
    const bool table = request.GoalTable();
    GoalRows rows(request, seed, writer, output, pictures);
    // A table's head goes out before its first row; a single goal writes a head only if its row is
    // printed here.
    if (table)
        rows.Begin();
    GoalSearch search(request);
    const Answered answered = TakeRows(search, table, rows, output, interruption);
    if (output.Ended())
        return {output.Ended(), std::nullopt};
    if (const auto failure = search.Failure()) {
        ToStandardError(CliText::tr("velmoran: the run failed: %1").arg(QString::fromStdString(*failure)));
        return {kExitFailure, std::nullopt};
    }
    if (answered.beyondPairs) {
        ToStandardError(CliText::tr("velmoran: --goal needs exact figures, which need at most %1 pairs of dice "
                                    "in a throw.")
                            .arg(mMain::kMaxOutcomePairs));
        return {kExitBadArguments, std::nullopt};
    }
    // Reached only when the search did not fail and no row lacked exact figures.
    if (search.Stopped()) {
        // Where the search was: how far it came and its best chance, marked partial.
        if (!table)
            rows.Begin();
        rows.Add(search.InProgress());
        return {rows.End(true, interruption), std::nullopt};
    }
    if (table)
        return {rows.End(false, interruption), std::nullopt};
    const records::GoalRecord& answer = answered.kept.front();
    // The goal is reachable: no exit code, and the figures go back to the caller for the run to go
    // on.
    if (answer.goal->armies)
        return {std::nullopt, answer.goal};
    // Even the most armies fall short: the answer is a row of its own.
    rows.Begin();
    rows.Add(answer);
    return {rows.End(false, interruption), std::nullopt};
}

}  // namespace velmoran::cli
