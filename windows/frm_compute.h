#pragma once

#include <functional>
#include <optional>
#include <utility>

#include <QDialog>

#include "exact_expectation.h"
#include "random_source.h"
#include "run_model.h"
#include "run_statistics.h"
#include "yield_throttle.h"

class QLabel;
class QPushButton;

namespace velmoran {

// The results window: runs the simulation with the current run settings as soon as it is
// loaded, and shows the tallies whenever the run pauses or finishes.
class frmCompute : public QDialog, private mMain::RunView {
    Q_OBJECT

public:
    explicit frmCompute(mMain::RandomSource& random = mMain::RandomSource::Process(), QWidget* parent = nullptr);

    // Shows the settings, starts from zero tallies, shows the window and runs; returns only once
    // that first run has paused or finished.
    void Load();
    // What Back opens before this window goes: the setup window, handed in by the setup window
    // itself so that neither window's file needs the other's.
    void SetBack(std::function<void()> openSetup) { openSetup_ = std::move(openSetup); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void YieldToEvents() override;
    void ShowDone() override;
    void ShowState() override;

    // A result as its label shows it, and what its tool tip adds (nothing before the first pause).
    struct Figure {
        QString shown;
        QString details;
    };
    struct Figures {
        Figure attackerLosses, defenderLosses, iterations, attackerPerDefender, defenderPerAttacker;
    };
    void ShowFigures(const Figures& figures);
    Figures Summary() const;
    QString LossDetails(const mMain::MeanEstimate& perThrow, double exact) const;
    QString RatioDetails(const std::optional<mMain::Interval>& ci95, const std::optional<double>& exact) const;
    // Puts the battle and the figures last shown on the clipboard.
    void CopyFigures();
    // Saves the outcome bars of the figures on show, as a picture file.
    void SavePicture();
    void PauseResume();
    void Back();
    template <class Run>
    void WhileRunning(Run&& run);
    void UnloadOnceIdle();

    mMain::RandomSource& random_;
    std::function<void()> openSetup_;
    std::optional<mMain::RunModel> model_;
    mMain::ExactExpectation exact_;  // of the battle being run
    Figures shown_;
    std::optional<mMain::RunTallies> shownTallies_;  // the tallies behind shown_, from the first pause
    mMain::YieldThrottle throttle_;
    int runsOnStack_ = 0;         // run loops of this window now on the call stack
    bool unloadWhenIdle_ = false;  // closed while running: unload as soon as the loops return

    QPushButton* cmdPauseResume_;
    QPushButton* cmdClose_;
    QLabel* lblAttacker_;
    QLabel* lblDefender_;
    QLabel* lblTotal_;
    QLabel* lblAD_;
    QLabel* lblDA_;
    QLabel* lblAttackerDice_;
    QLabel* lblDefenderDice_;
    QLabel* lblDefAdv_;
};

}  // namespace velmoran
