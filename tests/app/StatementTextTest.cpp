// The statement Run Query sends for a query text: white space stripped from both ends,
// then one trailing ";" dropped.
#include <gtest/gtest.h>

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

} // namespace
