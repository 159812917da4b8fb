/*
 * Builds the whole-battle window's widgets and connects them to the exact answers, the simulated
 * battles and its own handlers. The constructor stacks the inputs, the house rules, the figures,
 * the result tabs and the luck part in one scrolling column, with the status line and buttons
 * below it. It then restores the kept inputs, applies the prefill, and only after that connects
 * each input to InputsChanged, which it calls once itself. Each input's object name is the key
 * Restore and Remember keep it under, and the choices' item data is the value kept, looked up
 * again with findData.
 */
#include "whole_battle_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

#include "elided_combo_box.h"
#include "elided_label.h"
#include "card_view.h"
#include "ends_table.h"
#include "figures_panel.h"
#include "fitting_scroll_area.h"
#include "picture_view.h"
#include "plan_view.h"
#include "tree_picture_view.h"
#include "program_info.h"

namespace velmoran {

namespace {

// An input with its label: an access key, a tool tip saying what it accepts, and the same for
// screen readers.
QLineEdit* AddInput(QGridLayout* grid, int row, int column, const QString& caption, const QString& accepts,
                    const char* name, const QString& text)
{
    auto* edit = new QLineEdit(text);
    // The object name is the settings key for this input's text, so no two inputs may share one.
    edit->setObjectName(QString::fromLatin1(name));
    auto* label = new QLabel(caption);
    label->setBuddy(edit);
    edit->setToolTip(accepts);
    // Every '&' and ':' is removed, so "S&top at:" is read out as "Stop at".
    edit->setAccessibleName(QString(caption).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    edit->setAccessibleDescription(accepts);
    // Each label and field take two grid columns, which is why callers place inputs at column 0 or
    // 2.
    grid->addWidget(label, row, column);
    grid->addWidget(edit, row, column + 1);
    return edit;
}

// A choice among a few, with its label as an input's.
QComboBox* AddChoice(QGridLayout* grid, int row, int column, const QString& caption, const QString& tip,
                     const char* name, std::initializer_list<std::pair<QString, int>> items)
{
    // Wide as its longest choice where there is room; on a narrow screen it gives way rather
    // than push the window's content sideways.
    auto* box = new ElidedComboBox;
    box->setObjectName(QString::fromLatin1(name));
    // The int data, not the text or the index, is what gets kept and found again, so items can be
    // reordered or translated without breaking kept settings.
    for (const auto& [text, data] : items)
        box->addItem(text, data);
    auto* label = new QLabel(caption);
    label->setBuddy(box);
    box->setToolTip(tip);
    box->setAccessibleName(QString(caption).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    box->setAccessibleDescription(tip);
    grid->addWidget(label, row, column);
    grid->addWidget(box, row, column + 1);
    return box;
}

QCheckBox* AddCheck(const QString& caption, const char* name, const QString& tip)
{
    // Unlike the other helpers it is not placed in a grid; the caller lays it out.
    auto* box = new QCheckBox(caption);
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(tip);
    box->setAccessibleDescription(tip);
    return box;
}

// English plurals ("1 army") come from a small translation of their own, wanted only while the
// program speaks English: a translation of the program brings its own plurals.
void InstallEnglishPlurals()
{
    static bool done = false;
    // With no application yet, it returns before setting the flag, so a later window can still
    // install the plurals.
    if (done || !QCoreApplication::instance())
        return;
    done = true;
    // A loaded translation of the program turns this title into something else; then its own
    // plurals apply and none are added.
    if (QCoreApplication::translate("velmoran::WholeBattleWindow", "Whole Battle") != QLatin1String("Whole Battle"))
        return;
    // The translator is parented to the application so it outlives this window; if it fails to
    // load it is deleted and the texts stay as written.
    auto* plurals = new QTranslator(QCoreApplication::instance());
    if (plurals->load(QStringLiteral(":/velmoran/plurals/velmoran_plurals_en.qm")))
        QCoreApplication::installTranslator(plurals);
    else
        delete plurals;
}

}  // namespace

WholeBattleWindow::WholeBattleWindow(const WholeBattlePrefill& prefill, QWidget* parent)
    : QDialog(parent), prefill_(prefill), answers_(this), simulation_(this)
{
    InstallEnglishPlurals();
    // Closing frees the window; Open keeps no pointer and finds open windows again among the
    // top-level widgets.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Whole Battle"));
    setWindowIcon(ProgramIcon());
    // Though a dialog, it is its own top-level window with minimise and maximise buttons.
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    // Everything but the buttons scrolls, so that the window fits any screen and never grows
    // by itself when the figures or the picture need more room.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->addWidget(BuildInputs());
    column->addWidget(BuildRules());
    column->addWidget(BuildFigures());
    // Only the result tabs stretch, so extra height goes to the picture and the table.
    column->addWidget(BuildResults(), 1);
    column->addWidget(BuildLuck());
    scroll_ = new FittingScrollArea;
    scroll_->setObjectName(QStringLiteral("scrollContent"));
    scroll_->setWidget(content);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    auto* window = new QVBoxLayout(this);
    // No margins at the top and sides, so the scroll area reaches the window's edges; the style's
    // bottom margin is kept under the buttons.
    window->setContentsMargins(0, 0, 0, window->contentsMargins().bottom());
    window->addWidget(scroll_, 1);
    window->addLayout(BuildButtons());
    // That bottom margin, read back from the outer layout, is given to the content's left, top and
    // right edges instead, so the inputs keep the usual margin inside the scroll area.
    column->setContentsMargins(window->contentsMargins().bottom(), window->contentsMargins().bottom(),
                               window->contentsMargins().bottom(), 0);

    busyTimer_ = new QTimer(this);
    busyTimer_->setInterval(100);
    // UpdateBusy runs every 100 ms for as long as the timer runs.
    connect(busyTimer_, &QTimer::timeout, this, &WholeBattleWindow::UpdateBusy);
    // Queued, so each handler runs later from this window's event loop, never inside the emitter's
    // own call.
    connect(&answers_, &ExactAnswers::Answered, this, &WholeBattleWindow::ShowAnswer, Qt::QueuedConnection);
    connect(&answers_, &ExactAnswers::CardAnswered, this, &WholeBattleWindow::ShowCardAnswer, Qt::QueuedConnection);
    connect(&answers_, &ExactAnswers::Failed, this, [this](std::uint64_t number, const QString& why) {
        // Only the latest question counts: a failure of an older request, whose number is no
        // longer asked_, is dropped.
        if (number == asked_) {
            answered_ = number;
            cardWaited_ = false;
            card_->SetMessage(tr("The work stopped: %1").arg(why));
            ShowFailure(why);
        }
    }, Qt::QueuedConnection);
    connect(&simulation_, &SimulatedBattles::Progress, this, &WholeBattleWindow::ShowSimulation,
            Qt::QueuedConnection);
    connect(&simulation_, &SimulatedBattles::Failed, this, [this](std::uint64_t run, const QString& why) {
        // A failure is shown only for the current run while it is still running, so one from a
        // cancelled or replaced run is ignored.
        if (run == simulation_.Run() && simulationRunning_) {
            simulationRunning_ = false;
            ShowFailure(why);
        }
    }, Qt::QueuedConnection);

    // Kept values first, then the prefill, so what the caller gives wins; both come before the
    // change signals are connected, so neither sets off InputsChanged.
    Restore();
    Prefill(prefill);
    for (QLineEdit* edit : {txtAttackerArmies_, txtDefenderArmies_, txtAttackerDice_, txtDefenderDice_, txtStopAt_,
                            txtLeave_, txtGoal_, txtAttackerFaces_, txtDefenderFaces_}) {
        connect(edit, &QLineEdit::textChanged, this, &WholeBattleWindow::InputsChanged);
        edit->installEventFilter(this);  // Ctrl+C with nothing selected copies the figures
    }
    connect(chkGoal_, &QCheckBox::toggled, this, &WholeBattleWindow::InputsChanged);
    // The same toggle also folds or opens the group, through the connection made in BuildRules.
    connect(grpRules_, &QGroupBox::toggled, this, &WholeBattleWindow::InputsChanged);
    for (QComboBox* box : {cboTies_, cboDefenderChoice_, cboAttackerBonus_, cboDefenderBonus_})
        connect(box, &QComboBox::currentIndexChanged, this, &WholeBattleWindow::InputsChanged);
    // One explicit call brings the figures and buttons up to date with the restored and prefilled
    // inputs.
    InputsChanged();
    txtAttackerArmies_->setFocus();
}

WholeBattleWindow::~WholeBattleWindow() = default;

QWidget* WholeBattleWindow::BuildInputs()
{
    // Two columns of inputs: the battle on the left, the dice's play on the right.
    auto* inputs = new QWidget;
    auto* grid = new QGridLayout(inputs);
    grid->setContentsMargins(0, 0, 0, 0);
    // These texts are the defaults only when nothing is kept; Restore replaces them with any kept
    // value.
    txtAttackerArmies_ = AddInput(grid, 0, 0, tr("&Attacker's armies that fight:"), BattleInputs::AttackerArmiesAccepts(),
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
    cboTies_ = AddChoice(grid, 2, 2, tr("T&ies go to:"),
                         tr("Whom a tie of a pair of dice favours: nobody (a tie costs nobody), the defender (a "
                            "tie costs the attacker) or the attacker (a tie costs the defender)"),
                         "cboTies",
                         {{tr("nobody"), int(mMain::TieRule::Nobody)},
                          {tr("the defender"), int(mMain::TieRule::Defender)},
                          {tr("the attacker"), int(mMain::TieRule::Attacker)}});
    // The defender is the default tie rule; Restore changes it only where a kept value matches an
    // item.
    cboTies_->setCurrentIndex(cboTies_->findData(int(mMain::TieRule::Defender)));
    cboDefenderChoice_ = AddChoice(grid, 3, 2, tr("Th&e defender throws:"),
                                   tr("Its most dice every time, or, having seen the attacker's dice, the number of "
                                      "dice that leaves the attacker the least chance to take everything"),
                                   "cboDefenderChoice",
                                   {{tr("its most dice"), int(mMain::DefenderChoice::Most)},
                                    {tr("the best number after seeing the attack"), int(mMain::DefenderChoice::Best)}});
    chkGoal_ = AddCheck(tr("&Goal: find the fewest attacker armies"), "chkGoal",
                        tr("Ticked, the attacker's armies become the answer: the fewest that take everything "
                           "with at least the goal's chance"));
    // The goal's tick box spans both left columns of row 4, beside its chance on the right.
    grid->addWidget(chkGoal_, 4, 0, 1, 2, Qt::AlignLeft);
    txtGoal_ = AddInput(grid, 4, 2, tr("Goal's &chance to take everything:"), BattleInputs::GoalAccepts(), "txtGoal",
                        QStringLiteral("80%"));
    // The left column's text boxes take what room is over (a chain is a long line), and give
    // way first where there is not, down to seven digits; the right column keeps the width
    // of its longest choice while there is room.
    for (QLineEdit* edit : {txtAttackerArmies_, txtDefenderArmies_, txtStopAt_, txtLeave_}) {
        // An ignored horizontal policy lets the layout give these fields whatever width is left;
        // the minimum of seven zeros' width is their floor.
        edit->setSizePolicy(QSizePolicy::Ignored, edit->sizePolicy().verticalPolicy());
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    }
    for (QLineEdit* edit : {txtAttackerDice_, txtDefenderDice_, txtGoal_})
        edit->setSizePolicy(QSizePolicy::Preferred, edit->sizePolicy().verticalPolicy());

    // What is wrong with the inputs, or how a chain was read: one line, always kept.
    lblProblem_ = new ElidedLabel;
    lblProblem_->setObjectName(QStringLiteral("lblProblem"));
    // One row across all four columns, under both columns of inputs.
    grid->addWidget(lblProblem_, 5, 0, 1, 4);
    return inputs;
}

QGroupBox* WholeBattleWindow::BuildRules()
{
    // Most battles keep the plain dice, so the rules stay out of the way until asked for; they
    // apply only while ticked, and ticked again they come back as they were set.
    grpRules_ = new QGroupBox(tr("House r&ules"));
    grpRules_->setObjectName(QStringLiteral("grpRules"));
    // Unticked by default; Restore ticks it only where it was kept ticked.
    grpRules_->setCheckable(true);
    grpRules_->setChecked(false);
    grpRules_->setFlat(true);
    grpRules_->setToolTip(tr("Ticked, each side's dice have these faces and bonuses; unticked, six-sided dice "
                             "without a bonus"));
    grpRules_->setAccessibleName(tr("House rules"));
    rulesContents_ = new QWidget;
    rulesContents_->setObjectName(QStringLiteral("rulesContents"));
    auto* grid = new QGridLayout(rulesContents_);
    grid->setContentsMargins(0, 0, 0, 0);
    txtAttackerFaces_ = AddInput(grid, 0, 0, tr("&Faces of the attacker's dice:"), BattleInputs::FacesAccepts(),
                                 "txtAttackerFaces", QStringLiteral("6"));
    txtDefenderFaces_ = AddInput(grid, 1, 0, tr("Faces of t&he defender's dice:"), BattleInputs::FacesAccepts(),
                                 "txtDefenderFaces", QStringLiteral("6"));
    // Built like AddChoice but with a plain combo box, and placed in the right-hand columns 2 and
    // 3.
    const auto bonus = [&](int row, const QString& caption, const char* name) {
        auto* box = new QComboBox;
        box->setObjectName(QString::fromLatin1(name));
        // The bonus is stored as an int so Restore and Prefill find it with findData(int(...)).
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
    // The fields and boxes take the spare width; the labels keep their own.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    auto* box = new QVBoxLayout(grpRules_);
    box->addWidget(rulesContents_);
    rulesContents_->setVisible(false);
    // Folded, the group is its title alone: no empty frame under it.
    const auto fold = [this, box](bool open) {
        rulesContents_->setVisible(open);
        grpRules_->setFlat(!open);
        box->setContentsMargins(open ? QMargins(9, 9, 9, 9) : QMargins(0, 0, 0, 0));
        // A flat group's style option is measured so only the tick box and title count, whether or
        // not the group is open.
        QStyleOptionGroupBox option;
        option.initFrom(grpRules_);
        option.text = grpRules_->title();
        option.subControls = QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel;
        option.features = QStyleOptionFrame::Flat;
        // The union of the tick box's and the label's rectangles is the title's room.
        const QRect title = grpRules_->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                               QStyle::SC_GroupBoxCheckBox, grpRules_) |
                            grpRules_->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                               QStyle::SC_GroupBoxLabel, grpRules_);
        // Closed, the group is capped at the title's bottom edge plus one pixel, so no empty frame
        // is drawn under it.
        grpRules_->setMaximumHeight(open ? QWIDGETSIZE_MAX : title.bottom() + 1);
    };
    connect(grpRules_, &QGroupBox::toggled, this, fold);
    // Folded now to match the unticked start; a later setChecked(true) from Restore emits toggled
    // and opens it.
    fold(false);
    return grpRules_;
}

QWidget* WholeBattleWindow::BuildFigures()
{
    auto* figures = new QWidget;
    auto* column = new QVBoxLayout(figures);
    column->setContentsMargins(0, 0, 0, 0);
    figures_ = new FiguresPanel;
    figures_->setObjectName(QStringLiteral("figures"));
    // A long answer shows how far it has come, in the table's free corner: nothing moves.
    prgBusy_ = new QProgressBar;
    prgBusy_->setObjectName(QStringLiteral("prgBusy"));
    prgBusy_->setRange(0, 100);
    // At 100 the text is at its widest ("Working… 100 %"), measured with four more average
    // characters as the bar's minimum width.
    prgBusy_->setValue(100);
    prgBusy_->setFormat(tr("Working\u2026 %p %"));
    prgBusy_->setAlignment(Qt::AlignCenter);
    prgBusy_->setMinimumWidth(prgBusy_->fontMetrics().horizontalAdvance(prgBusy_->text()) +
                              4 * prgBusy_->fontMetrics().averageCharWidth());
    prgBusy_->setAccessibleName(tr("Exact figures being worked out"));
    QSizePolicy kept = prgBusy_->sizePolicy();
    // Hidden, the bar keeps its room, so showing and hiding it moves nothing in the figures.
    kept.setRetainSizeWhenHidden(true);
    kept.setHorizontalPolicy(QSizePolicy::Fixed);
    prgBusy_->setSizePolicy(kept);
    prgBusy_->setVisible(false);
    figures_->SetCorner(prgBusy_);
    column->addWidget(figures_);
    lblNote_ = new QLabel;
    lblNote_->setObjectName(QStringLiteral("lblNote"));
    lblNote_->setWordWrap(true);
    // Hidden until there is a note to show.
    lblNote_->setVisible(false);
    column->addWidget(lblNote_);
    return figures;
}

QWidget* WholeBattleWindow::BuildResults()
{
    tabResults_ = new QTabWidget;
    tabResults_->setObjectName(QStringLiteral("tabResults"));
    picture_ = new PictureView;
    picture_->setObjectName(QStringLiteral("picture"));
    picture_->setAccessibleName(tr("Picture of the battle"));
    picture_->setAccessibleDescription(tr("Rest the pointer on a bar to read its figures"));
    tabResults_->addTab(picture_, tr("Picture"));

    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    ends_ = new EndsTable(this);
    tblEnds_ = new QTableView;
    tblEnds_->setObjectName(QStringLiteral("tblEnds"));
    tblEnds_->setModel(ends_);
    // Whole rows are selected, which is what Ctrl+C and Copy Table copy.
    tblEnds_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblEnds_->verticalHeader()->setVisible(false);
    // Rows are the font's height plus 6 pixels.
    tblEnds_->verticalHeader()->setDefaultSectionSize(tblEnds_->fontMetrics().height() + 6);
    tblEnds_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tblEnds_->setAccessibleName(tr("Table of the ends"));
    tblEnds_->installEventFilter(this);  // Ctrl+C copies the rows chosen, with the heads
    column->addWidget(tblEnds_, 1);
    auto* copy = new QPushButton(tr("Cop&y Table"));
    copy->setObjectName(QStringLiteral("cmdCopyEnds"));
    // Not a default button, so Enter in a field does not press it.
    copy->setAutoDefault(false);
    copy->setToolTip(tr("Copies the table with its heads, tab-separated, for a spreadsheet"));
    connect(copy, &QPushButton::clicked, this, &WholeBattleWindow::CopyEnds);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(copy);
    column->addLayout(row);
    tabResults_->addTab(page, tr("Table of the ends"));

    // Only while the defender plays its best: its tab is hidden otherwise.
    card_ = new CardView;
    card_->setObjectName(QStringLiteral("card"));
    card_->setAccessibleName(tr("Defender's card"));
    card_->setAccessibleDescription(tr("Rest the pointer on a cell to read its chances"));
    tabResults_->addTab(card_, tr("Defender's card"));
    // Hidden tabs stay in the widget; their places are found with indexOf because inserting shifts
    // indices.
    tabResults_->setTabVisible(tabResults_->indexOf(card_), false);

    // Only for a tree of territories: its picture in place of a battle's, and the attacker's best plan.
    treePicture_ = new TreePictureView;
    treePicture_->setObjectName(QStringLiteral("treePicture"));
    treePicture_->setAccessibleName(tr("Picture of the tree"));
    // Inserted at 1, right after the battle's picture, which moves the table's page to index 2.
    tabResults_->insertTab(1, treePicture_, tr("Picture"));
    tabResults_->setTabVisible(tabResults_->indexOf(treePicture_), false);
    plan_ = new PlanView;
    plan_->setObjectName(QStringLiteral("plan"));
    plan_->setAccessibleName(tr("The attacker's plan"));
    tabResults_->addTab(plan_, tr("Plan"));
    tabResults_->setTabVisible(tabResults_->indexOf(plan_), false);
    // The buttons are brought up to date whenever another tab is chosen.
    connect(tabResults_, &QTabWidget::currentChanged, this, &WholeBattleWindow::UpdateButtons);
    return tabResults_;
}

QLayout* WholeBattleWindow::BuildButtons()
{
    auto* rows = new QVBoxLayout;
    rows->setContentsMargins(9, 6, 9, 0);
    auto* status = new QHBoxLayout;
    prgSimulation_ = new QProgressBar;
    prgSimulation_->setObjectName(QStringLiteral("prgSimulation"));
    prgSimulation_->setAccessibleName(tr("Simulated battles done"));
    // With a range of 0 to 1, a value of 1 shows the widest text, "Simulated 100 %".
    prgSimulation_->setRange(0, 1);
    prgSimulation_->setValue(0);
    prgSimulation_->setFormat(tr("Simulated %p %"));
    prgSimulation_->setAlignment(Qt::AlignCenter);
    prgSimulation_->setValue(1);  // the widest text, "100 %", measured for its width
    prgSimulation_->setMinimumWidth(prgSimulation_->fontMetrics().horizontalAdvance(prgSimulation_->text()) +
                                    6 * prgSimulation_->fontMetrics().averageCharWidth());
    // Back to 0 once its width has been measured from that text.
    prgSimulation_->setValue(0);
    // No bar before there is a simulation to measure; its room kept, so that nothing moves.
    QSizePolicy kept = prgSimulation_->sizePolicy();
    // The hidden bar keeps its room in the status row, so the label beside it does not move when
    // it appears.
    kept.setRetainSizeWhenHidden(true);
    prgSimulation_->setSizePolicy(kept);
    prgSimulation_->setVisible(false);
    status->addWidget(prgSimulation_);
    lblStatus_ = new ElidedLabel;
    lblStatus_->setObjectName(QStringLiteral("lblStatus"));
    // The label takes the rest of the row and elides what does not fit.
    status->addWidget(lblStatus_, 1);
    rows->addLayout(status);

    auto* row = new QHBoxLayout;
    const auto button = [&](const QString& caption, const char* name, const QString& tip) {
        auto* b = new QPushButton(caption);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(tip);
        // No button here is a default one, so Enter in an input presses none of them.
        b->setAutoDefault(false);
        row->addWidget(b);
        return b;
    };
    cmdSimulate_ = button(tr("&Simulate"), "cmdSimulate",
                          tr("Simulates battles of these settings beside the exact figures"));
    cmdPause_ = button(tr("&Pause"), "cmdPause", tr("Pauses or resumes the simulated battles"));
    cmdCancel_ = button(tr("Ca&ncel"), "cmdCancel", tr("Stops the simulated battles"));
    row->addStretch(1);
    cmdSavePicture_ = button(tr("Sa&ve Picture\u2026"), "cmdSavePicture",
                             tr("Saves the picture as PNG, SVG or PDF"));
    cmdCopy_ = button(tr("C&opy"), "cmdCopy", tr("Copies the settings and figures as text (Ctrl+C)"));
    // Esc closes the window: its letters serve the inputs, which outnumber the alphabet's spare ones.
    cmdClose_ = button(tr("Close"), "cmdClose", tr("Closes this window (Esc)"));
    rows->addLayout(row);

    auto* copy = new QAction(tr("Copy"), this);
    copy->setObjectName(QStringLiteral("actCopy"));
    // The window-wide Ctrl+C; the event filter lets the table and a line edit with selected text
    // take the key first, and otherwise leaves it to this action.
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &WholeBattleWindow::Copy);
    addAction(copy);
    connect(cmdSimulate_, &QPushButton::clicked, this, &WholeBattleWindow::Simulate);
    connect(cmdPause_, &QPushButton::clicked, this, &WholeBattleWindow::PauseResume);
    connect(cmdCancel_, &QPushButton::clicked, this, &WholeBattleWindow::CancelSimulation);
    connect(cmdSavePicture_, &QPushButton::clicked, this, &WholeBattleWindow::SavePicture);
    connect(cmdCopy_, &QPushButton::clicked, this, &WholeBattleWindow::Copy);
    connect(cmdClose_, &QPushButton::clicked, this, &WholeBattleWindow::close);
    // Called once the buttons exist, for the state before any answer or simulation.
    UpdateButtons();
    return rows;
}

}  // namespace velmoran
