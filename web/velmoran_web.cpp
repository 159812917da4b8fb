// The page's one entry into the core: a request in JSON in, the answer in JSON out.
//
// A request holds the inputs as typed, under the command line's long option names
// ("attacker", "defender-armies", "goal", ...), and what to do with them:
//   "run": "exact"    (the default) the exact figures, as `velmoran ... -n 0 -f json` prints them;
//   "run": "start"    a seeded simulation, as `velmoran ... -s SEED -f json` prints it, worked on for
//                     "slice" milliseconds (default 100);
//   "run": "continue" the simulation started last, for another slice.
// The answer is the command line's JSON record; {"problems": [...]} for bad inputs, each field
// with what is wrong; {"running": true, "done": share} while a simulation is under way; or
// {"failure": "..."} when the core could not answer.

#include <chrono>
#include <exception>
#include <memory>
#include <string>

#include <emscripten/emscripten.h>

#include "answers.h"
#include "question.h"

namespace {

std::unique_ptr<velmoran::web::Simulation> simulation;

double Now()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

velmoran::web::Json Progress(bool done)
{
    if (done) {
        velmoran::web::Json record = simulation->Record();
        simulation.reset();
        return record;
    }
    return {{"running", true}, {"done", simulation->ShareDone()}};
}

velmoran::web::Json Answer(const std::string& text)
{
    using velmoran::web::Json;
    const Json request = Json::parse(text);
    const std::string run = request.value("run", "exact");
    const double slice = request.value("slice", 100.0);
    if (run == "continue") {
        if (!simulation)
            return {{"failure", "no simulation is under way"}};
        return Progress(simulation->Step(Now() + slice));
    }
    const velmoran::web::ReadQuestion read = velmoran::web::ReadRequest(request);
    if (!read.question)
        return velmoran::web::ProblemsJson(read.problems);
    if (run == "start") {
        simulation = std::make_unique<velmoran::web::Simulation>(*read.question);
        return Progress(simulation->Step(Now() + slice));
    }
    return velmoran::web::ExactAnswer(*read.question);
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* velmoran_answer(const char* request)
{
    static std::string answer;
    try {
        answer = Answer(request).dump();
    } catch (const std::exception& error) {
        simulation.reset();
        answer = velmoran::web::Json{{"failure", error.what()}}.dump();
    }
    return answer.c_str();
}
