// The whole-battle window's memory and place: the inputs and the window's size and place kept
// between launches, what it opens with, its frame kept on the screen, and its keys.

#include <algorithm>
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QWindow>

#include "whole_battle_window.h"

namespace velmoran {

namespace {

QString& SettingsFile()
{
    static QString file;
    return file;
}

std::unique_ptr<QSettings> OpenSettings()
{
    auto settings = SettingsFile().isEmpty()
                        ? std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                      QStringLiteral("velmoran"), QStringLiteral("velmoran"))
                        : std::make_unique<QSettings>(SettingsFile(), QSettings::IniFormat);
    settings->beginGroup(QStringLiteral("WholeBattle"));
    return settings;
}

}  // namespace

WholeBattleWindow* WholeBattleWindow::Open(const WholeBattlePrefill& prefill)
{
    WholeBattleWindow* newest = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* open = qobject_cast<WholeBattleWindow*>(widget);
        if (!open || !open->isVisible())
            continue;
        if (open->Prefilled() == prefill) {
            open->showNormal();
            open->raise();
            open->activateWindow();
            return open;
        }
        newest = open;
    }
    // A window of its own: the setup window may go (Start) while this one stays.
    auto* window = new WholeBattleWindow(prefill);
    if (newest) {
        const int step = window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
        window->resize(newest->size());
        window->move(newest->pos() + QPoint(step, step));
        window->sized_ = true;
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void WholeBattleWindow::SetSettingsFile(const QString& file) { SettingsFile() = file; }

void WholeBattleWindow::Restore()
{
    const auto settings = OpenSettings();
    for (QLineEdit* edit : {txtAttackerArmies_, txtDefenderArmies_, txtAttackerDice_, txtDefenderDice_, txtStopAt_,
                            txtLeave_, txtGoal_, txtAttackerFaces_, txtDefenderFaces_})
        if (settings->contains(edit->objectName()))
            edit->setText(settings->value(edit->objectName()).toString());
    if (settings->contains(chkGoal_->objectName()))
        chkGoal_->setChecked(settings->value(chkGoal_->objectName()).toBool());
    for (QComboBox* box : {cboTies_, cboDefenderChoice_, cboAttackerBonus_, cboDefenderBonus_}) {
        const int index = box->findData(settings->value(box->objectName(), box->currentData()).toInt());
        if (index >= 0)
            box->setCurrentIndex(index);
    }
    // Kept before the third tie rule, as the box of the defender's advantage.
    const QString advantage = QStringLiteral("chkAdvantage");
    if (!settings->contains(cboTies_->objectName()) && settings->contains(advantage))
        cboTies_->setCurrentIndex(cboTies_->findData(
            int(settings->value(advantage).toBool() ? mMain::TieRule::Defender : mMain::TieRule::Nobody)));
    grpRules_->setChecked(settings->value(grpRules_->objectName(), false).toBool());
    sized_ = restoreGeometry(settings->value(QStringLiteral("geometry")).toByteArray());
}

void WholeBattleWindow::Remember() const
{
    const auto settings = OpenSettings();
    for (const QLineEdit* edit : {txtAttackerArmies_, txtDefenderArmies_, txtAttackerDice_, txtDefenderDice_,
                                  txtStopAt_, txtLeave_, txtGoal_, txtAttackerFaces_, txtDefenderFaces_})
        if (!edit->isReadOnly())  // a goal's answer is shown there, not typed
            settings->setValue(edit->objectName(), edit->text());
    settings->setValue(chkGoal_->objectName(), chkGoal_->isChecked());
    for (const QComboBox* box : {cboTies_, cboDefenderChoice_, cboAttackerBonus_, cboDefenderBonus_})
        settings->setValue(box->objectName(), box->currentData());
    settings->setValue(grpRules_->objectName(), grpRules_->isChecked());
    if (isVisible())
        settings->setValue(QStringLiteral("geometry"), saveGeometry());
}

void WholeBattleWindow::Prefill(const WholeBattlePrefill& prefill)
{
    // Plain digits, as the inputs read them back: no group separators.
    const auto set = [&](QLineEdit* edit, const std::optional<std::int32_t>& value) {
        if (value)
            edit->setText(QString::number(*value));
    };
    set(txtAttackerDice_, prefill.attackerDice);
    set(txtDefenderDice_, prefill.defenderDice);
    set(txtAttackerArmies_, prefill.attackerArmies);
    set(txtStopAt_, prefill.stopAt);
    set(txtLeave_, prefill.leave);
    if (prefill.defenderArmies) {
        QStringList territories;
        for (const std::int32_t armies : *prefill.defenderArmies)
            territories << QString::number(armies);
        txtDefenderArmies_->setText(territories.join(QStringLiteral(", ")));
    }
    if (prefill.tree)
        txtDefenderArmies_->setText(QString::fromStdString(mMain::WriteTree(*prefill.tree)));
    if (prefill.ties)
        cboTies_->setCurrentIndex(cboTies_->findData(int(*prefill.ties)));
    if (prefill.defenderChoice)
        cboDefenderChoice_->setCurrentIndex(cboDefenderChoice_->findData(int(*prefill.defenderChoice)));
    if (prefill.goal) {
        chkGoal_->setChecked(true);
        // As --goal reads it back.
        txtGoal_->setText(QString::number(100 * *prefill.goal, 'g', 6) + QLatin1Char('%'));
    } else if (prefill.attackerArmies) {
        chkGoal_->setChecked(false);
    }
    set(txtAttackerFaces_, prefill.attackerFaces);
    set(txtDefenderFaces_, prefill.defenderFaces);
    const auto choose = [](QComboBox* box, const std::optional<mMain::DieBonus>& bonus) {
        if (bonus)
            box->setCurrentIndex(box->findData(int(*bonus)));
    };
    choose(cboAttackerBonus_, prefill.attackerBonus);
    choose(cboDefenderBonus_, prefill.defenderBonus);
    // The house rules' group is open where a rule given is not the usual one.
    if (prefill.attackerFaces || prefill.defenderFaces || prefill.attackerBonus || prefill.defenderBonus)
        grpRules_->setChecked(prefill.attackerFaces.value_or(6) != 6 || prefill.defenderFaces.value_or(6) != 6 ||
                              prefill.attackerBonus.value_or(mMain::DieBonus::None) != mMain::DieBonus::None ||
                              prefill.defenderBonus.value_or(mMain::DieBonus::None) != mMain::DieBonus::None);
}

void WholeBattleWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Neither kept nor given a size: as big as what it shows, within the screen's room less a
    // frame's guess (Qt's own first size stops at two thirds of the screen). Only now, shown
    // but not yet on the screen, are the layouts' sizes those of the first figures' rows and
    // the picture's room.
    if (!sized_) {
        sized_ = true;
        scroll_->updateGeometry();  // its size asked afresh of what it holds
        const QRect room = screen()->availableGeometry();
        resize(sizeHint().boundedTo(room.size() - QSize(16, 48)));
    }
    // Once the window manager has framed it, the whole frame goes inside the screen's room.
    // A move before it is framed would put its title bar off the screen: the size first, the
    // place a moment later.
    QTimer::singleShot(0, this, [this] { KeepOnScreen(false); });
    QTimer::singleShot(300, this, [this] { KeepOnScreen(true); });
    QTimer::singleShot(1000, this, [this] { KeepOnScreen(true); });  // a slow window manager's frame
}

void WholeBattleWindow::KeepOnScreen(bool move)
{
    if (isMaximized() || isFullScreen())
        return;
    const QRect room = screen()->availableGeometry();
    // The window manager's frame; before it has framed the window, the style's guess of a
    // title bar and borders, so that the frame to come fits too.
    QSize frame = frameGeometry().size() - geometry().size();
    QPoint clientInFrame = geometry().topLeft() - frameGeometry().topLeft();
    const bool framed = !frame.isEmpty();
    if (!framed) {
        const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
        const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
        frame = QSize(2 * border, titleBar + 2 * border);
        clientInFrame = QPoint(border, titleBar + border);
    }
    const QSize most = room.size() - frame;
    if (width() > most.width() || height() > most.height())
        resize(size().boundedTo(most).expandedTo(minimumSizeHint().boundedTo(most)));
    if (!move)
        return;
    const QRect outer(geometry().topLeft() - clientInFrame, size() + frame);
    const int x = std::clamp(outer.x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width()));
    const int y = std::clamp(outer.y(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height()));
    if (x == outer.x() && y == outer.y())
        return;
    // A framed window moves by its frame; one not framed yet by its client, below the frame to come.
    this->move(framed ? QPoint(x, y) : QPoint(x, y) + clientInFrame);
}

void WholeBattleWindow::closeEvent(QCloseEvent* event)
{
    // The simulated battles end with the window; the exact work is stopped by its destructor.
    simulation_.Cancel();
    Remember();
    QDialog::closeEvent(event);
}

bool WholeBattleWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (!key->matches(QKeySequence::Copy))
        return QDialog::eventFilter(watched, event);
    if (watched == tblEnds_) {
        // The table copies its rows, with the heads, rather than one cell.
        if (event->type() == QEvent::ShortcutOverride)
            event->accept();
        else
            CopyEnds();
        return event->type() == QEvent::KeyPress;
    }
    // A text field copies its selection; with nothing selected, Ctrl+C copies the figures, as
    // everywhere else in the window.
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && event->type() == QEvent::ShortcutOverride && !edit->hasSelectedText()) {
        event->ignore();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace velmoran
