/*
 * Tests RunModel's loop of iterations, pauses and resumes through a fake RunView. FakeWindow
 * numbers each yield, can call PauseResume at chosen yield numbers the way a click handled inside
 * the event pump would, and keeps a snapshot of caption, back button and tallies at every
 * ShowState. The RunLoop fixture builds a three-against-two model with defender ties and seed
 * 2026, and SetUp points the window at it before any test calls Start. The tests cover where a
 * pause lands, counts carrying over a resume, the finish at the iteration limit, and when the loss
 * ratios exist.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run_model.h"

namespace {

using mMain::RandomSource;
using mMain::RunModel;
using mMain::RunSettings;
using mMain::TieRule;
using mMain::RunTallies;

// Stands in for the window: counts the yields, can act at a chosen one (as a click handled
// inside the event pump would), and records what was shown at every pause or resume.
class FakeWindow final : public mMain::RunView {
public:
    // One snapshot per ShowState call, so the vector's size counts the pauses and resumes the
    // model reported.
    struct Shown {
        std::string caption;
        bool backEnabled;
        RunTallies tallies;
    };

    // ShowDone and ShowState dereference this, so it must be set before Start; the fixture's SetUp
    // or the test itself does this.
    RunModel* model = nullptr;
    std::int64_t yields = 0;
    int doneNotices = 0;
    std::vector<Shown> shown;
    // The default does nothing, so a test that never presses the toggle lets the run go to its
    // limit.
    std::function<void(std::int64_t)> atYield = [](std::int64_t) {};

    // The count is pre-incremented, so the first yield is number 1, which is how PressToggleAt's
    // numbers are matched.
    void YieldToEvents() override { atYield(++yields); }
    void ShowDone() override
    {
        ++doneNotices;
        EXPECT_TRUE(model->IsRunning()) << "the notice comes before the pause";
    }
    void ShowState() override
    {
        shown.push_back({std::string(model->ToggleCaption()), model->BackEnabled(), model->Tallies()});
    }
};

class RunLoop : public ::testing::Test {
protected:
    RandomSource random{2026};
    FakeWindow window;
    // Declared after random and window, so both already exist when the model is built from them.
    RunModel model{RunSettings{3, 2, TieRule::Defender}, window, random};

    void SetUp() override { window.model = &model; }

    // Presses the toggle button at the given yield counts (counted from the start of the test).
    void PressToggleAt(std::vector<std::int64_t> at)
    {
        // Captures the list by value because the parameter dies on return. A later call replaces
        // the handler, but the yield count keeps running from the start of the test.
        window.atYield = [this, at](std::int64_t yield) {
            if (std::find(at.begin(), at.end(), yield) != at.end())
                model.PauseResume();
        };
    }
};

// One press at yield 25 stops after exactly 25 iterations with no extra yield: a single ShowState
// showing the resume caption with Back enabled, and no done notice.
TEST_F(RunLoop, PauseFallsBetweenTwoWholeIterations)
{
    PressToggleAt({25});
    model.Start();
    EXPECT_FALSE(model.IsRunning());
    EXPECT_EQ(model.Tallies().lngIterations, 25);
    EXPECT_EQ(window.yields, 25);
    ASSERT_EQ(window.shown.size(), 1u);
    EXPECT_EQ(window.shown[0].caption, "&Resume");
    EXPECT_TRUE(window.shown[0].backEnabled);
    EXPECT_EQ(window.shown[0].tallies.lngIterations, 25);
    EXPECT_EQ(window.doneNotices, 0);
    // Three dice against two with the advantage: every iteration charges exactly two losses.
    EXPECT_EQ(model.Tallies().lngAttackerLosses + model.Tallies().lngDefenderLosses, 50);
}

// The first pause comes at yield 10. Yields 11 to 15 follow the resume, so the run holds 15
// iterations and, at two losses each, 30 losses. shown[1] is the resume itself, with Back
// disabled.
TEST_F(RunLoop, PauseResumePauseCarriesTheCountsOn)
{
    PressToggleAt({10});
    model.Start();
    const RunTallies first = model.Tallies();

    PressToggleAt({15});
    model.PauseResume();  // Resume: returns at the next pause
    ASSERT_EQ(window.shown.size(), 3u);
    EXPECT_EQ(window.shown[1].caption, "&Pause");
    EXPECT_FALSE(window.shown[1].backEnabled);
    EXPECT_EQ(window.shown[2].caption, "&Resume");
    EXPECT_EQ(model.Tallies().lngIterations, 15);
    EXPECT_GE(model.Tallies().lngAttackerLosses, first.lngAttackerLosses);
    EXPECT_GE(model.Tallies().lngDefenderLosses, first.lngDefenderLosses);
    EXPECT_EQ(model.Tallies().lngAttackerLosses + model.Tallies().lngDefenderLosses, 30);
}

// With no press the run reaches kIterationLimit but yields one time fewer, so no yield follows the
// last iteration. Resuming a finished run adds one more iteration and gives a second done notice.
TEST_F(RunLoop, UnpausedRunFinishesOnceAtTheLimitAndResumeAddsOneIteration)
{
    model.Start();
    EXPECT_EQ(window.doneNotices, 1);
    EXPECT_EQ(model.Tallies().lngIterations, RunModel::kIterationLimit);
    EXPECT_EQ(window.yields, RunModel::kIterationLimit - 1);
    EXPECT_FALSE(model.IsRunning());
    ASSERT_EQ(window.shown.size(), 1u);
    EXPECT_EQ(window.shown[0].caption, "&Resume");
    EXPECT_TRUE(window.shown[0].backEnabled);

    model.PauseResume();
    EXPECT_EQ(window.doneNotices, 2);
    EXPECT_EQ(model.Tallies().lngIterations, RunModel::kIterationLimit + 1);
    EXPECT_FALSE(model.IsRunning());
    EXPECT_EQ(window.shown.back().caption, "&Resume");
}

// The same finish holds for limits of 1 and 7. A limit of 1 finishes with zero yields.
TEST(RunLimit, AGivenLimitEndsTheRunAsTheDefaultOneDoes)
{
    for (const std::int64_t limit : {std::int64_t{1}, std::int64_t{7}}) {
        RandomSource random(3);
        FakeWindow window;
        RunModel model(RunSettings{3, 2, TieRule::Nobody}, window, random, limit);
        window.model = &model;
        model.Start();
        EXPECT_EQ(model.IterationLimit(), limit);
        EXPECT_EQ(model.Tallies().lngIterations, limit);
        EXPECT_EQ(window.doneNotices, 1);
        EXPECT_EQ(window.yields, limit - 1);
        EXPECT_FALSE(model.IsRunning());

        model.PauseResume();
        EXPECT_EQ(model.Tallies().lngIterations, limit + 1);
        EXPECT_EQ(window.doneNotices, 2);
    }
}

// Pause on a paused model leaves the tallies and shows no new state.
TEST_F(RunLoop, PauseWhilePausedChangesNothing)
{
    PressToggleAt({3});
    model.Start();
    model.Pause();
    EXPECT_EQ(window.shown.size(), 1u);
    EXPECT_EQ(model.Tallies().lngIterations, 3);
}

// Both ratios are empty before any iteration. After the scripted attacker loss the tallies are 1
// against 0: attacker per defender would divide by zero and stays empty, while defender per
// attacker is 0 / 1 = 0.
TEST(RunRatios, AreMissingWhileTheirDivisorIsZero)
{
    FakeWindow window;
    RandomSource random(1);
    // One die each, no advantage: attacker 2 against defender 5 costs the attacker.
    random.Script({0.25f, 0.75f});
    RunModel model(RunSettings{1, 1, TieRule::Nobody}, window, random);
    EXPECT_FALSE(model.AttackerPerDefender());
    EXPECT_FALSE(model.DefenderPerAttacker());
    model.Iterate();
    EXPECT_FALSE(model.AttackerPerDefender());
    ASSERT_TRUE(model.DefenderPerAttacker());
    EXPECT_EQ(*model.DefenderPerAttacker(), 0.0);
}

}  // namespace
