// What a picture costs beyond the run it shows: the heatmap of a 60 x 60 sweep, painted and
// written as each format, and the ends of a 10000 against 10000 battle painted, from figures
// already computed.
#include <cmath>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "chart_style.h"
#include "picture_file.h"
#include "pictures.h"

namespace {

velmoran::plots::ThrowSweep SixtyBySixty()
{
    velmoran::plots::ThrowSweep sweep;
    sweep.run = {300000, 1, false};
    sweep.attackerPerDefender = {1, 60, 1, 60, {}};
    sweep.attackerPerDefender.Resize();
    for (int a = 1; a <= 60; ++a)
        for (int d = 1; d <= 60; ++d)
            sweep.attackerPerDefender.At(a, d) = std::pow(double(d) / a, 1.3);
    return sweep;
}

void HeatmapFile(benchmark::State& state, const char* extension)
{
    const velmoran::plots::ThrowSweep sweep = SixtyBySixty();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sweep.") + QLatin1String(extension));
    for (auto _ : state) {
        if (velmoran::plots::WritePicture(file, [&](QPainter& p) { velmoran::plots::PaintThrowSweep(p, sweep); }))
            state.SkipWithError("the picture could not be written");
    }
}
// The painting alone, on an image of the PNG's size: the rest of a PNG's time is its encoding.
void HeatmapPainting(benchmark::State& state)
{
    const velmoran::plots::ThrowSweep sweep = SixtyBySixty();
    QImage image(velmoran::plots::kPngWidth, velmoran::plots::kPngHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        velmoran::plots::PaintThrowSweep(painter, sweep);
    }
}
BENCHMARK(HeatmapPainting)->Unit(benchmark::kMillisecond);

// Every way 10000 against 10000 can end (about 20000 ends), exact and simulated, with the curve.
velmoran::plots::WholeBattle TenThousandEach()
{
    constexpr std::int32_t kArmies = 10000;
    velmoran::plots::WholeBattle battle;
    battle.dice = {3, 2, mMain::TieRule::Defender};
    battle.attackerArmies = kArmies;
    battle.defenderArmies = kArmies;
    battle.run = {100000, 1, false};
    const auto share = [](std::int32_t k) { return std::exp(-std::pow((k - 2000.0) / 900.0, 2)) / 3200.0; };
    for (std::int32_t d = kArmies; d >= 1; --d)
        battle.ends.push_back({0, d, share(d), share(d) * 1.01});
    double atLeast = 0;
    battle.atLeast.exact.resize(kArmies);
    for (std::int32_t a = kArmies; a >= 1; --a) {
        atLeast += share(a);
        battle.atLeast.exact[std::size_t(a - 1)] = atLeast;
    }
    battle.atLeast.simulated = battle.atLeast.exact;
    for (std::int32_t a = 1; a <= kArmies; ++a)
        battle.ends.push_back({a, 0, share(a), share(a) * 0.99});
    return battle;
}

// The painting alone, on a canvas of the window's picture's size (PaintPicture scales to it).
void WholeBattlePainting(benchmark::State& state)
{
    const velmoran::plots::WholeBattle battle = TenThousandEach();
    QImage image(560, 420, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.scale(560.0 / velmoran::plots::kCanvasWidth, 420.0 / velmoran::plots::kCanvasHeight);
        velmoran::plots::PaintWholeBattle(painter, battle);
    }
}
BENCHMARK(WholeBattlePainting)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(HeatmapFile, png, "png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HeatmapFile, svg, "svg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HeatmapFile, pdf, "pdf")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
