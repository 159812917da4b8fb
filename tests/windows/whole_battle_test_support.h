#pragma once

// What the whole-battle window's tests share: opening the window, waiting for its answer, and a
// settings file of each test's own, so that what one test kept stays out of the next.

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include "whole_battle_window.h"

namespace velmoran::test {

inline constexpr int kAnswerWait = 60000;  // ms; a sanitiser build works slowly

// Settled: every answer asked for has come.
inline bool Settled(WholeBattleWindow* window) { return !window->Working() && window->ShownAnswer(); }

// A window shown and active, to be driven with keys; none if it did not become so.
inline WholeBattleWindow* OpenWholeBattle(const WholeBattlePrefill& prefill = {})
{
    auto* window = new WholeBattleWindow(prefill);
    window->show();
    return QTest::qWaitForWindowActive(window) ? window : nullptr;
}

// Closes every whole-battle window and lets it go, as a test's end does.
inline void CloseWholeBattleWindows()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<WholeBattleWindow*>(widget))
            widget->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Settings files in a folder of the test's own: Next() before each test gives it a fresh one.
class WindowSettingsFiles {
public:
    bool isValid() const { return folder_.isValid(); }
    void Next() { WholeBattleWindow::SetSettingsFile(folder_.filePath(QStringLiteral("%1.ini").arg(++used_))); }

private:
    QTemporaryDir folder_;
    int used_ = 0;
};

}  // namespace velmoran::test
