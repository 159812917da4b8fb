// The whole-battle window's answers: reading the inputs, asking the exact worker, showing what
// comes back, and the simulated battles beside it.

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include "battle_report.h"
#include "picture_view.h"
#include "whole_battle_window.h"

namespace velmoran {

namespace {

void SetFigure(QLabel* label, const ShownFigure& figure)
{
    label->setText(figure.value);
    label->setAccessibleName(figure.name);
    label->setAccessibleDescription(figure.value);
}

// Several figures in one label, a line each.
void SetFigures(QFormLayout* form, QLabel* label, const QList<ShownFigure>& figures, const QString& name)
{
    QStringList lines;
    for (const ShownFigure& figure : figures)
        lines << WholeBattleWindow::tr("%1: %2").arg(figure.name, figure.value);
    label->setText(lines.join(QLatin1Char('\n')));
    label->setAccessibleName(name);
    label->setAccessibleDescription(lines.join(QStringLiteral("; ")));
    form->setRowVisible(label, !figures.isEmpty());
}

}  // namespace

void WholeBattleWindow::InputsChanged()
{
    BattleInputText text{txtAttackerArmies_->text(), txtDefenderArmies_->text(), txtAttackerDice_->text(),
                         txtDefenderDice_->text(), txtStopAt_->text(), txtLeave_->text(), txtGoal_->text(),
                         chkAdvantage_->isChecked(), chkGoal_->isChecked()};
    text.attackerFaces = txtAttackerFaces_->text();
    text.defenderFaces = txtDefenderFaces_->text();
    text.attackerBonus = static_cast<mMain::DieBonus>(cboAttackerBonus_->currentData().toInt());
    text.defenderBonus = static_cast<mMain::DieBonus>(cboDefenderBonus_->currentData().toInt());
    // With a goal the attacker's armies are its answer, shown and not typed.
    txtAttackerArmies_->setReadOnly(text.goal);
    txtGoal_->setEnabled(text.goal);
    auto read = BattleInputs::Read(text, locale());
    if (auto* problem = std::get_if<InputProblem>(&read)) {
        question_.reset();
        MarkProblem(*problem);
        SetGreyed(true);
        UpdateSimulationButtons();
        return;
    }
    MarkProblem(std::nullopt);
    question_ = std::get<BattleQuestion>(read);
    txtLeave_->setEnabled(question_->IsChain());
    if (lastAsked_ == question_) {
        SetGreyed(Working());
        UpdateSimulationButtons();
        return;
    }
    lastAsked_ = question_;
    answers_.Ask(*question_, ++asked_);
    busyTimer_->start();
    UpdateSimulationButtons();
}

void WholeBattleWindow::MarkProblem(const std::optional<InputProblem>& problem)
{
    using Field = InputProblem::Field;
    const std::pair<Field, QLineEdit*> fields[] = {
        {Field::AttackerArmies, txtAttackerArmies_}, {Field::DefenderArmies, txtDefenderArmies_},
        {Field::AttackerDice, txtAttackerDice_},     {Field::DefenderDice, txtDefenderDice_},
        {Field::StopAt, txtStopAt_},                 {Field::Leave, txtLeave_},
        {Field::Goal, txtGoal_},                     {Field::AttackerFaces, txtAttackerFaces_},
        {Field::DefenderFaces, txtDefenderFaces_}};
    for (const auto& [field, edit] : fields) {
        const bool marked = problem && problem->field == field;
        if (edit->property("marked").toBool() == marked)
            continue;
        edit->setProperty("marked", marked);
        // A light red ground shows the field at a glance; screen readers hear what it accepts.
        QPalette palette = edit->style()->standardPalette();
        if (marked)
            palette.setColor(QPalette::Base, QColor(255, 214, 214));
        edit->setPalette(palette);
    }
    // A rule not accepted must not hide in the folded group.
    if (problem && (problem->field == Field::AttackerFaces || problem->field == Field::DefenderFaces))
        grpRules_->setChecked(true);
    lblProblem_->setText(problem ? problem->message : QString());
    lblProblem_->setAccessibleName(problem ? tr("Input not accepted") : QString());
    lblProblem_->setAccessibleDescription(problem ? problem->message : QString());
    lblProblem_->setVisible(problem.has_value());
}

void WholeBattleWindow::ShowAnswer(std::uint64_t number, std::shared_ptr<const ExactAnswer> answer)
{
    if (number != asked_)
        return;  // stale: the inputs have changed since
    answered_ = number;
    answer_ = std::move(answer);
    busyTimer_->stop();
    prgBusy_->setVisible(false);
    if (answer_->goal)
        txtAttackerArmies_->setText(answer_->goal->armies ? locale().toString(*answer_->goal->armies) : QString());
    // Simulated battles of other settings no longer belong beside these figures.
    if (simulated_ && !(BattleQuestion::SameChain(simulated_->question.chain, answer_->question.chain))) {
        simulation_.Cancel();
        simulationRunning_ = false;
        simulated_.reset();
        prgSimulation_->setRange(0, 1);
        prgSimulation_->setValue(0);
    }
    ShowReport();
    SetGreyed(!question_);
    UpdateSimulationButtons();
}

void WholeBattleWindow::ShowReport()
{
    if (!answer_)
        return;
    const SimulatedTallies* simulated =
        simulated_ && BattleQuestion::SameChain(simulated_->question.chain, answer_->question.chain) ? simulated_.get() : nullptr;
    const BattleReport report = BattleReports::Make(*answer_, simulated, locale());
    SetFigure(lblWin_, report.win);
    lblWin_->setText(tr("%1: %2").arg(report.win.name, report.win.value));
    SetFigure(lblAttackerLeft_, report.attackerLeft);
    SetFigure(lblDefenderLeft_, report.defenderLeft);
    SetFigure(lblThrows_, report.throws);
    SetFigures(figures_, lblTerritories_, report.territories, tr("Chance to take each territory"));
    SetFigures(figures_, lblGoal_, report.goal, tr("Goal"));
    lblNote_->setText(report.note);
    lblNote_->setVisible(!report.note.isEmpty());
    picture_->SetPicture(BattleReports::Picture(*answer_, simulated));
}

void WholeBattleWindow::UpdateBusy()
{
    // Quick answers come without a mark; a long one shows how far it has come.
    prgBusy_->setVisible(Working());
    prgBusy_->setValue(int(100 * answers_.Done()));
    SetGreyed(!question_ || Working());
    if (!Working())
        busyTimer_->stop();
}

void WholeBattleWindow::SetGreyed(bool greyed)
{
    for (QLabel* label : {lblWin_, lblAttackerLeft_, lblDefenderLeft_, lblThrows_, lblTerritories_, lblGoal_})
        label->setEnabled(!greyed);
    picture_->SetGreyed(greyed);
}

void WholeBattleWindow::Simulate()
{
    if (!question_ || !answer_ || Working())
        return;
    if (question_->goal && !(answer_->goal && answer_->goal->armies))
        return;
    const BattleQuestion question = answer_->question;  // a goal's answer as the attacker's armies
    const std::int64_t limit = DefaultSimulatedBattles(question.chain);
    prgSimulation_->setRange(0, int(limit));
    prgSimulation_->setValue(0);
    simulated_.reset();
    simulationRunning_ = true;
    simulation_.Begin(question, limit);
    cmdPause_->setText(tr("&Pause"));
    UpdateSimulationButtons();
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
    UpdateSimulationButtons();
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
    UpdateSimulationButtons();
}

void WholeBattleWindow::UpdateSimulationButtons()
{
    cmdSimulate_->setEnabled(!simulationRunning_ && question_ && answer_ && !Working());
    cmdPause_->setEnabled(simulationRunning_);
    cmdCancel_->setEnabled(simulationRunning_);
    cmdSavePicture_->setEnabled(answer_ != nullptr);
    cmdCopy_->setEnabled(answer_ != nullptr);
}

}  // namespace velmoran
