// A whole run of 3 against 2 dice inside the results window, against the same run with no
// window at all: what yielding to the event pump costs. The time the "Done!" box is up is not
// counted: the clock stops when the box is shown.

#include <chrono>

#include <QApplication>
#include <QMessageBox>
#include <benchmark/benchmark.h>

#include "frm_compute.h"
#include "run_model.h"
#include "run_settings.h"

namespace {

using Clock = std::chrono::steady_clock;

class NoWindow final : public mMain::RunView {
public:
    void YieldToEvents() override {}
    void ShowDone() override {}
    void ShowState() override {}
};

// Notes when a message box is shown and dismisses it as soon as its event loop runs.
class DoneBoxStopwatch : public QObject {
public:
    Clock::time_point shownAt;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                shownAt = Clock::now();
                QMetaObject::invokeMethod(box, &QDialog::accept, Qt::QueuedConnection);
            }
        return false;
    }
};

void BM_WholeRun3v2_NoWindow(benchmark::State& state)
{
    NoWindow view;
    for (auto _ : state) {
        mMain::RunModel model(mMain::RunSettings{3, 2, mMain::TieRule::Defender}, view);
        model.Start();
        benchmark::DoNotOptimize(model.Tallies());
    }
}
BENCHMARK(BM_WholeRun3v2_NoWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WholeRun3v2_ResultsWindow(benchmark::State& state)
{
    DoneBoxStopwatch stopwatch;
    qApp->installEventFilter(&stopwatch);
    mMain::runSettings = {3, 2, mMain::TieRule::Defender};
    for (auto _ : state) {
        auto* results = new velmoran::frmCompute;
        const Clock::time_point start = Clock::now();
        results->Load();
        state.SetIterationTime(std::chrono::duration<double>(stopwatch.shownAt - start).count());
        results->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    qApp->removeEventFilter(&stopwatch);
}
BENCHMARK(BM_WholeRun3v2_ResultsWindow)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
