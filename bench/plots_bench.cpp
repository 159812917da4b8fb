// What a picture costs beyond the run it shows: the heatmap of a 60 x 60 sweep, painted and
// written as each format, from figures already computed.
#include <cmath>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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
