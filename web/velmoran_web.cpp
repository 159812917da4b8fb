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
#include <stdexcept>
#include <string>

#include <emscripten/emscripten.h>

#include "answers.h"
#include "json_writer.h"
#include "question.h"

namespace {

std::unique_ptr<velmoran::web::Simulation> simulation;

double Now()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string Failure(const char* what)
{
    velmoran::records::JsonWriter out;
    out.StartObject();
    out.Field("failure", what);
    out.EndObject();
    return out.Text();
}

std::string Progress(bool done)
{
    if (done) {
        std::string record = simulation->Record();
        simulation.reset();
        return record;
    }
    velmoran::records::JsonWriter out;
    out.StartObject();
    out.Field("running", true);
    out.Field("done", simulation->ShareDone());
    out.EndObject();
    return out.Text();
}

std::string Answer(const char* text)
{
    rapidjson::Document request;
    request.Parse(text);
    if (request.HasParseError() || !request.IsObject())
        throw std::invalid_argument("the request is not a JSON object");
    const auto run = request.FindMember("run");
    const std::string how = run != request.MemberEnd() && run->value.IsString() ? run->value.GetString() : "exact";
    const auto sliced = request.FindMember("slice");
    const double slice = sliced != request.MemberEnd() && sliced->value.IsNumber() ? sliced->value.GetDouble() : 100.0;
    if (how == "continue") {
        if (!simulation)
            return Failure("no simulation is under way");
        return Progress(simulation->Step(Now() + slice));
    }
    const velmoran::web::ReadQuestion read = velmoran::web::ReadRequest(request);
    if (!read.question)
        return velmoran::web::ProblemsJson(read.problems);
    if (how == "start") {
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
        answer = Answer(request);
    } catch (const std::exception& error) {
        simulation.reset();
        answer = Failure(error.what());
    }
    return answer.c_str();
}
