#pragma once

// The page's answers, worked out as the command line works them out for the same options: the
// exact figures alone (as with -n 0), or a seeded simulation beside them (as with -s), run in
// slices so that the page can show its progress between them.

#include <cstdint>
#include <memory>
#include <string>

#include "question.h"
#include "record_json.h"

namespace velmoran::web {

// The exact answer; with a goal, the armies it needs and the figures with them.
std::string ExactAnswer(const Question& question);

// A simulation of the question, battle after battle from the one seeded source, so that however
// it is sliced its record is the command line's.
class Simulation {
public:
    explicit Simulation(const Question& question);
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    // Simulates until the clock (emscripten_get_now, in milliseconds) passes the deadline or
    // the simulation is done; true once it is done.
    bool Step(double deadline);
    double ShareDone() const;
    // The record, once done: the simulated figures beside the exact ones.
    std::string Record() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace velmoran::web
