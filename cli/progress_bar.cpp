/*
 * Draws the progress bar on standard error as one line, rewritten in place after a carriage
 * return. Show decides whether to draw now, Line builds the text and Put writes it out.
 * shownWidth_ remembers how long the drawn line is, so that a shorter redraw, and Clear, can blank
 * whatever is left of the old one.
 */
#include "progress_bar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cli_text.h"

namespace velmoran::cli {

namespace {

constexpr auto kShowAfter = std::chrono::milliseconds(500);
constexpr auto kRedrawEvery = std::chrono::milliseconds(200);
constexpr int kBarWidth = 24;

QString Duration(std::int64_t seconds)
{
    // Hours appear only from one hour on: 125 seconds give "2:05", and 3725 seconds give
    // "1:02:05".
    const auto two = [](std::int64_t n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    if (seconds >= 3600)
        return QStringLiteral("%1:%2:%3").arg(seconds / 3600).arg(two(seconds / 60 % 60), two(seconds % 60));
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(two(seconds % 60));
}

}  // namespace

ProgressBar::ProgressBar(bool enabled, const QLocale& locale)
    : enabled_(enabled), locale_(locale), start_(Clock::now()), lastDrawn_(start_)
{
    locale_.setNumberOptions(locale_.numberOptions() | QLocale::OmitGroupSeparator);
}

QString ProgressBar::Line(double shareDone, std::int64_t battlesDone, std::int64_t battles,
                          Clock::duration elapsed) const
{
    shareDone = std::clamp(shareDone, 0.0, 1.0);
    // The share is truncated, so a cell fills only once its share is fully reached: at 0.5, 12 of
    // the 24 cells are filled. The percent is floored the same way and shows 99 % until the work
    // is done.
    const int filled = static_cast<int>(shareDone * kBarWidth);
    QString line = QLatin1Char('[') + QString(filled, QLatin1Char('#')) + QString(kBarWidth - filled, QLatin1Char('.')) +
                   QLatin1String("] ") +
                   CliText::tr("%1 %").arg(locale_.toString(std::floor(shareDone * 100.0), 'f', 0), 3);
    if (battles > 1)
        line += QLatin1String("  ") + CliText::tr("%1 of %2 battles").arg(locale_.toString(qlonglong{battlesDone}),
                                                                           locale_.toString(qlonglong{battles}));
    if (shareDone > 0) {
        // The time left assumes the pace so far holds: 10 s elapsed at 25 % gives 10 × 0.75 / 0.25
        // = 30 s, shown as "0:30".
        const double seconds = std::chrono::duration<double>(elapsed).count() * (1.0 - shareDone) / shareDone;
        line += QLatin1String("  ") + CliText::tr("%1 left").arg(Duration(static_cast<std::int64_t>(std::ceil(seconds))));
    }
    return line;
}

void ProgressBar::Show(double shareDone, std::int64_t battlesDone, std::int64_t battles)
{
    if (!enabled_)
        return;
    const Clock::time_point now = Clock::now();
    // The first draw waits only for kShowAfter; later draws also wait kRedrawEvery after the last
    // one, a wait that is skipped while nothing is shown yet.
    if (now - start_ < kShowAfter || (shownWidth_ > 0 && now - lastDrawn_ < kRedrawEvery))
        return;
    lastDrawn_ = now;
    const QString line = Line(shareDone, battlesDone, battles, now - start_);
    // Blanks over whatever of a longer line before it is left.
    Put(QLatin1Char('\r') + line + QString(std::max<qsizetype>(0, shownWidth_ - line.size()), QLatin1Char(' ')));
    shownWidth_ = line.size();
}

void ProgressBar::Clear()
{
    if (shownWidth_ == 0)
        return;
    // Two blanks more for the "^C" a terminal echoes after the bar when Ctrl+C is pressed.
    Put(QLatin1Char('\r') + QString(shownWidth_ + 2, QLatin1Char(' ')) + QLatin1Char('\r'));
    shownWidth_ = 0;
}

void ProgressBar::Put(const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
    // The write is flushed at once because the bar's line has no newline.
    std::fflush(stderr);
}

}  // namespace velmoran::cli
