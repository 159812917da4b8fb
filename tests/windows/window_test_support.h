#pragma once

// Helpers shared by the window tests: finding the program's windows, acting at the right
// moment of a run (whose first part happens inside the Start click), and answering "Done!".

#include <functional>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QMultiMap>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QtTest>

#include "frm_compute.h"
#include "frm_intro.h"

namespace velmoran::test {

// The visible top-level window of a kind, or nullptr.
template <class Window>
Window* VisibleWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

// Every top-level window of a kind, shown or not (a window is gone only once deleted).
template <class Window>
int WindowCount()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<Window*>(widget) != nullptr;
    return count;
}

template <class T>
T* Find(QWidget* window, const char* name)
{
    return window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

inline QString Text(QWidget* window, const char* name)
{
    if (auto* label = Find<QLabel>(window, name))
        return label->text();
    if (auto* button = Find<QPushButton>(window, name))
        return button->text();
    if (auto* edit = Find<QLineEdit>(window, name))
        return edit->text();
    return QStringLiteral("<no control %1>").arg(QString::fromLatin1(name));
}

// What an assistive technology is told a control is called.
inline QString AccessibleName(QWidget* window, const char* name)
{
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(Find<QWidget>(window, name));
    return control ? control->text(QAccessible::Name) : QStringLiteral("<not accessible>");
}

// The access keys of a window's labels, buttons and group boxes, with what each belongs to;
// those of hidden pages count too, as they come and go with a tab.
inline QMultiMap<QString, QString> WindowAccessKeys(QWidget* window)
{
    QMultiMap<QString, QString> keys;
    const auto add = [&](const QString& text, const QString& owner) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            keys.insert(key.toString(), owner + QLatin1String(" \"") + text + QLatin1Char('"'));
    };
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy())
            add(label->text(), label->buddy()->objectName());
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        add(button->text(), button->objectName());
    for (QGroupBox* group : window->findChildren<QGroupBox*>())
        add(group->title(), group->objectName());
    return keys;
}

// Access keys used twice, as "Alt+O: a, b".
inline QStringList SharedAccessKeys(QWidget* window)
{
    const QMultiMap<QString, QString> keys = WindowAccessKeys(window);
    QStringList shared;
    for (const QString& key : keys.uniqueKeys())
        if (keys.count(key) > 1)
            shared << key + QStringLiteral(": ") + QStringList(keys.values(key)).join(QStringLiteral(", "));
    return shared;
}

// Chooses the entry of a combo box whose data is `data`, as the user would pick it.
inline void Choose(QWidget* window, const char* name, int data)
{
    auto* box = Find<QComboBox>(window, name);
    const int index = box->findData(data);
    QVERIFY2(index >= 0, name);
    box->setCurrentIndex(index);
}

// The data of a combo box's current entry.
inline int Chosen(QWidget* window, const char* name) { return Find<QComboBox>(window, name)->currentData().toInt(); }

inline qlonglong Number(QWidget* window, const char* name) { return Text(window, name).toLongLong(); }

// Every control of a window whole: inside its parent, clear of its neighbours, and wide and
// tall enough for its text.
inline void VerifyNothingClipped(QWidget* window)
{
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const QByteArray name = control->objectName().toLatin1();
        QVERIFY2(control->parentWidget()->rect().contains(control->geometry()), name);
        for (QObject* sibling : control->parentWidget()->children())
            if (auto* other = qobject_cast<QWidget*>(sibling); other && other != control && other->isVisible())
                QVERIFY2(!control->geometry().intersects(other->geometry()), name + " and " + other->objectName().toLatin1());
        if (auto* check = qobject_cast<QCheckBox*>(control)) {
            QStyleOptionButton option;
            option.initFrom(check);
            option.text = check->text();
            const QRect textArea = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
            QVERIFY2(textArea.width() >= check->fontMetrics().horizontalAdvance(QString(check->text()).remove('&')), name);
        } else if (qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control)) {
            QVERIFY2(control->width() >= control->sizeHint().width(), name);
        }
        QVERIFY2(control->height() >= control->fontMetrics().height(), name);
    }
}

// Replaces what a text box holds by typing, one key at a time, as a user would.
inline void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// A key as the user presses it: to whichever control of the window has the focus.
inline void PressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key, modifiers);
}

inline void Click(QWidget* window, const char* button)
{
    QPushButton* b = Find<QPushButton>(window, button);
    QVERIFY2(b, button);
    QTest::mouseClick(b, Qt::LeftButton);
}

// The toggle button's caption while a run is under way, in the language the program speaks.
inline QString PauseCaption() { return QCoreApplication::translate("velmoran::frmCompute", "&Pause"); }

// Runs actions at the moment they become possible, checking every millisecond while events
// are handled (in particular inside a run's yields). Whatever has not run is dropped with it.
class Scheduler : public QObject {
public:
    void When(std::function<bool()> ready, std::function<void()> action)
    {
        auto* timer = new QTimer(this);
        timer->setInterval(1);
        QObject::connect(timer, &QTimer::timeout, this, [timer, ready = std::move(ready), action = std::move(action)] {
            if (!ready())
                return;
            timer->stop();
            timer->deleteLater();
            action();
        });
        timer->start();
    }

    // As soon as a results window is up, running, and the active window (keys go there).
    void WhenRunning(std::function<void(frmCompute*)> action)
    {
        When([] {
                 frmCompute* results = VisibleWindow<frmCompute>();
                 return results && QApplication::activeWindow() == results &&
                        Text(results, "cmdPauseResume") == PauseCaption();
             },
             [action = std::move(action)] { action(VisibleWindow<frmCompute>()); });
    }
};

// Answers every message box that comes up, with Enter (its OK), and notes what it showed.
class DoneBoxes : public QObject {
public:
    struct Seen {
        QString title, text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
    };

    DoneBoxes()
    {
        auto* timer = new QTimer(this);
        timer->setInterval(2);
        QObject::connect(timer, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            seen.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
            QTest::keyClick(box, Qt::Key_Return);
        });
        timer->start();
    }

    QList<Seen> seen;
};

// Closes whatever windows a test left behind and lets the deferred deletions happen.
inline void CloseAllWindows()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<frmIntro*>(widget) || qobject_cast<frmCompute*>(widget))
            widget->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Opens a setup window, enters a battle and starts it with the Start button; `duringFirstRun`
// runs inside the first run. Returns the results window once the first run has paused or
// finished (the Start click returns only then).
inline frmCompute* StartBattle(Scheduler& scheduler, const QString& attacker, const QString& defender, bool advantage,
                               std::function<void(frmCompute*)> duringFirstRun)
{
    auto* setup = new frmIntro;
    setup->show();
    if (!QTest::qWaitForWindowActive(setup))
        return nullptr;
    TypeInto(Find<QLineEdit>(setup, "txtAttacker"), attacker);
    TypeInto(Find<QLineEdit>(setup, "txtDefender"), defender);
    if (advantage)
        QTest::mouseClick(Find<QAbstractButton>(setup, "chkAdvantage"), Qt::LeftButton);
    if (duringFirstRun)
        scheduler.WhenRunning(std::move(duringFirstRun));
    QTest::mouseClick(Find<QPushButton>(setup, "cmdStart"), Qt::LeftButton);
    return VisibleWindow<frmCompute>();
}

// Pauses the run of this window at the first chance.
inline void PauseAtOnce(frmCompute* results) { Click(results, "cmdPauseResume"); }

}  // namespace velmoran::test
