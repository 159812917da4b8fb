#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <QDialog>

#include "battle_question.h"
#include "exact_answers.h"
#include "simulated_battles.h"
#include "window_extras.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTableView;
class QTimer;

namespace velmoran {

class CardView;
class ElidedLabel;
class EndsTable;
class FiguresPanel;
class PictureView;
class PlanView;
class TreePictureView;

// The whole-battle window: a battle or a chain of territories, maybe with a goal, answered
// exactly as the inputs change, in a thread of its own; simulated battles on request; the
// program's picture of it and a table of its ends beside the figures. It keeps its inputs, its
// size and its place for the next time; what it opens with (prefill) wins over what it kept.
class WholeBattleWindow : public QDialog {
    Q_OBJECT

public:
    explicit WholeBattleWindow(const WholeBattlePrefill& prefill = {}, QWidget* parent = nullptr);
    ~WholeBattleWindow() override;

    // Opens a window of its own, as the original windows' Ctrl+B does: asked again for the same,
    // the one already open comes to the front; another one opens beside it, not exactly on top.
    static WholeBattleWindow* Open(const WholeBattlePrefill& prefill);

    // What the window opened with, so that asking again for the same raises it.
    const WholeBattlePrefill& Prefilled() const { return prefill_; }
    // The newest answer shown, if any; for the tests and the picture's file.
    const ExactAnswer* ShownAnswer() const { return answer_.get(); }
    // Whether the exact work for the inputs as they are is still under way.
    bool Working() const { return asked_ != answered_; }
    // Whether the defender's card of the figures shown is still being worked out.
    bool CardWorking() const { return cardWaited_; }
    // Whether simulated battles are being fought now.
    bool Simulating() const { return simulationRunning_; }
    // Whether the figures shown are not those of the inputs as they are: they are not accepted,
    // or their answer is still being worked out.
    bool Stale() const { return !question_ || Working(); }
    // Writes the picture on show into the file (PNG, SVG or PDF by its extension), at --plot's
    // size; nothing on success, else why not.
    std::optional<QString> SavePictureTo(const QString& file);
    // Writes the defender's card on show into the file, on an A4 page as --advice --plot does.
    std::optional<QString> SaveCardTo(const QString& file);
    // A results window's outcome bars, saved through a file dialog, as --plot draws them.
    static void SaveOutcomes(const mMain::RunSettings& settings, const mMain::RunTallies& tallies, QWidget* parent);
    // Where the window keeps its inputs between launches; empty: the user's own settings. The
    // tests keep theirs in a folder of their own.
    static void SetSettingsFile(const QString& file);

signals:
    // An answer has been shown (or dropped as stale), for whoever waits on it.
    void AnswerArrived(std::uint64_t number, bool shown);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildInputs();
    QGroupBox* BuildRules();
    QWidget* BuildFigures();
    QWidget* BuildResults();
    QLayout* BuildButtons();
    void Prefill(const WholeBattlePrefill& prefill);
    void Restore();
    void Remember() const;
    void KeepOnScreen(bool move);

    BattleInputText InputText() const;
    void InputsChanged();
    void MarkProblems(const InputProblems& problems);
    void ShowAnswer(std::uint64_t number, std::shared_ptr<const ExactAnswer> answer);
    void ShowFailure(const QString& why);
    void ShowReport();
    void ShowCard();
    void ShowCardAnswer(std::uint64_t number, std::shared_ptr<mMain::DefenderCard> card);
    void ShowTree(const SimulatedTallies* simulated);
    void ShowTabs(const BattleInputText& text);
    bool CardShown() const;
    void ShowPlaceholders(const BattleQuestion& question);
    void UpdateBusy();
    void SetGreyed(bool greyed);
    void SetStatus(const QString& text);
    const SimulatedTallies* MatchingSimulation() const;

    void Simulate();
    void PauseResume();
    void CancelSimulation();
    void ShowSimulation(std::shared_ptr<const SimulatedTallies> tallies, bool finished);
    void UpdateButtons();

    QLabel* BuildLuck();
    void ClearLuck();
    void ShowLuckOfRow(int row);
    void ShowLuckOfSpot(int index);
    void ShowLuck(std::int32_t territories, std::int32_t attackerLeft, std::int32_t defenderLeft);

    void SavePicture();
    void Copy();
    void CopyEnds();

    WholeBattlePrefill prefill_;
    QLineEdit* txtAttackerArmies_;
    QLineEdit* txtDefenderArmies_;
    QLineEdit* txtAttackerDice_;
    QLineEdit* txtDefenderDice_;
    QComboBox* cboTies_;
    QComboBox* cboDefenderChoice_;
    QLineEdit* txtStopAt_;
    QLineEdit* txtLeave_;
    QCheckBox* chkGoal_;
    QLineEdit* txtGoal_;
    QGroupBox* grpRules_;
    QWidget* rulesContents_;
    QLineEdit* txtAttackerFaces_;
    QLineEdit* txtDefenderFaces_;
    QComboBox* cboAttackerBonus_;
    QComboBox* cboDefenderBonus_;
    ElidedLabel* lblProblem_;
    FiguresPanel* figures_;
    QLabel* lblNote_;
    QLabel* lblLuck_;  // how lucky the end last clicked was
    QProgressBar* prgBusy_;
    QTabWidget* tabResults_;
    PictureView* picture_;
    EndsTable* ends_;
    QTableView* tblEnds_;
    CardView* card_;
    PlanView* plan_;
    TreePictureView* treePicture_;
    QScrollArea* scroll_;
    QProgressBar* prgSimulation_;
    ElidedLabel* lblStatus_;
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
    std::optional<BattleQuestion> simulating_;  // the inputs' question the simulated battles are for
    std::uint64_t asked_ = 0;     // the number of the newest question asked
    std::uint64_t answered_ = 0;  // and of the newest answer shown
    std::shared_ptr<const ExactAnswer> answer_;
    std::shared_ptr<const SimulatedTallies> simulated_;
    bool simulationRunning_ = false;
    bool cardWaited_ = false;  // the figures shown want a card that has not come yet
    double busyShown_ = 0;     // the share shown for the newest question: it only climbs
    bool sized_ = false;  // kept from the last time, or given: not sized to fit when shown
};

}  // namespace velmoran
