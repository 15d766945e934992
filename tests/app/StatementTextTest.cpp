// The statement Run Query sends for a query text: white space stripped from both ends,
// then one trailing ";" dropped; a text with a NUL character refused.
#include <gtest/gtest.h>

#include <string>

#include "IException.hpp"
#include "ParameterRows.hpp"
#include "StatementText.hpp"

namespace {

struct Case : testsupport::NamedRow {
    const char* queryText;
    const char* statement;
};
class StatementTextTest : public ::testing::TestWithParam<Case> {};

TEST_P(StatementTextTest, StripsWhiteSpaceThenOneSemicolon)
{
    EXPECT_EQ(statementText(GetParam().queryText).str(), GetParam().statement);
}

const Case cases[] = {
    {"Empty", "", ""},
    {"OnlyWhiteSpace", " \t\r\n\v\f ", ""},
    {"SemicolonAmongBlanksAndLineEnds", "  \r\n ; \r\n\n", ""},
    {"PlainStatement", "SELECT 1", "SELECT 1"},
    {"LineEndsAfterSemicolonGoFirst", "SELECT 1;\r\n\r\n", "SELECT 1"},
    {"BlankBeforeSemicolonStays", "SELECT 1 ;", "SELECT 1 "},
    {"TwoSemicolonsKeepOne", "SELECT 1;;", "SELECT 1;"},
    {"InnerTextUntouched", "\n  SELECT 'a;b'\n  FROM T;  ", "SELECT 'a;b'\n  FROM T"},
    {"SeveralStatementsStayOneText", "DELETE FROM T; SELECT 1;", "DELETE FROM T; SELECT 1"},
    {"SemicolonInsideNotDropped", "SELECT ';' AS S", "SELECT ';' AS S"},
    {"NonAsciiTextKept", "SELECT 'Jürgen' \u00a0", "SELECT 'Jürgen' \u00a0"},
};

INSTANTIATE_TEST_SUITE_P(Texts, StatementTextTest, ::testing::ValuesIn(cases), testsupport::rowName);

// A text with a NUL character is refused, wherever the NUL stands: the CLI would end the
// statement there. The report names the first NUL's line and column in characters.
struct NulCase : testsupport::NamedRow {
    std::string queryText;
    const char* place;
};
class StatementWithANul : public ::testing::TestWithParam<NulCase> {};

TEST_P(StatementWithANul, IsRefused)
{
    try {
        statementText(GetParam().queryText);
        FAIL() << "no exception";
    } catch (const IInvalidParameter& refused) {
        EXPECT_EQ(std::string("The statement holds a NUL character at ") + GetParam().place +
                      " and was not run: the database would run only the text before it.",
                  refused.text());
        EXPECT_EQ(1u, refused.locationCount());
    }
}

const NulCase nulCases[] = {
    {"BeforeAWhere", std::string("DELETE FROM T\0 WHERE ID = 1", 27), "line 1, column 14"},
    {"OnALaterLine", std::string("DELETE\nFROM T\n  \0WHERE ID = 1", 29), "line 3, column 3"},
    {"ColumnsCountCharacters", std::string("SELECT 'J\xC3\xBCrgen'\0", 17), "line 1, column 16"},
    {"FirstOfTwo", std::string("SELECT\0 1\0", 10), "line 1, column 7"},
    {"Alone", std::string("\0", 1), "line 1, column 1"},
    {"AfterTheSemicolon", std::string("SELECT 1;\0", 10), "line 1, column 10"},
    {"AmongWhiteSpace", std::string("  \n\0\n", 5), "line 2, column 1"},
};

INSTANTIATE_TEST_SUITE_P(Texts, StatementWithANul, ::testing::ValuesIn(nulCases), testsupport::rowName);

} // namespace
