#include "command_line.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <variant>

#include <QCoreApplication>
#include <QLocale>

#include "batch_request.h"
#include "battle_sweep.h"
#include "chain_record.h"
#include "cli_text.h"
#include "console.h"
#include "front_end_choice.h"
#include "goal_search.h"
#include "interruption.h"
#include "machine_formats.h"
#include "picture_sink.h"
#include "progress_bar.h"
#include "text_format.h"

namespace velmoran::cli {

namespace {

// One line, whatever a quoted value or file name holds.
void ToStandardError(const QString& line)
{
    std::fputs((OneLine(line) + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

void CannotWrite(const StandardOutput& output)
{
    ToStandardError(CliText::tr("velmoran: cannot write the output: %1").arg(output.ErrorText()));
}

// Help or version: the exit code of writing them.
int PrintAll(const QString& text)
{
    StandardOutput output;
    if (output.Write(text) != StandardOutput::Status::Failed)
        return kExitDone;
    CannotWrite(output);
    return kExitFailure;
}

std::uint64_t RandomSeed()
{
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ std::uint64_t{device()};
}

// What is printed before the first battle and for each one, in the chosen format.
class Printer {
public:
    Printer(const BatchRequest& request, std::uint64_t seed)
        : request_(request), seed_(seed), text_(QLocale::system())
    {
    }

    QString Head() const
    {
        const bool alone = request_.Battles() == 1;
        if (request_.Chain())
            return ChainHead();
        switch (request_.format) {
        case OutputFormat::Text:
            if (request_.WholeBattles())
                return alone ? text_.WholeBattleHead(request_, seed_) : text_.WholeSweepHead(request_, seed_);
            return alone ? text_.BattleHead(request_, seed_) : text_.SweepHead(request_, seed_);
        case OutputFormat::Csv:
            return request_.WholeBattles() ? WithGoalColumns(WholeBattleCsvHeader(), GoalCsvHeads()) : CsvHeader();
        case OutputFormat::Json: return QString();
        }
        return QString();
    }

    // --goal: the answer before the usual block (in text), or the head of the answers alone.
    QString GoalLine(const GoalFigures& goal) const
    {
        const auto territories = std::int32_t(std::max<std::size_t>(1, request_.chain.size()));
        return request_.format == OutputFormat::Text ? text_.GoalLine(goal, territories) : QString();
    }
    QString GoalHead() const
    {
        switch (request_.format) {
        case OutputFormat::Text: return request_.GoalTable() ? text_.GoalTableHead(request_) : QString();
        case OutputFormat::Csv: return GoalCsvHeader();
        case OutputFormat::Json: return QString();
        }
        return QString();
    }

    QString Battle(const SweepRecord& record) const
    {
        return std::visit([this](const auto& r) { return Battle(r); }, record);
    }

private:
    QString Battle(const BattleRecord& record) const
    {
        switch (request_.format) {
        case OutputFormat::Text:
            return request_.Battles() == 1 ? text_.BattleBody(record) : text_.SweepRow(record);
        case OutputFormat::Csv: return CsvRow(record);
        case OutputFormat::Json: return JsonLine(record);
        }
        return QString();
    }

    QString Battle(const WholeBattleRecord& record) const
    {
        switch (request_.format) {
        case OutputFormat::Text:
            return request_.Battles() == 1 ? text_.WholeBattleBody(record) : text_.WholeSweepRow(record);
        case OutputFormat::Csv: return WithGoalColumns(CsvRow(record), GoalCsvFields(record.goal));
        case OutputFormat::Json: return JsonLine(record);
        }
        return QString();
    }

    QString ChainHead() const
    {
        switch (request_.format) {
        case OutputFormat::Text: return text_.ChainHead(request_, seed_);
        case OutputFormat::Csv: return WithGoalColumns(ChainCsvHeader(), GoalCsvHeads());
        case OutputFormat::Json: return QString();
        }
        return QString();
    }

    QString Battle(const ChainRecord& record) const
    {
        switch (request_.format) {
        case OutputFormat::Text: return text_.ChainBody(record);
        case OutputFormat::Csv: return WithGoalColumns(CsvRow(record), GoalCsvFields(record.goal));
        case OutputFormat::Json: return JsonLine(record);
        }
        return QString();
    }

    QString Battle(const GoalRecord& record) const
    {
        switch (request_.format) {
        case OutputFormat::Text:
            return request_.GoalTable() ? text_.GoalRow(record) : text_.GoalLine(*record.goal, std::int32_t(record.defenderArmies.size()));
        case OutputFormat::Csv: return CsvRow(record);
        case OutputFormat::Json: return JsonLine(record);
        }
        return QString();
    }

    // A CSV line with the goal's columns before its line end, where --goal asks for them.
    QString WithGoalColumns(QString line, const QString& goal) const
    {
        if (!request_.goal)
            return line;
        line.chop(2);
        return line + goal + QLatin1String("\r\n");
    }

    const BatchRequest& request_;
    std::uint64_t seed_;
    TextFormat text_;
};

QString CannotDraw(const QString& file, const QString& reason)
{
    return CliText::tr("velmoran: cannot write the picture %1: %2").arg(file, reason);
}

// The answers of --goal alone: a table's rows, or that even the most armies fall short.
// A picture waits for a FIFO's reader only while no signal asks the program to end.
std::function<bool()> Stopped(const Interruption& interruption)
{
    return [&interruption] { return interruption.Requested(); };
}

template <typename Write>
int PrintGoals(const BatchRequest& request, std::uint64_t seed, const std::vector<GoalRecord>& rows,
               PictureSink* pictures, const Write& write, const std::optional<int>& ended,
               const Interruption& interruption)
{
    const Printer printer(request, seed);
    write(printer.GoalHead());
    for (const GoalRecord& row : rows)
        write(printer.Battle(SweepRecord{row}));
    if (ended)
        return *ended;
    if (request.plot) {
        pictures->Begin(request, seed);
        for (const GoalRecord& row : rows)
            pictures->Add(SweepRecord{row});
        if (const auto problem = pictures->Draw(*request.plot, false, Stopped(interruption))) {
            ToStandardError(CannotDraw(*request.plot, *problem));
            return kExitFailure;
        }
    }
    return interruption.Requested() ? interruption.ExitCode() : kExitDone;
}

int RunBatch(const BatchRequest& given, PictureSink* pictures)
{
    BatchRequest request = given;  // with --goal, the armies it needs once they are known
    if (request.plot) {
        if (!pictures) {
            ToStandardError(CannotDraw(*request.plot, CliText::tr("the pictures' module is not loaded")));
            return kExitFailure;
        }
        if (const auto problem = pictures->Check(*request.plot)) {
            ToStandardError(CannotDraw(*request.plot, *problem));
            return kExitFailure;
        }
    }
    const std::uint64_t seed = request.seed.value_or(RandomSeed());
    // The picture keeps what it shows of each battle as it comes; here only whether all came whole.
    std::int64_t drawn = 0;
    bool anyPartial = false;
    const Interruption interruption;
    StandardOutput output;
    ProgressBar progress(!request.quiet && IsTerminal(stderr), QLocale::system());

    // The outcome of a write: go on, or the exit code to end with.
    std::optional<int> ended;
    const auto outcome = [&](StandardOutput::Status status) {
        switch (status) {
        case StandardOutput::Status::Written: return;
        case StandardOutput::Status::Closed: ended = kExitDone; return;
        case StandardOutput::Status::Failed:
            CannotWrite(output);
            ended = kExitFailure;
            return;
        }
    };
    const auto add = [&](const QString& text) {
        if (!text.isEmpty() && !ended)
            outcome(output.Add(text));
    };
    // Before the program waits, or clears the bar over it, what it has gathered goes out.
    const auto flush = [&] {
        if (!ended)
            outcome(output.Flush());
    };
    const auto write = [&](const QString& text) {
        if (text.isEmpty() || ended)
            return;
        progress.Clear();
        add(text);
        flush();
    };

    std::optional<GoalFigures> goal;
    if (given.goal) {
        const GoalSearch search = FindGoal(given, [&](double share) {
            progress.Show(share, 0, 1);
            return interruption.Requested();
        });
        progress.Clear();
        if (search.stopped)
            return interruption.ExitCode();  // nothing was computed to print
        if (search.failure) {
            ToStandardError(CliText::tr("velmoran: the run failed: %1").arg(QString::fromStdString(*search.failure)));
            return kExitFailure;
        }
        if (search.beyondPairs) {
            ToStandardError(CliText::tr("velmoran: --goal needs exact figures, which need at most %1 pairs of dice "
                                        "in a throw.")
                                .arg(mMain::kMaxOutcomePairs));
            return kExitBadArguments;
        }
        if (given.GoalTable() || !search.rows.front().goal->armies)
            return PrintGoals(given, seed, search.rows, pictures, write, ended, interruption);
        goal = search.rows.front().goal;
        request.attackerArmies = DiceRange{*goal->armies, *goal->armies};
    }
    if (request.plot)
        pictures->Begin(request, seed);  // once --goal has settled the armies
    const Printer printer(request, seed);
    if (goal)
        write(printer.GoalLine(*goal));
    BattleSweep sweep(request, seed);
    write(printer.Head());
    while (!ended) {
        if (interruption.Requested())
            sweep.Stop();
        BattleSweep::Next next = sweep.WaitForNext(std::chrono::milliseconds(50));
        if (!next.records.empty())
            progress.Clear();
        for (const auto& held : next.records) {
            SweepRecord& record = *held;
            if (goal)
                std::visit([&](auto& r) {
                    if constexpr (requires { r.goal = goal; })
                        r.goal = goal;
                }, record);
            add(printer.Battle(record));
            if (request.plot) {
                pictures->Add(record);
                ++drawn;
                anyPartial = anyPartial || std::visit([](const auto& battle) { return battle.partial; }, record);
            }
        }
        flush();
        if (next.finished)
            break;
        progress.Show(sweep.ShareDone(), sweep.BattlesDone(), sweep.Battles());
    }
    sweep.Stop();
    progress.Clear();
    if (ended)
        return *ended;
    if (const auto failure = sweep.Failure()) {
        ToStandardError(CliText::tr("velmoran: the run failed: %1").arg(QString::fromStdString(*failure)));
        return kExitFailure;
    }
    if (request.plot) {
        const bool partial = interruption.Requested() || drawn < request.Battles() || anyPartial;
        if (const auto problem = pictures->Draw(*request.plot, partial, Stopped(interruption))) {
            ToStandardError(CannotDraw(*request.plot, *problem));
            return kExitFailure;
        }
    }
    return interruption.Requested() ? interruption.ExitCode() : kExitDone;
}

}  // namespace

int RunCommandLine(const QStringList& arguments, PictureSink* pictures)
{
    const ParsedCommandLine parsed = ParseCommandLine(WithoutToolkitOptions(arguments));
    switch (parsed.action) {
    case ParsedCommandLine::Action::Error:
        ToStandardError(parsed.text);
        return kExitBadArguments;
    case ParsedCommandLine::Action::Help: return PrintAll(parsed.text);
    case ParsedCommandLine::Action::Version:
        return PrintAll(QCoreApplication::applicationName() + QLatin1Char(' ') +
                        QCoreApplication::applicationVersion() + QLatin1Char('\n'));
    case ParsedCommandLine::Action::Window:
        // The window opens where there is a display, before the command line is reached.
        ToStandardError(CliText::tr("velmoran: there is no display to open the windows on; see velmoran "
                                    "--help for the command line."));
        return kExitFailure;
    case ParsedCommandLine::Action::Batch: break;
    }
    try {
        return RunBatch(parsed.request, pictures);
    } catch (const std::exception& error) {
        ToStandardError(CliText::tr("velmoran: %1").arg(QString::fromLocal8Bit(error.what())));
        return kExitFailure;
    }
}

}  // namespace velmoran::cli
