// The readers of typed numbers that the command line and the windows share: what each accepts,
// and why it refuses the rest.

#include <gtest/gtest.h>

#include "number_text.h"

namespace {

using mMain::NumberProblem;

// The value is checked only when the expected problem is None.
struct WholeCase {
    const char* text;
    NumberProblem problem;
    std::uint64_t value;
};

TEST(NumberText, WholeNumbersInPlainDigitsOnly)
{
    // With bounds 1 to 1000, leading zeros pass ("007" reads 7). A digit string too long for 64
    // bits still reads as Above, not NotANumber. Any sign, space, separator, decimal point or
    // exponent makes the text NotANumber.
    const WholeCase cases[] = {
        {"7", NumberProblem::None, 7},          {"1", NumberProblem::None, 1},
        {"1000", NumberProblem::None, 1000},    {"007", NumberProblem::None, 7},
        {"", NumberProblem::Empty, 0},          {"0", NumberProblem::Below, 0},
        {"1001", NumberProblem::Above, 0},      {"99999999999999999999999", NumberProblem::Above, 0},
        {"1e1", NumberProblem::NotANumber, 0},  {"10.0", NumberProblem::NotANumber, 0},
        {"1,500", NumberProblem::NotANumber, 0}, {"1.500", NumberProblem::NotANumber, 0},
        {" 5", NumberProblem::NotANumber, 0},   {"5 ", NumberProblem::NotANumber, 0},
        {"+5", NumberProblem::NotANumber, 0},   {"-5", NumberProblem::NotANumber, 0},
        {"x", NumberProblem::NotANumber, 0},    {"\xd9\xa3", NumberProblem::NotANumber, 0},  // an Arabic-Indic 3
    };
    for (const WholeCase& c : cases) {
        // The bounds are inclusive: 1 and 1000 pass, while 0 gives Below and 1001 gives Above.
        const mMain::WholeText read = mMain::ReadWhole(c.text, 1, 1000);
        EXPECT_EQ(read.problem, c.problem) << '"' << c.text << '"';
        if (c.problem == NumberProblem::None) {
            EXPECT_EQ(read.value, c.value) << '"' << c.text << '"';
        }
    }
    // The whole 64 bits, for the seeds.
    EXPECT_EQ(mMain::ReadWhole("18446744073709551615", 0, UINT64_MAX).value, UINT64_MAX);
    // One past the largest 64-bit value is reported as a range problem, not as unreadable text.
    EXPECT_EQ(mMain::ReadWhole("18446744073709551616", 0, UINT64_MAX).problem, NumberProblem::Above);
}

TEST(NumberText, RangesRunUpwardsBetweenTwoCounts)
{
    // A single count reads as a range whose low and high ends are equal.
    const mMain::RangeText one = mMain::ReadRange("4", 1, 10);
    EXPECT_TRUE(one.Accepted());
    EXPECT_EQ(one.low, 4u);
    EXPECT_EQ(one.high, 4u);
    const mMain::RangeText range = mMain::ReadRange("2-9", 1, 10);
    EXPECT_TRUE(range.Accepted());
    EXPECT_EQ(range.low, 2u);
    EXPECT_EQ(range.high, 9u);
    // A reversed range is not a number problem; it is flagged only through backwards.
    const mMain::RangeText backwards = mMain::ReadRange("9-2", 1, 10);
    EXPECT_TRUE(backwards.backwards);
    EXPECT_EQ(backwards.problem, NumberProblem::None);
    EXPECT_EQ(mMain::ReadRange("0-3", 1, 10).problem, NumberProblem::Below);
    EXPECT_EQ(mMain::ReadRange("3-11", 1, 10).problem, NumberProblem::Above);
    // A missing high end reads as Empty, and a second dash makes the text NotANumber.
    EXPECT_EQ(mMain::ReadRange("3-", 1, 10).problem, NumberProblem::Empty);
    EXPECT_EQ(mMain::ReadRange("3-4-5", 1, 10).problem, NumberProblem::NotANumber);
    EXPECT_EQ(mMain::ReadRange("", 1, 10).problem, NumberProblem::Empty);
}

struct ShareCase {
    const char* text;
    NumberProblem problem;
    double share;
};

TEST(NumberText, SharesAsAFractionOrAPercent)
{
    // A share must lie strictly between 0 and 1. A percent sign divides by 100, so "80%" reads 0.8
    // while a bare "80" is Above. Exactly one space, no-break space or narrow no-break space may
    // come before the sign. Two spaces, a trailing space or a space before a bare sign is refused.
    // A lone "%" is Empty.
    const ShareCase cases[] = {
        {"0.8", NumberProblem::None, 0.8},      {"80%", NumberProblem::None, 0.8},
        {".5", NumberProblem::None, 0.5},       {"50.%", NumberProblem::None, 0.5},
        {"99.5%", NumberProblem::None, 0.995},  {"0.000001", NumberProblem::None, 0.000001},
        {"", NumberProblem::Empty, 0},          {"%", NumberProblem::Empty, 0},
        {"0", NumberProblem::Below, 0},         {"0%", NumberProblem::Below, 0},
        {"1", NumberProblem::Above, 0},         {"80", NumberProblem::Above, 0},
        {"100%", NumberProblem::Above, 0},      {"1e-1", NumberProblem::NotANumber, 0},
        {"0,8", NumberProblem::NotANumber, 0},  {"80 %", NumberProblem::None, 0.8},
        {"80\u00a0%", NumberProblem::None, 0.8}, {"80\u202f%", NumberProblem::None, 0.8},
        {"80  %", NumberProblem::NotANumber, 0}, {" %", NumberProblem::NotANumber, 0},
        {"80 ", NumberProblem::NotANumber, 0},
        {"1.2.3", NumberProblem::NotANumber, 0}, {".", NumberProblem::NotANumber, 0},
        {"-0.5", NumberProblem::NotANumber, 0}, {"0.8%%", NumberProblem::NotANumber, 0},
    };
    for (const ShareCase& c : cases) {
        const mMain::ShareText read = mMain::ReadShare(c.text);
        EXPECT_EQ(read.problem, c.problem) << '"' << c.text << '"';
        if (c.problem == NumberProblem::None) {
            // Exact equality: "80%" must give the very same double as the literal 0.8.
            EXPECT_EQ(read.share, c.share) << '"' << c.text << '"';
        }
    }
    // Hundreds of digits: far above 1, or next to 0.
    EXPECT_EQ(mMain::ReadShare(std::string(400, '9')).problem, NumberProblem::Above);
    // A share that small is Below rather than being read as zero or refused as text.
    EXPECT_EQ(mMain::ReadShare("0." + std::string(400, '0') + "1").problem, NumberProblem::Below);
}

TEST(NumberText, DefendersAreAChainWithACommaElseACountOrARange)
{
    // A comma makes the text a chain, and its territories keep their written order.
    const mMain::DefendersText chain = mMain::ReadDefenders("1,500");
    EXPECT_TRUE(chain.list);
    EXPECT_EQ(chain.chain.territories, (std::vector<std::int32_t>{1, 500}));
    // Without a comma the text is read as a count or range, and 1500 is accepted here.
    const mMain::DefendersText one = mMain::ReadDefenders("1500");
    EXPECT_FALSE(one.list);
    EXPECT_TRUE(one.range.Accepted());
    EXPECT_EQ(one.range.low, 1500u);
    EXPECT_EQ(mMain::ReadDefenders("0").range.problem, NumberProblem::Below);
    // An empty item between two commas is reported through the chain's own problem, as Empty.
    EXPECT_EQ(mMain::ReadDefenders("5,,3").chain.problem, mMain::ChainText::Problem::Empty);
}

}  // namespace
