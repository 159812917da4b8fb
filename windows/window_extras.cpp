#include "window_extras.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

namespace velmoran {

namespace {

WindowExtras& Installed()
{
    static WindowExtras extras;
    return extras;
}

// The action's texts belong to no one window: both windows show the same entry.
struct ExtrasText {
    Q_DECLARE_TR_FUNCTIONS(velmoran::WindowExtras)
};

}  // namespace

void SetWindowExtras(WindowExtras extras) { Installed() = std::move(extras); }

const WindowExtras& Extras() { return Installed(); }

void AddWholeBattleAction(QWidget* window, std::function<WholeBattlePrefill()> prefill)
{
    if (!Extras().openWholeBattle)
        return;  // a front end without the whole-battle window
    auto* action = new QAction(ExtrasText::tr("&Whole Battle\u2026"), window);
    action->setObjectName(QStringLiteral("actWholeBattle"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, window, [window, prefill = std::move(prefill)] {
        Extras().openWholeBattle(prefill(), window);
    });
    window->addAction(action);
    window->setContextMenuPolicy(Qt::ActionsContextMenu);
}

}  // namespace velmoran
