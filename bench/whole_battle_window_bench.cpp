// The whole-battle window as a user meets it: from a change of input to the updated figures and
// picture on screen, for battles up to 10000 against 10000 armies (3 against 2 dice), and the
// longest the event loop is held up while 1000000 against 1000000 is typed digit by digit.
// Run offscreen: QT_QPA_PLATFORM=offscreen whole_battle_window_bench

#include <algorithm>
#include <chrono>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <benchmark/benchmark.h>

#include "picture_view.h"
#include "whole_battle_window.h"

namespace {

using Clock = std::chrono::steady_clock;

void WaitForAnswer(velmoran::WholeBattleWindow& window)
{
    while (window.Working() || !window.ShownAnswer())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

// Each iteration changes the defender's armies by one and waits for the figures, then paints
// the picture as the window would.
void InputToFiguresAndPicture(benchmark::State& state)
{
    const int armies = int(state.range(0));
    velmoran::WholeBattleWindow window;
    window.resize(900, 800);
    window.show();
    auto* attacker = window.findChild<QLineEdit*>(QStringLiteral("txtAttackerArmies"));
    auto* defender = window.findChild<QLineEdit*>(QStringLiteral("txtDefenderArmies"));
    auto* picture = window.findChild<velmoran::PictureView*>();
    attacker->setText(QString::number(armies));
    defender->setText(QString::number(armies));
    WaitForAnswer(window);
    QImage canvas(picture->size(), QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : state) {
        defender->setText(QString::number(armies - (++step % 2)));
        WaitForAnswer(window);
        picture->render(&canvas);
    }
}
BENCHMARK(InputToFiguresAndPicture)->Arg(10)->Arg(100)->Arg(1000)->Arg(3000)->Arg(10000)
    ->Unit(benchmark::kMillisecond)->UseRealTime();

// Types 1000000 into both armies' fields a key at a time, as fast as keys come, and measures
// the longest time one key (with the events it brings) keeps the event loop from others.
void LongestStallWhileTyping(benchmark::State& state)
{
    double longest = 0;
    for (auto _ : state) {
        velmoran::WholeBattleWindow window;
        window.show();
        for (const char* field : {"txtAttackerArmies", "txtDefenderArmies"}) {
            auto* edit = window.findChild<QLineEdit*>(QString::fromLatin1(field));
            edit->clear();
            for (const QChar digit : QStringLiteral("1000000")) {
                const auto start = Clock::now();
                QTest::keyClick(edit, digit.toLatin1());
                QCoreApplication::processEvents();
                longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                QTest::qWait(30);  // a fast typist
                const auto idle = Clock::now();
                QCoreApplication::processEvents();
                longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - idle).count());
            }
        }
    }
    state.counters["longest_stall_ms"] = longest;
}
BENCHMARK(LongestStallWhileTyping)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
