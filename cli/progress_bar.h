#pragma once

#include <chrono>
#include <cstdint>

#include <QLocale>
#include <QString>

namespace velmoran::cli {

// A one-line progress bar on standard error, for work that lasts: it shows once the work has
// taken half a second and is drawn a few times a second, with the share of throws done, the
// battles done in a sweep and the time left. Clear() takes it away, before the line below it
// is written and once the work is done.
class ProgressBar {
public:
    using Clock = std::chrono::steady_clock;

    ProgressBar(bool enabled, const QLocale& locale);
    ~ProgressBar() { Clear(); }

    void Show(double shareDone, std::int64_t battlesDone, std::int64_t battles);
    void Clear();

    // The line itself, as it is drawn after the given time.
    QString Line(double shareDone, std::int64_t battlesDone, std::int64_t battles, Clock::duration elapsed) const;

private:
    void Put(const QString& text);

    bool enabled_;
    QLocale locale_;
    Clock::time_point start_;
    Clock::time_point lastDrawn_;
    qsizetype shownWidth_ = 0;
};

}  // namespace velmoran::cli
