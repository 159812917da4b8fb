#include "whole_battle_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "picture_view.h"
#include "program_info.h"

namespace velmoran {

namespace {

// An input with its label: an access key, a tool tip saying what it accepts, and the same for
// screen readers.
QLineEdit* AddInput(QGridLayout* grid, int row, int column, const QString& caption, const QString& accepts,
                    const char* name, const QString& text)
{
    auto* edit = new QLineEdit(text);
    edit->setObjectName(QString::fromLatin1(name));
    auto* label = new QLabel(caption);
    label->setBuddy(edit);
    edit->setToolTip(accepts);
    edit->setAccessibleName(QString(caption).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    edit->setAccessibleDescription(accepts);
    grid->addWidget(label, row, column);
    grid->addWidget(edit, row, column + 1);
    return edit;
}

QLabel* AddFigure(QFormLayout* form, const QString& caption, const char* name)
{
    auto* value = new QLabel;
    value->setObjectName(QString::fromLatin1(name));
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    value->setWordWrap(true);
    form->addRow(caption, value);
    return value;
}

}  // namespace

WholeBattleWindow::WholeBattleWindow(const WholeBattlePrefill& prefill, QWidget* parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Whole Battle"));
    setWindowIcon(ProgramIcon());
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    new QVBoxLayout(this);  // filled by the parts below, top to bottom
    BuildInputs();
    BuildRules();
    BuildFigures();
    BuildButtons();
    Prefill(prefill);

    busyTimer_ = new QTimer(this);
    busyTimer_->setInterval(100);
    connect(busyTimer_, &QTimer::timeout, this, &WholeBattleWindow::UpdateBusy);
    connect(&answers_, &ExactAnswers::Answered, this, &WholeBattleWindow::ShowAnswer, Qt::QueuedConnection);
    connect(&simulation_, &SimulatedBattles::Progress, this, &WholeBattleWindow::ShowSimulation,
            Qt::QueuedConnection);
    for (QLineEdit* edit : {txtAttackerArmies_, txtDefenderArmies_, txtAttackerDice_, txtDefenderDice_, txtStopAt_,
                            txtLeave_, txtGoal_, txtAttackerFaces_, txtDefenderFaces_})
        connect(edit, &QLineEdit::textChanged, this, &WholeBattleWindow::InputsChanged);
    for (QCheckBox* box : {chkAdvantage_, chkGoal_})
        connect(box, &QCheckBox::toggled, this, &WholeBattleWindow::InputsChanged);
    for (QComboBox* box : {cboAttackerBonus_, cboDefenderBonus_})
        connect(box, &QComboBox::currentIndexChanged, this, &WholeBattleWindow::InputsChanged);
    InputsChanged();
    txtAttackerArmies_->setFocus();
}

WholeBattleWindow::~WholeBattleWindow() = default;

void WholeBattleWindow::BuildInputs()
{
    auto* grid = new QGridLayout;
    txtAttackerArmies_ = AddInput(grid, 0, 0, tr("&Attacker's armies:"), BattleInputs::AttackerArmiesAccepts(),
                                  "txtAttackerArmies", QStringLiteral("10"));
    txtDefenderArmies_ = AddInput(grid, 1, 0, tr("&Defender's armies:"), BattleInputs::DefenderArmiesAccepts(),
                                  "txtDefenderArmies", QStringLiteral("8"));
    txtStopAt_ = AddInput(grid, 2, 0, tr("S&top at:"), BattleInputs::StopAtAccepts(), "txtStopAt", QStringLiteral("0"));
    txtLeave_ = AddInput(grid, 3, 0, tr("Armies &left in each territory taken:"), BattleInputs::LeaveAccepts(),
                         "txtLeave", QStringLiteral("1"));
    txtAttackerDice_ = AddInput(grid, 0, 2, tr("Attac&ker's most dice:"), BattleInputs::DiceAccepts(),
                                "txtAttackerDice", QStringLiteral("3"));
    txtDefenderDice_ = AddInput(grid, 1, 2, tr("Defender's &most dice:"), BattleInputs::DiceAccepts(),
                                "txtDefenderDice", QStringLiteral("2"));

    chkAdvantage_ = new QCheckBox(tr("Defender's ad&vantage"));
    chkAdvantage_->setObjectName(QStringLiteral("chkAdvantage"));
    chkAdvantage_->setChecked(true);
    chkAdvantage_->setToolTip(tr("Ticked, a tie costs the attacker; otherwise a tie costs nobody"));
    chkAdvantage_->setAccessibleDescription(chkAdvantage_->toolTip());
    grid->addWidget(chkAdvantage_, 2, 2, 1, 2);

    chkGoal_ = new QCheckBox(tr("&Goal: the fewest attacker armies that reach"));
    chkGoal_->setObjectName(QStringLiteral("chkGoal"));
    chkGoal_->setToolTip(tr("Ticked, the attacker's armies become the answer: the fewest that take everything "
                            "with at least the goal's chance"));
    chkGoal_->setAccessibleDescription(chkGoal_->toolTip());
    grid->addWidget(chkGoal_, 4, 0, 1, 2);
    txtGoal_ = AddInput(grid, 4, 2, tr("Goal's &chance (%):"), BattleInputs::GoalAccepts(), "txtGoal",
                        QStringLiteral("80"));
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    static_cast<QVBoxLayout*>(layout())->addLayout(grid);

    lblProblem_ = new QLabel;
    lblProblem_->setObjectName(QStringLiteral("lblProblem"));
    lblProblem_->setWordWrap(true);
    QPalette warning = lblProblem_->palette();
    warning.setColor(QPalette::WindowText, QColor(176, 0, 32));
    lblProblem_->setPalette(warning);
    layout()->addWidget(lblProblem_);
}

void WholeBattleWindow::BuildRules()
{
    // Most battles keep the plain dice, so the rules stay out of the way until asked for.
    grpRules_ = new QGroupBox(tr("House r&ules"));
    grpRules_->setObjectName(QStringLiteral("grpRules"));
    grpRules_->setCheckable(true);
    grpRules_->setChecked(false);
    grpRules_->setToolTip(tr("Ticked, shows the faces of each side's dice and their bonuses; they apply "
                             "even while hidden"));
    grpRules_->setAccessibleName(tr("House rules"));
    auto* contents = new QWidget;
    contents->setObjectName(QStringLiteral("rulesContents"));
    auto* grid = new QGridLayout(contents);
    grid->setContentsMargins(0, 0, 0, 0);
    txtAttackerFaces_ = AddInput(grid, 0, 0, tr("&Faces of the attacker's dice:"), BattleInputs::FacesAccepts(),
                                 "txtAttackerFaces", QStringLiteral("6"));
    txtDefenderFaces_ = AddInput(grid, 1, 0, tr("Faces of t&he defender's dice:"), BattleInputs::FacesAccepts(),
                                 "txtDefenderFaces", QStringLiteral("6"));
    const auto bonus = [&](int row, const QString& caption, const char* name) {
        auto* box = new QComboBox;
        box->setObjectName(QString::fromLatin1(name));
        box->addItem(tr("None"), QVariant::fromValue(int(mMain::DieBonus::None)));
        box->addItem(tr("Highest die +1"), QVariant::fromValue(int(mMain::DieBonus::High)));
        box->addItem(tr("Every die +1"), QVariant::fromValue(int(mMain::DieBonus::All)));
        box->setToolTip(BattleInputs::BonusAccepts());
        box->setAccessibleName(QString(caption).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
        box->setAccessibleDescription(BattleInputs::BonusAccepts());
        auto* label = new QLabel(caption);
        label->setBuddy(box);
        grid->addWidget(label, row, 2);
        grid->addWidget(box, row, 3);
        return box;
    };
    cboAttackerBonus_ = bonus(0, tr("&Bonus when attacking:"), "cboAttackerBonus");
    cboDefenderBonus_ = bonus(1, tr("Bonus &when defending:"), "cboDefenderBonus");
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    (new QVBoxLayout(grpRules_))->addWidget(contents);
    contents->setVisible(false);
    connect(grpRules_, &QGroupBox::toggled, contents, &QWidget::setVisible);
    layout()->addWidget(grpRules_);
}

void WholeBattleWindow::BuildFigures()
{
    auto* row = new QHBoxLayout;
    lblWin_ = new QLabel;
    lblWin_->setObjectName(QStringLiteral("lblWin"));
    QFont large = lblWin_->font();
    large.setPointSizeF(large.pointSizeF() * 2);
    large.setBold(true);
    lblWin_->setFont(large);
    lblWin_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(lblWin_, 1);
    prgBusy_ = new QProgressBar;
    prgBusy_->setObjectName(QStringLiteral("prgBusy"));
    prgBusy_->setRange(0, 100);
    prgBusy_->setMaximumWidth(160);
    prgBusy_->setFormat(tr("Working\u2026 %p %"));
    prgBusy_->setAccessibleName(tr("Exact figures being worked out"));
    prgBusy_->setVisible(false);
    row->addWidget(prgBusy_);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);

    auto* form = figures_ = new QFormLayout;
    lblGoal_ = AddFigure(form, tr("Goal:"), "lblGoal");
    lblAttackerLeft_ = AddFigure(form, tr("Attacker's armies left:"), "lblAttackerLeft");
    lblDefenderLeft_ = AddFigure(form, tr("Defender's armies left:"), "lblDefenderLeft");
    lblThrows_ = AddFigure(form, tr("Throws:"), "lblThrows");
    lblTerritories_ = AddFigure(form, tr("Territories:"), "lblTerritories");
    lblNote_ = new QLabel;
    lblNote_->setObjectName(QStringLiteral("lblNote"));
    lblNote_->setWordWrap(true);
    form->addRow(lblNote_);
    form->setRowVisible(lblGoal_, false);
    form->setRowVisible(lblTerritories_, false);
    lblNote_->setVisible(false);
    static_cast<QVBoxLayout*>(layout())->addLayout(form);

    picture_ = new PictureView;
    picture_->setObjectName(QStringLiteral("picture"));
    picture_->setAccessibleName(tr("Picture of the battle"));
    static_cast<QVBoxLayout*>(layout())->addWidget(picture_, 1);
}

void WholeBattleWindow::BuildButtons()
{
    auto* row = new QHBoxLayout;
    prgSimulation_ = new QProgressBar;
    prgSimulation_->setObjectName(QStringLiteral("prgSimulation"));
    prgSimulation_->setAccessibleName(tr("Simulated battles done"));
    prgSimulation_->setRange(0, 1);
    prgSimulation_->setValue(0);
    row->addWidget(prgSimulation_, 1);
    const auto button = [&](const QString& caption, const char* name, const QString& tip) {
        auto* b = new QPushButton(caption);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(tip);
        b->setAutoDefault(false);
        row->addWidget(b);
        return b;
    };
    cmdSimulate_ = button(tr("&Simulate"), "cmdSimulate",
                          tr("Simulates battles of these settings beside the exact figures"));
    cmdPause_ = button(tr("&Pause"), "cmdPause", tr("Pauses or resumes the simulated battles"));
    cmdCancel_ = button(tr("Ca&ncel"), "cmdCancel", tr("Stops the simulated battles"));
    cmdSavePicture_ = button(tr("Save P&icture\u2026"), "cmdSavePicture",
                             tr("Saves the picture as PNG, SVG or PDF"));
    cmdCopy_ = button(tr("C&opy"), "cmdCopy", tr("Copies the settings and figures as text (Ctrl+C)"));
    cmdClose_ = button(tr("Clos&e"), "cmdClose", tr("Closes this window (Esc)"));
    static_cast<QVBoxLayout*>(layout())->addLayout(row);

    auto* copy = new QAction(tr("Copy"), this);
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &WholeBattleWindow::Copy);
    addAction(copy);
    connect(cmdSimulate_, &QPushButton::clicked, this, &WholeBattleWindow::Simulate);
    connect(cmdPause_, &QPushButton::clicked, this, &WholeBattleWindow::PauseResume);
    connect(cmdCancel_, &QPushButton::clicked, this, &WholeBattleWindow::CancelSimulation);
    connect(cmdSavePicture_, &QPushButton::clicked, this, &WholeBattleWindow::SavePicture);
    connect(cmdCopy_, &QPushButton::clicked, this, &WholeBattleWindow::Copy);
    connect(cmdClose_, &QPushButton::clicked, this, &WholeBattleWindow::close);
    UpdateSimulationButtons();
}

void WholeBattleWindow::Prefill(const WholeBattlePrefill& prefill)
{
    const QLocale locale = this->locale();
    const auto set = [&](QLineEdit* edit, const std::optional<std::int32_t>& value) {
        if (value)
            edit->setText(locale.toString(*value));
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
    if (prefill.advantage)
        chkAdvantage_->setChecked(*prefill.advantage);
    if (prefill.goal) {
        chkGoal_->setChecked(true);
        txtGoal_->setText(locale.toString(100 * *prefill.goal, 'g', 6));
    }
    set(txtAttackerFaces_, prefill.attackerFaces);
    set(txtDefenderFaces_, prefill.defenderFaces);
    const auto choose = [](QComboBox* box, const std::optional<mMain::DieBonus>& bonus) {
        if (bonus)
            box->setCurrentIndex(box->findData(int(*bonus)));
    };
    choose(cboAttackerBonus_, prefill.attackerBonus);
    choose(cboDefenderBonus_, prefill.defenderBonus);
    if (prefill.attackerFaces || prefill.defenderFaces || prefill.attackerBonus || prefill.defenderBonus)
        grpRules_->setChecked(true);
}

void WholeBattleWindow::closeEvent(QCloseEvent* event)
{
    // The simulated battles end with the window; the exact work is stopped by its destructor.
    simulation_.Cancel();
    QDialog::closeEvent(event);
}

}  // namespace velmoran
