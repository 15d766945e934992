// The message texts of SQL codes and SQLSTATEs: content, wrapping and the edge arguments.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "DirectoryApi.hpp"
#include "ParameterRows.hpp"
#include "Utf8.hpp"

namespace {

// Only the code is set here; a test that needs tokens copies them into the returned record
// afterwards.
admin::StatusRecord status(std::int32_t sqlcode)
{
    admin::StatusRecord record;
    record.sqlcode = sqlcode;
    return record;
}

// Every line ends in a line feed and holds at most width characters.
void expectWrapped(const std::string& text, std::size_t width)
{
    // back() on an empty string is undefined, so the helper returns here first. ASSERT leaves only
    // this helper, and the calling test goes on.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ('\n', text.back());
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // size() counts bytes, which equals characters only for ASCII texts. The test with
        // multi-byte tokens counts with utf8::count instead.
        EXPECT_LE(line.size(), width) << line;
        EXPECT_FALSE(line.empty());
    }
}

struct CodeCase : testsupport::NamedRow {
    std::int32_t sqlcode;
    const char* starts;
};

class SqlcodeMessage : public ::testing::TestWithParam<CodeCase> {};

TEST_P(SqlcodeMessage, GivesItsTextInLinesOfTheWidth)
{
    char buffer[1025];
    const admin::StatusRecord record = status(GetParam().sqlcode);
    // The size passed is one less than the array. The result is the length without the terminator,
    // as the strlen comparison below demands.
    const int length = admin::getSqlcodeMessage(buffer, 1024, 72, "sqlmsg.mo", &record);
    ASSERT_GT(length, 0);
    EXPECT_EQ(static_cast<std::size_t>(length), std::strlen(buffer));
    // Only the start is compared, so the rest of a text can be reworded without touching the rows.
    // Four of the rows fix no more than the identifier and its two blanks.
    EXPECT_EQ(0, std::strncmp(buffer, GetParam().starts, std::strlen(GetParam().starts))) << buffer;
    expectWrapped(buffer, 72);
}

INSTANTIATE_TEST_SUITE_P(Codes, SqlcodeMessage,
                         ::testing::Values(CodeCase{"MissingDirectory", -1031,
                                                    "SQL1031N  The system database directory cannot be"},
                                           CodeCase{"InvalidScan", -1036, "SQL1036N  "},
                                           CodeCase{"PastTheEnd", -1037, "SQL1037N  "},
                                           CodeCase{"ReadFailed", -1038, "SQL1038N  "},
                                           CodeCase{"TooManyScans", -1039, "SQL1039N  "}),
                         testsupport::rowName);

TEST(MessageTexts, UnknownCodesAndOtherMessageFilesHaveNoText)
{
    // The old content shows that a call without a text still writes an empty string instead of
    // leaving the buffer alone.
    char buffer[64] = "old";
    admin::StatusRecord record = status(-9999);
    EXPECT_EQ(0, admin::getSqlcodeMessage(buffer, 64, 72, "sqlmsg.mo", &record));
    EXPECT_STREQ("", buffer);
    record = status(0);
    EXPECT_EQ(0, admin::getSqlcodeMessage(buffer, 64, 72, "sqlmsg.mo", &record));
    record = status(-1031);
    EXPECT_EQ(0, admin::getSqlcodeMessage(buffer, 64, 72, "other.mo", &record));
}

TEST(MessageTexts, UnusableArgumentsGiveMinusOne)
{
    char buffer[8];
    admin::StatusRecord record = status(-1031);
    EXPECT_EQ(-1, admin::getSqlcodeMessage(nullptr, 8, 72, "sqlmsg.mo", &record));
    // A size of 1 has room for the terminator alone and is refused, while a size of 2 is accepted
    // in the cutting loop further down.
    EXPECT_EQ(-1, admin::getSqlcodeMessage(buffer, 1, 72, "sqlmsg.mo", &record));
    EXPECT_EQ(-1, admin::getSqlcodeMessage(buffer, 8, 3, "sqlmsg.mo", &record));
    EXPECT_EQ(-1, admin::getSqlstateMessage(nullptr, 8, 72, "58031"));
}

TEST(MessageTexts, ATextIsCutToTheBuffer)
{
    char buffer[20];
    // With every byte set to 'x', the zero found at index 19 can only come from the call. The
    // length of 19 is the size of 20 less that terminator.
    std::memset(buffer, 'x', sizeof buffer);
    admin::StatusRecord record = status(-1031);
    EXPECT_EQ(19, admin::getSqlcodeMessage(buffer, 20, 72, "sqlmsg.mo", &record));
    EXPECT_EQ('\0', buffer[19]);
}

TEST(MessageTexts, NarrowLinesBreakAtBlanks)
{
    char buffer[1025];
    admin::StatusRecord record = status(-1031);
    // At width 20 the first line can hold at most "SQL1031N  The system", which is exactly 20
    // characters.
    ASSERT_GT(admin::getSqlcodeMessage(buffer, 1024, 20, "sqlmsg.mo", &record), 0);
    expectWrapped(buffer, 20);
}

TEST(MessageTexts, TheRecordsTokensAreFilledIn)
{
    char buffer[1025];
    admin::StatusRecord record = status(-1040);
    // Each token ends in a zero byte, so the copy must use sizeof; strlen would stop after the
    // path. The blank in the path shows that blanks do not separate tokens.
    const char tokens[] = "/home/a user/.odbc.ini\0Permission denied\0";
    std::memcpy(record.tokens, tokens, sizeof tokens);
    ASSERT_GT(admin::getSqlcodeMessage(buffer, 1024, 72, "sqlmsg.mo", &record), 0);
    // The first line has 70 characters. Adding " read:" would make 76, over the width of 72, so
    // the break falls before that word.
    EXPECT_STREQ("SQL1040N  The ODBC data source file \"/home/a user/.odbc.ini\" cannot be\n"
                 "read: Permission denied.\n",
                 buffer);

    // Missing tokens are empty.
    record = status(-1040);
    ASSERT_GT(admin::getSqlcodeMessage(buffer, 1024, 72, "sqlmsg.mo", &record), 0);
    EXPECT_STREQ("SQL1040N  The ODBC data source file \"\" cannot be read: .\n", buffer);
}

// Lines count characters, not bytes, and a cut to the buffer ends between two
// characters; a byte that is no character's part (here stray continuation bytes)
// counts as one character.
TEST(MessageTexts, WrapsAndCutsWholeCharacters)
{
    admin::StatusRecord record = status(-1040);
    // The path has no blank and is longer than 16 characters, so the wrapping has to split it
    // inside the word.
    const char tokens[] = "/srv/\xC3\xA4\xC3\xA4\xE2\x82\xAC\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0"
                          "\xA0\xA0\xA0\xA0.ini\0Permission denied\0";
    std::memcpy(record.tokens, tokens, sizeof tokens);
    char buffer[1025];
    ASSERT_GT(admin::getSqlcodeMessage(buffer, 1024, 16, "sqlmsg.mo", &record), 0);
    std::istringstream lines(buffer);
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(utf8::count(line.data(), line.size()), 16u) << line;

    // Every cut of the valid part of the text stays valid UTF-8.
    const char validTokens[] = "/srv/\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80\xC3\xA4\xE2\x82\xAC.ini\0x\0";
    // This overwrites only the front of the longer tokens copied before. Their tail stays in the
    // record behind the second terminator and must not reach the text.
    std::memcpy(record.tokens, validTokens, sizeof validTokens);
    // The path starts at byte 37 of the text and its first two-byte character takes bytes 42 and
    // 43. A buffer of 44 has room for 43 bytes, so a plain cut would split that character.
    for (short size = 2; size < 80; ++size) {
        const int length = admin::getSqlcodeMessage(buffer, size, 72, "sqlmsg.mo", &record);
        // A negative result would turn into a huge size in the cast below.
        ASSERT_GE(length, 0);
        EXPECT_TRUE(utf8::isValid(buffer, static_cast<std::size_t>(length))) << "buffer of " << size;
    }
}

struct StateCase : testsupport::NamedRow {
    const char* sqlstate;
    const char* text; // empty: no text
};

class SqlstateMessage : public ::testing::TestWithParam<StateCase> {};

TEST_P(SqlstateMessage, NamesTheStateAndItsClass)
{
    char buffer[1025];
    const int length = admin::getSqlstateMessage(buffer, 1024, 72, GetParam().sqlstate);
    // The buffer starts uninitialized, so the rows without a text also require the call to write
    // the empty string.
    EXPECT_EQ(std::string(GetParam().text), std::string(buffer));
    EXPECT_EQ(static_cast<int>(std::strlen(GetParam().text)), length);
}

// The first two characters choose the wording: 58031 here and 58004 below both give "System
// error". "580" has a known class but gives nothing because it is not five characters long.
INSTANTIATE_TEST_SUITE_P(
    States, SqlstateMessage,
    ::testing::Values(StateCase{"SystemError", "58031", "SQLSTATE 58031: System error.\n"},
                      StateCase{"Syntax", "42601",
                                "SQLSTATE 42601: Syntax error or access rule violation.\n"},
                      StateCase{"Connection", "08001", "SQLSTATE 08001: Connection exception.\n"},
                      StateCase{"Cli", "HY000", "SQLSTATE HY000: Call Level Interface error.\n"},
                      StateCase{"UnknownClass", "ZZ999", ""}, StateCase{"TooShort", "580", ""}),
    testsupport::rowName);

TEST(MessageTexts, TheSqlstateNeedsNoTerminator)
{
    // The array has exactly five characters and no zero byte, so the call must stop reading after
    // the fifth.
    const char record[5] = {'5', '8', '0', '0', '4'};
    char buffer[128];
    EXPECT_GT(admin::getSqlstateMessage(buffer, 128, 72, record), 0);
    EXPECT_STREQ("SQLSTATE 58004: System error.\n", buffer);
}

} // namespace
