// The row step of the results writer on its own, over values laid out as the CLI leaves
// them in a block: the length/indicators that no driver here can be made to give
// (SQL_NO_TOTAL, a length past a NUL), a cut in the middle of a character, and a NULL
// after a value in the same place of the block.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "DatabaseTestSupport.hpp"
#include "ParameterRows.hpp"
#include "ResultRows.hpp"

namespace {

// A column of width 6: its buffer holds 5 characters of up to four bytes and the terminator.
constexpr std::size_t width = 6;
constexpr std::size_t valueBytes = 4 * (width - 1) + 1;

struct FieldCase : testsupport::NamedRow {
    std::string stored;    // what the CLI stored in the buffer, its terminator included
    cli::SQLLEN indicator; // the length/indicator it stored
    std::string field;     // the field written, 6 characters
};

const std::string& mark = dbtest::cutMark;
const std::string euro = "\xE2\x82\xAC";
const std::string smile = "\xF0\x9F\x98\x80";

const FieldCase fieldCases[] = {
    {"Fits", std::string("abc\0", 4), 3, "abc   "},
    {"WidthLessOneFits", std::string("abcde\0", 6), 5, "abcde "},
    {"OneCharacterTooMany", std::string("abcdef\0", 7), 6, "abcd" + mark + " "},
    {"MultiByteFits", euro + euro + euro + euro + euro + '\0', 15, euro + euro + euro + euro + euro + " "},
    {"MultiByteTooMany", euro + euro + euro + euro + euro + euro + '\0', 18,
     euro + euro + euro + euro + mark + " "},
    {"Null", "", cli::SQL_NULL_DATA, "-     "},
    // The driver cut the value to the buffer: the indicator gives its whole length...
    {"LongerThanTheBuffer", std::string(valueBytes - 1, 'x') + '\0', 100, "xxxx" + mark + " "},
    // ... or says that it does not know it.
    {"LengthUnknown", std::string(valueBytes - 1, 'x') + '\0', cli::SQL_NO_TOTAL, "xxxx" + mark + " "},
    // Five four-byte characters fill the buffer; what the driver cut from it would fit.
    {"FullOfFourByteCharactersAndCut", smile + smile + smile + smile + smile + '\0', 24,
     smile + smile + smile + smile + mark + " "},
    // Nothing after a NUL can be shown: the field ends in the mark after the part before it.
    {"NulInTheValue", std::string("ab\0cd\0", 6), 5, "ab" + mark + "   "},
    {"NulFirst", std::string("\0bc\0", 4), 3, mark + "     "},
};

class ResultRowsFields : public ::testing::TestWithParam<FieldCase> {};

TEST_P(ResultRowsFields, ShowWhatTheIndicatorSays)
{
    const std::string& stored = GetParam().stored;
    std::vector<char> values(valueBytes, ' ');
    std::memcpy(values.data(), stored.data(), stored.size());
    const cli::SQLLEN indicator = GetParam().indicator;
    ResultRows rows({{values.data(), &indicator, valueBytes, width}});
    std::ostringstream out;
    rows.write(1, out);
    rows.flush(out);
    EXPECT_EQ(GetParam().field + "\n", out.str());
}

INSTANTIATE_TEST_SUITE_P(Values, ResultRowsFields, ::testing::ValuesIn(fieldCases), testsupport::rowName);

// Two columns over a block of three rows: each row takes its own value and indicator, so
// a NULL after a value shows as NULL and not as the value left in the buffer before it.
TEST(ResultRows, EachRowOfABlockTakesItsOwnValues)
{
    std::vector<char> first(3 * valueBytes, ' ');
    std::vector<char> second(3 * std::size_t{8}, ' ');
    std::memcpy(first.data(), "alpha", 6);
    std::memcpy(first.data() + valueBytes, "alpha", 6); // left from an earlier fetch: row 2 is NULL
    std::memcpy(first.data() + 2 * valueBytes, "b", 2);
    std::memcpy(second.data(), "1", 2);
    std::memcpy(second.data() + 8, "22", 3);
    std::memcpy(second.data() + 16, "333", 4);
    const cli::SQLLEN firstIndicators[] = {5, cli::SQL_NULL_DATA, 1};
    const cli::SQLLEN secondIndicators[] = {1, 2, 3};
    ResultRows rows(
        {{first.data(), firstIndicators, valueBytes, width}, {second.data(), secondIndicators, 8, 3}});
    std::ostringstream out;
    rows.write(3, out);
    EXPECT_EQ("", out.str()); // gathered until the flush
    rows.flush(out);
    EXPECT_EQ("alpha 1  \n-     22 \nb     3" + mark + " \n", out.str());
}

} // namespace
