#include "number_text.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>

namespace mMain {

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

// The double nearest the decimal. Emscripten's C++ library has no from_chars for doubles; there
// the C library's strtod is as exact, and its only locale is "C", so a point is a point.
std::from_chars_result ReadDecimal(std::string_view text, double& value)
{
#if defined(__cpp_lib_to_chars)
    return std::from_chars(text.data(), text.data() + text.size(), value);
#else
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    value = std::strtod(copy.c_str(), &end);
    return {text.data() + (end - copy.c_str()), errno == ERANGE ? std::errc::result_out_of_range : std::errc()};
#endif
}

}  // namespace

WholeText ReadWhole(std::string_view text, std::uint64_t low, std::uint64_t high)
{
    if (text.empty())
        return {NumberProblem::Empty};
    if (!std::all_of(text.begin(), text.end(), Digit))
        return {NumberProblem::NotANumber};
    // Digits only: a value too large for 64 bits is above any range all the same.
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range || (error == std::errc() && value > high))
        return {NumberProblem::Above};
    if (error != std::errc() || end != text.data() + text.size())
        return {NumberProblem::NotANumber};
    if (value < low)
        return {NumberProblem::Below};
    return {NumberProblem::None, value};
}

RangeText ReadRange(std::string_view text, std::uint64_t low, std::uint64_t high)
{
    const std::size_t dash = text.find('-');
    const WholeText first = ReadWhole(text.substr(0, dash), low, high);
    const WholeText second = dash == std::string_view::npos ? first : ReadWhole(text.substr(dash + 1), low, high);
    RangeText range;
    if (first.problem != NumberProblem::None)
        range.problem = first.problem;
    else if (second.problem != NumberProblem::None)
        range.problem = second.problem;
    if (range.problem != NumberProblem::None)
        return range;
    range.low = first.value;
    range.high = second.value;
    range.backwards = range.high < range.low;
    return range;
}

ShareText ReadShare(std::string_view text)
{
    ShareText read;
    read.percent = !text.empty() && text.back() == '%';
    if (read.percent)
        text.remove_suffix(1);
    if (text.empty()) {
        read.problem = NumberProblem::Empty;
        return read;
    }
    const auto points = std::count(text.begin(), text.end(), '.');
    if (points > 1 || text == "." ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c == '.' || Digit(c); })) {
        read.problem = NumberProblem::NotANumber;
        return read;
    }
    // Correctly rounded, as any reader of decimals would: the digits give the same share in
    // every front end.
    double value = 0;
    const auto [end, error] = ReadDecimal(text, value);
    if (error == std::errc::result_out_of_range) {
        // Hundreds of digits: far above 1 with a digit other than 0 before the point, else next to 0.
        const std::string_view whole = text.substr(0, text.find('.'));
        value = whole.find_first_not_of('0') == std::string_view::npos ? 0.0 : 2.0;
    } else if (error != std::errc() || end != text.data() + text.size()) {
        read.problem = NumberProblem::NotANumber;
        return read;
    }
    if (read.percent)
        value /= 100.0;
    if (!(value > 0.0))
        read.problem = NumberProblem::Below;
    else if (!(value < 1.0))
        read.problem = NumberProblem::Above;
    else
        read.share = value;
    return read;
}

DefendersText ReadDefenders(std::string_view text)
{
    DefendersText read;
    read.branching = text.find_first_of("()+") != std::string_view::npos;
    for (std::size_t k = 1; k < text.size() && !read.branching; ++k)
        read.branching = Digit(text[k - 1]) && (text[k] == 'd' || text[k] == 'h' || text[k] == 'a');
    read.list = !read.branching && text.find(',') != std::string_view::npos;
    if (read.branching)
        read.tree = ReadTree(text);
    else if (read.list)
        read.chain = ReadChain(text);
    else
        read.range = ReadRange(text, 1, static_cast<std::uint64_t>(kMaxArmies));
    return read;
}

}  // namespace mMain
