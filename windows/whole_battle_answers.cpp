// The whole-battle window's answers: reading the inputs, asking the exact worker, showing what
// comes back, and the simulated battles beside it.

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTimer>

#include "battle_report.h"
#include "card_view.h"
#include "elided_label.h"
#include "ends_table.h"
#include "figures_panel.h"
#include "picture_view.h"
#include "plan_view.h"
#include "tree_picture_view.h"
#include "tree_text.h"
#include "tree_report.h"
#include "tree_words.h"
#include "whole_battle_window.h"

namespace velmoran {

namespace {

// A field's look: a light red ground for one not accepted, the window's own for one that is
// read-only (a goal's answer), else the usual.
void Mark(QLineEdit* edit, bool marked, const QString& problem, const QString& accepts)
{
    QPalette palette = edit->style()->standardPalette();
    if (marked)
        palette.setColor(QPalette::Base, QColor(255, 214, 214));
    else if (edit->isReadOnly())
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    edit->setPalette(palette);
    edit->setProperty("marked", marked);
    const QString tip = marked ? problem + QLatin1Char('\n') + accepts : accepts;
    edit->setToolTip(tip);
    edit->setAccessibleDescription(tip);
}

}  // namespace

BattleInputText WholeBattleWindow::InputText() const
{
    BattleInputText text{txtAttackerArmies_->text(), txtDefenderArmies_->text(), txtAttackerDice_->text(),
                         txtDefenderDice_->text(), txtStopAt_->text(), txtLeave_->text(), txtGoal_->text(),
                         static_cast<mMain::TieRule>(cboTies_->currentData().toInt()),
                         static_cast<mMain::DefenderChoice>(cboDefenderChoice_->currentData().toInt()),
                         chkGoal_->isChecked()};
    text.rules = grpRules_->isChecked();
    text.locale = locale();
    text.attackerFaces = txtAttackerFaces_->text();
    text.defenderFaces = txtDefenderFaces_->text();
    text.attackerBonus = static_cast<mMain::DieBonus>(cboAttackerBonus_->currentData().toInt());
    text.defenderBonus = static_cast<mMain::DieBonus>(cboDefenderBonus_->currentData().toInt());
    return text;
}

void WholeBattleWindow::InputsChanged()
{
    const BattleInputText text = InputText();
    // With a goal the attacker's armies are its answer, shown and not typed.
    txtAttackerArmies_->setReadOnly(text.goalWanted);
    txtGoal_->setEnabled(text.goalWanted);
    auto read = BattleInputs::Read(text);
    const auto* problems = std::get_if<InputProblems>(&read);
    MarkProblems(problems ? *problems : InputProblems{});
    if (problems)
        question_.reset();
    else
        question_ = std::get<BattleQuestion>(read);
    // Simulated battles of other settings stop at once, before their first tallies too.
    if (simulationRunning_ && question_ != simulating_)
        CancelSimulation();
    ShowTabs(text);
    if (question_) {
        txtLeave_->setEnabled(question_->IsChain() || question_->IsTree());
        if (!answer_)
            ShowPlaceholders(*question_);
        if (question_->IsChain())
            lblProblem_->SetLine(BattleInputs::ChainAsRead(question_->chain.defenderArmies, locale()));
        else if (question_->IsTree())
            lblProblem_->SetLine(TreeWords::AsRead(*question_->tree, locale()));
        if (lastAsked_ != question_) {
            lastAsked_ = question_;
            answers_.Ask(*question_, ++asked_);
            busyShown_ = 0;
            prgBusy_->setValue(0);
            busyTimer_->start();
        }
    }
    SetGreyed(Stale());
    UpdateButtons();
}

void WholeBattleWindow::ShowTabs(const BattleInputText& text)
{
    // A tree has its plan, and neither a table of ends nor a defender's card of its own; while the
    // field is not accepted the tabs stay as they were.
    const bool tree = question_ ? question_->IsTree() : tabResults_->isTabVisible(tabResults_->indexOf(plan_));
    tabResults_->setTabVisible(tabResults_->indexOf(card_),
                               !tree && text.defenderChoice == mMain::DefenderChoice::Best);
    tabResults_->setTabVisible(tabResults_->indexOf(tblEnds_->parentWidget()), !tree);
    tabResults_->setTabVisible(tabResults_->indexOf(plan_), tree);
    tabResults_->setTabVisible(tabResults_->indexOf(treePicture_), tree);
    tabResults_->setTabVisible(tabResults_->indexOf(picture_), !tree);
}

void WholeBattleWindow::MarkProblems(const InputProblems& problems)
{
    using Field = InputProblem::Field;
    const std::tuple<Field, QLineEdit*, QString> fields[] = {
        {Field::AttackerArmies, txtAttackerArmies_, BattleInputs::AttackerArmiesAccepts()},
        {Field::DefenderArmies, txtDefenderArmies_, BattleInputs::DefenderArmiesAccepts()},
        {Field::AttackerDice, txtAttackerDice_, BattleInputs::DiceAccepts()},
        {Field::DefenderDice, txtDefenderDice_, BattleInputs::DiceAccepts()},
        {Field::StopAt, txtStopAt_, BattleInputs::StopAtAccepts()},
        {Field::Leave, txtLeave_, BattleInputs::LeaveAccepts()},
        {Field::Goal, txtGoal_, BattleInputs::GoalAccepts()},
        {Field::AttackerFaces, txtAttackerFaces_, BattleInputs::FacesAccepts()},
        {Field::DefenderFaces, txtDefenderFaces_, BattleInputs::FacesAccepts()}};
    QStringList messages;
    for (const auto& [field, edit, accepts] : fields) {
        QString problem;
        for (const InputProblem& p : problems)
            if (p.field == field)
                problem = p.message;
        Mark(edit, !problem.isEmpty(), problem, accepts);
    }
    for (const InputProblem& p : problems)
        messages << p.message;
    // Every problem, first to last, in the one line kept for them (each also in its field's tip).
    // The grey of a note from the window's own palette: the line's own turned red for good by
    // an earlier problem (setColor sets every colour group).
    QPalette palette = lblProblem_->palette();
    palette.setColor(QPalette::WindowText, problems.isEmpty() ? this->palette().color(QPalette::Disabled, QPalette::WindowText)
                                                              : QColor(176, 0, 32));
    lblProblem_->setPalette(palette);
    lblProblem_->SetLine(messages.join(QLatin1Char(' ')));
    lblProblem_->setAccessibleName(problems.isEmpty() ? QString() : tr("Input not accepted"));
    lblProblem_->setAccessibleDescription(messages.join(QLatin1Char(' ')));
}

void WholeBattleWindow::ShowAnswer(std::uint64_t number, std::shared_ptr<const ExactAnswer> answer)
{
    if (number != asked_) {
        emit AnswerArrived(number, false);
        return;  // stale: the inputs have changed since
    }
    answered_ = number;
    answer_ = std::move(answer);
    ClearLuck();  // the end clicked was one of the last answer's
    cardWaited_ = WantsCard(*answer_);
    if (!cardWaited_)
        busyTimer_->stop();
    prgBusy_->setVisible(false);
    if (answer_->goal)
        txtAttackerArmies_->setText(answer_->goal->armies ? QString::number(*answer_->goal->armies) : QString());
    else if (answer_->question.IsTree() && answer_->question.goal)
        txtAttackerArmies_->setText(answer_->treeGoal ? QString::number(*answer_->treeGoal) : QString());
    // Simulated battles of other settings no longer belong beside these figures.
    if (simulated_ && !MatchingSimulation()) {
        simulated_.reset();
        prgSimulation_->setVisible(false);
    }
    ShowReport();
    SetGreyed(Stale());
    UpdateButtons();
    Remember();
    emit AnswerArrived(number, true);
}

void WholeBattleWindow::ShowFailure(const QString& why)
{
    busyTimer_->stop();
    prgBusy_->setVisible(false);
    SetStatus(tr("The work stopped: %1").arg(why));
    UpdateButtons();
}

const SimulatedTallies* WholeBattleWindow::MatchingSimulation() const
{
    return simulated_ && answer_ && simulated_->question.chain == answer_->question.chain ? simulated_.get() : nullptr;
}

void WholeBattleWindow::ShowReport()
{
    if (!answer_)
        return;
    const SimulatedTallies* simulated = MatchingSimulation();
    if (answer_->question.IsTree()) {
        ShowTree(simulated);
        return;
    }
    const BattleReport report = BattleReports::Make(*answer_, simulated, locale());
    QList<FigureRow> rows{report.win};
    rows << report.goal << report.figures;
    figures_->SetRows(rows);
    lblNote_->setText(report.note);
    lblNote_->setVisible(!report.note.isEmpty());
    plots::Picture picture = BattleReports::Picture(*answer_, simulated);
    ends_->SetPicture(picture, locale(), answer_->chain ? &*answer_->chain : nullptr,
                      simulated && simulated->chain ? &*simulated->chain : nullptr);
    if (BattleReports::HasBars(picture))
        picture_->SetPicture(std::move(picture));
    else
        picture_->SetMessage(report.note.isEmpty() ? tr("Nothing to draw: the goal is out of reach.") : report.note);
    ShowCard();
}

void WholeBattleWindow::ShowTree(const SimulatedTallies*)
{
    const BattleReport report = TreeReports::Make(*answer_, locale());
    QList<FigureRow> rows{report.goal};
    rows << report.win << report.figures;
    figures_->SetRows(rows);
    lblNote_->setText(report.note);
    lblNote_->setVisible(!report.note.isEmpty());
    if (answer_->tree) {
        // The plan beside the picture in the command line's words, counts with the same decision together.
        const mMain::TreeSettings settings = answer_->question.TreeOf();
        std::vector<QString> lines;
        const cli::TreeTextFormat text(locale());
        for (const QString& line : text.Plan(settings.tree, answer_->tree->likely, settings.leave).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            lines.push_back(line.trimmed());
        treePicture_->SetPicture(plots::TreePictureOf(settings, answer_->tree, {}, std::nullopt, {}, std::move(lines)));
    } else {
        treePicture_->SetMessage(report.note.isEmpty() ? tr("Nothing to draw: the goal is out of reach.") : report.note);
    }
    const QList<PlanLine> plan = TreeReports::Plan(*answer_, locale());
    if (plan.isEmpty())
        plan_->SetMessage(answer_->tree          ? tr("The attacker has nothing to decide: one way leads through the tree.")
                          : !report.note.isEmpty() ? report.note
                                                   : tr("Nothing to show: there are no exact figures for this tree."));
    else
        plan_->SetPlan(plan);
}

void WholeBattleWindow::ShowCardAnswer(std::uint64_t number, std::shared_ptr<mMain::DefenderCard> card)
{
    if (number != answered_ || !answer_ || !cardWaited_)
        return;  // the figures it belongs to are no longer shown
    cardWaited_ = false;
    if (!Working())
        busyTimer_->stop();
    if (card->rows.empty()) {
        card_->SetMessage(tr("The defender has no choice to make in this battle: it is never attacked with two "
                             "armies or more on its side."));
    } else {
        // The rows moved, not copied: a card of 10000 armies has tens of thousands of cells.
        plots::DefenderCardPicture picture = BattleReports::CardPicture(*answer_);
        picture.card = std::move(*card);
        card_->SetCard(std::move(picture));
    }
    UpdateButtons();
}

void WholeBattleWindow::ShowCard()
{
    const mMain::ChainSettings& settings = answer_->question.chain;
    if (cardWaited_)
        card_->SetMessage(tr("The defender's card is being worked out\u2026 %1 %")
                              .arg(locale().toString(int(100 * answers_.CardDone()))));
    else if (WantsCard(*answer_))
        return;  // its card, or why it has none, is on show since it came
    else if (settings.dice.defenderChoice != mMain::DefenderChoice::Best)
        card_->SetMessage(tr("The defender throws its most dice: it has no card."));
    else if (settings.dice.lngDefenderDice < 2)
        card_->SetMessage(tr("The defender throws one die at most: it has no choice to make."));
    else
        card_->SetMessage(tr("Nothing to show: there are no exact figures for this battle."));
}

bool WholeBattleWindow::CardShown() const { return tabResults_->currentWidget() == card_ && card_->Card(); }

void WholeBattleWindow::ShowPlaceholders(const BattleQuestion& question)
{
    // Before the first answer, the rows and the room of the question's figures: the window
    // opens at the size it keeps.
    ExactAnswer waiting;
    waiting.question = question;
    const BattleReport report = question.IsTree() ? TreeReports::Make(waiting, locale())
                                                  : BattleReports::Make(waiting, nullptr, locale());
    QList<FigureRow> rows{report.win};
    rows << report.figures;
    for (FigureRow& row : rows)
        row.exact = QStringLiteral("\u2026");
    figures_->SetRows(rows);
    picture_->ExpectChain(question.IsChain());
    picture_->SetMessage(tr("The exact figures are being worked out\u2026"));
    treePicture_->SetMessage(tr("The exact figures are being worked out\u2026"));
    card_->SetMessage(tr("The exact figures are being worked out\u2026"));
}

void WholeBattleWindow::UpdateBusy()
{
    // Quick answers come without a mark; a long one shows how far it has come, never going back.
    prgBusy_->setVisible(Working());
    if (Working()) {
        busyShown_ = std::max(busyShown_, answers_.Done());
        prgBusy_->setValue(int(100 * busyShown_));
    } else if (cardWaited_ && answer_) {
        ShowCard();
    }
    SetGreyed(Stale());
    if (!Working() && !cardWaited_)
        busyTimer_->stop();
}

void WholeBattleWindow::SetGreyed(bool greyed)
{
    figures_->SetGreyed(greyed);
    picture_->SetGreyed(greyed);
    card_->SetGreyed(greyed);
    plan_->SetGreyed(greyed);
    treePicture_->SetGreyed(greyed);
}

void WholeBattleWindow::SetStatus(const QString& text) { lblStatus_->SetLine(text); }

void WholeBattleWindow::Simulate()
{
    if (Stale() || !answer_ || answer_->question.IsTree())
        return;
    if (question_->goal && !(answer_->goal && answer_->goal->armies))
        return;
    const BattleQuestion question = answer_->question;  // a goal's answer as the attacker's armies
    const std::int64_t limit = DefaultSimulatedBattles(question.chain);
    prgSimulation_->setRange(0, int(limit));
    prgSimulation_->setValue(0);
    prgSimulation_->setVisible(true);
    simulated_.reset();
    simulationRunning_ = true;
    simulating_ = question_;
    simulation_.Begin(question, limit, answer_->play);
    cmdPause_->setText(tr("&Pause"));
    SetStatus(QString());
    UpdateButtons();
}

void WholeBattleWindow::PauseResume()
{
    if (!simulationRunning_)
        return;
    const bool pause = !simulation_.Paused();
    simulation_.SetPaused(pause);
    cmdPause_->setText(pause ? tr("&Resume") : tr("&Pause"));
}

void WholeBattleWindow::CancelSimulation()
{
    simulation_.Cancel();
    simulationRunning_ = false;
    cmdPause_->setText(tr("&Pause"));
    if (!simulated_)
        prgSimulation_->setVisible(false);  // nothing simulated to measure
    UpdateButtons();
}

void WholeBattleWindow::ShowSimulation(std::shared_ptr<const SimulatedTallies> tallies, bool finished)
{
    if (!simulationRunning_ || tallies->run != simulation_.Run())
        return;  // cancelled or superseded: what was on its way stays out
    simulated_ = std::move(tallies);
    prgSimulation_->setValue(int(simulated_->Done()));
    if (finished) {
        simulationRunning_ = false;
        cmdPause_->setText(tr("&Pause"));
    }
    ShowReport();
    UpdateButtons();
}

void WholeBattleWindow::UpdateButtons()
{
    // Simulated attacks on a tree are the command line's (-n) for now.
    cmdSimulate_->setEnabled(!simulationRunning_ && !Stale() && answer_ && !answer_->question.IsTree());
    cmdPause_->setEnabled(simulationRunning_);
    cmdCancel_->setEnabled(simulationRunning_);
    // A picture of figures that are not the inputs' waits for theirs.
    const QWidget* shown = tabResults_->currentWidget();
    cmdSavePicture_->setEnabled(!Stale() && (shown == card_          ? card_->Card().has_value()
                                             : shown == treePicture_ ? treePicture_->Picture().has_value()
                                                                     : picture_->Picture().has_value()));
    cmdCopy_->setEnabled(answer_ != nullptr);
}

}  // namespace velmoran
