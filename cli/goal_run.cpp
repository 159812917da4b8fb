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
        if (request_.plot)
            pictures_->Begin(request_, seed_);
    }

    void Add(const GoalRecord& row)
    {
        output_.Add(writer_.Battle(row));
        if (request_.plot)
            pictures_->Add(SweepRecord{row});
    }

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

}  // namespace

GoalOutcome RunGoal(const BatchRequest& request, std::uint64_t seed, const RecordWriter& writer, RunOutput& output,
                    PictureSink* pictures, const Interruption& interruption)
{
    const bool table = request.GoalTable();
    GoalRows rows(request, seed, writer, output, pictures);
    if (table)
        rows.Begin();
    GoalSearch search(request);
    std::vector<GoalRecord> answers;  // of one goal: its one row
    bool beyondPairs = false;
    while (!output.Ended() && !beyondPairs) {
        if (interruption.Requested())
            search.Stop();
        GoalSearch::Next next = search.WaitForNext(std::chrono::milliseconds(50));
        if (!next.rows.empty())
            output.ClearProgress();
        for (const GoalRecord& row : next.rows) {
            beyondPairs = beyondPairs || !row.goal;
            if (beyondPairs)
                break;
            if (table)
                rows.Add(row);
            else
                answers.push_back(row);
        }
        output.Flush();
        if (next.finished)
            break;
        output.ShowProgress(search.ShareDone(), 0, 1);
    }
    search.Stop();
    output.ClearProgress();
    if (output.Ended())
        return {output.Ended(), std::nullopt};
    if (const auto failure = search.Failure()) {
        ToStandardError(CliText::tr("velmoran: the run failed: %1").arg(QString::fromStdString(*failure)));
        return {kExitFailure, std::nullopt};
    }
    if (beyondPairs) {
        ToStandardError(CliText::tr("velmoran: --goal needs exact figures, which need at most %1 pairs of dice "
                                    "in a throw.")
                            .arg(mMain::kMaxOutcomePairs));
        return {kExitBadArguments, std::nullopt};
    }
    if (search.Stopped()) {
        // Where the search was: how far it came and its best chance, marked partial.
        if (!table)
            rows.Begin();
        rows.Add(search.InProgress());
        return {rows.End(true, interruption), std::nullopt};
    }
    if (table)
        return {rows.End(false, interruption), std::nullopt};
    const GoalRecord& answer = answers.front();
    if (answer.goal->armies)
        return {std::nullopt, answer.goal};
    // Even the most armies fall short: the answer is a row of its own.
    rows.Begin();
    rows.Add(answer);
    return {rows.End(false, interruption), std::nullopt};
}

}  // namespace velmoran::cli
