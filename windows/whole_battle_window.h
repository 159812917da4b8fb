#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <QDialog>
#include <QElapsedTimer>

#include "battle_question.h"
#include "exact_answers.h"
#include "simulated_battles.h"
#include "window_extras.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace velmoran {

class PictureView;

// The whole-battle window: a battle or a chain of territories, maybe with a goal, answered
// exactly as the inputs change, in a thread of its own; simulated battles on request; the
// program's picture of it below the figures.
class WholeBattleWindow : public QDialog {
    Q_OBJECT

public:
    explicit WholeBattleWindow(const WholeBattlePrefill& prefill = {}, QWidget* parent = nullptr);
    ~WholeBattleWindow() override;

    // The newest answer shown, if any; for the tests and the picture's file.
    const ExactAnswer* ShownAnswer() const { return answer_.get(); }
    // Whether the exact work for the inputs as they are is still under way.
    bool Working() const { return asked_ != answered_; }
    // Writes the picture on show into the file (PNG, SVG or PDF by its extension); nothing on
    // success, else why not.
    std::optional<QString> SavePictureTo(const QString& file);
    // A results window's outcome bars, saved through a file dialog, as --plot draws them.
    static void SaveOutcomes(const mMain::RunSettings& settings, const mMain::RunTallies& tallies, QWidget* parent);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildInputs();
    void BuildRules();
    void BuildFigures();
    void BuildButtons();
    void Prefill(const WholeBattlePrefill& prefill);

    void InputsChanged();
    void MarkProblem(const std::optional<InputProblem>& problem);
    void ShowAnswer(std::uint64_t number, std::shared_ptr<const ExactAnswer> answer);
    void ShowReport();
    void UpdateBusy();
    void SetGreyed(bool greyed);

    void Simulate();
    void PauseResume();
    void CancelSimulation();
    void ShowSimulation(std::shared_ptr<const SimulatedTallies> tallies, bool finished);
    void UpdateSimulationButtons();

    void SavePicture();
    void Copy();

    QLineEdit* txtAttackerArmies_;
    QLineEdit* txtDefenderArmies_;
    QLineEdit* txtAttackerDice_;
    QLineEdit* txtDefenderDice_;
    QCheckBox* chkAdvantage_;
    QLineEdit* txtStopAt_;
    QLineEdit* txtLeave_;
    QCheckBox* chkGoal_;
    QLineEdit* txtGoal_;
    QGroupBox* grpRules_;
    QLineEdit* txtAttackerFaces_;
    QLineEdit* txtDefenderFaces_;
    QComboBox* cboAttackerBonus_;
    QComboBox* cboDefenderBonus_;
    QLabel* lblProblem_;
    QLabel* lblWin_;
    QLabel* lblAttackerLeft_;
    QLabel* lblDefenderLeft_;
    QLabel* lblThrows_;
    QLabel* lblTerritories_;
    QLabel* lblGoal_;
    QLabel* lblNote_;
    QFormLayout* figures_;
    QProgressBar* prgBusy_;
    PictureView* picture_;
    QProgressBar* prgSimulation_;
    QPushButton* cmdSimulate_;
    QPushButton* cmdPause_;
    QPushButton* cmdCancel_;
    QPushButton* cmdSavePicture_;
    QPushButton* cmdCopy_;
    QPushButton* cmdClose_;
    QTimer* busyTimer_;

    ExactAnswers answers_;
    SimulatedBattles simulation_;
    std::optional<BattleQuestion> question_;  // the inputs' question, when they make one
    std::optional<BattleQuestion> lastAsked_;
    std::uint64_t asked_ = 0;     // the number of the newest question asked
    std::uint64_t answered_ = 0;  // and of the newest answer shown
    std::shared_ptr<const ExactAnswer> answer_;
    std::shared_ptr<const SimulatedTallies> simulated_;
    bool simulationRunning_ = false;
    QString lastAnswerGoal_;  // the attacker's armies a goal's answer shows
};

}  // namespace velmoran
