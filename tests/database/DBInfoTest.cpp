// Directory entries and their 91-character list lines.
#include <gtest/gtest.h>

#include <cstring>

#include "DBInfo.hpp"
#include "KeySortedDBInfo.hpp"

namespace {

// Builds an entry by hand, with fixed-width fields that carry no terminating zero. The arguments
// end with the type and then the comment, an order that differs from that of
// cli_double::makeEntry, so calls cannot be moved between the two unchanged.
admin::DirectoryEntry entry(const char* alias, const char* dbname, const char* drive, const char* intname,
                            const char* nodename, const char* dbtype, const char* comment)
{
    admin::DirectoryEntry e;
    // Blanks go in first, so a short text keeps them behind it: "SAMPLE" in a field of 8 becomes
    // "SAMPLE" and two blanks. A longer text is cut at the width, and an empty one leaves the
    // field blank.
    auto fill = [](char* field, std::size_t width, const char* text) {
        std::memset(field, ' ', width);
        // NOLINTNEXTLINE(bugprone-not-null-terminated-result): a fixed-width field, padded with blanks
        std::memcpy(field, text, std::min(width, std::strlen(text)));
    };
    fill(e.alias, 8, alias);
    fill(e.dbname, 8, dbname);
    fill(e.drive, 2, drive);
    fill(e.intname, 8, intname);
    fill(e.nodename, 8, nodename);
    fill(e.dbtype, 20, dbtype);
    fill(e.comment, 30, comment);
    return e;
}

TEST(DBInfo, TheListLineHasEveryFieldAtItsColumn)
{
    const DBInfo info(entry("SAMPLE", "SAMPLE", "C:", "SQL00001", "", "A TYPE OF TWENTY CHR", ""));
    IString line;
    // The call first: it fills the line, and the buffer it returns is the one the line holds after it.
    const char* returned = info.formatLine(line);
    EXPECT_EQ(line.c_str(), returned);
    // Each column is its field's width plus one separating blank: 9 + 9 + 31 + 9 + 3 + 9 + 21 =
    // 91.
    ASSERT_EQ(91u, line.length());
    EXPECT_EQ("SAMPLE   ", line.str().substr(0, 9));
    EXPECT_EQ("SAMPLE   ", line.str().substr(9, 9));
    EXPECT_EQ(std::string(31, ' '), line.str().substr(18, 31));
    EXPECT_EQ(std::string(9, ' '), line.str().substr(49, 9));
    EXPECT_EQ("C: ", line.str().substr(58, 3));
    EXPECT_EQ("SQL00001 ", line.str().substr(61, 9));
    EXPECT_EQ("A TYPE OF TWENTY CHR ", line.str().substr(70, 21));
    EXPECT_EQ("SAMPLE", line.word(2).str());
    EXPECT_EQ("SAMPLE  ", info.key().str()); // the client's blanks stay
    EXPECT_STREQ("DBInfo", info.className());
}

TEST(DBInfo, AFieldEndingAtAZeroByteStillFillsItsColumn)
{
    admin::DirectoryEntry e = entry("DB", "DB", "", "INT", "NODE", "TYPE", "COMMENT");
    // A zero in the first byte makes the drive an empty text, yet its column still takes three
    // blanks. The zero at index 2 cuts "INT" to "IN", which is then padded with seven blanks to
    // nine, so the type still starts at 70.
    e.drive[0] = '\0';
    e.intname[2] = '\0';
    IString line;
    DBInfo(e).formatLine(line);
    ASSERT_EQ(91u, line.length());
    EXPECT_EQ("   ", line.str().substr(58, 3));
    EXPECT_EQ("IN       ", line.str().substr(61, 9));
    EXPECT_EQ("TYPE", line.str().substr(70, 4));
}

TEST(DBInfo, WidthsCountCharacters)
{
    // 30 bytes: 15 two-byte characters.
    std::string comment;
    for (int i = 0; i < 15; ++i)
        comment += "\xC3\xA4";
    admin::DirectoryEntry e = entry("DB", "DB", "", "", "", "", "");
    // The 30 bytes fill the comment field exactly, so no blank and no zero marks its end.
    std::memcpy(e.comment, comment.data(), 30);
    IString line;
    DBInfo(e).formatLine(line);
    EXPECT_EQ(91u + 15u, line.length()); // bytes
    // The comment column is 31 characters: 15 from the text and 16 blanks. In bytes that is 30 +
    // 16 = 46, which moves the node column from 49 to 18 + 46 = 64.
    EXPECT_EQ(comment + std::string(16, ' '), line.str().substr(18, 46));
    EXPECT_EQ(std::string(9, ' '), line.str().substr(64, 9)); // the node column follows 31 characters on
}

TEST(DBInfo, CopiesAndSettersKeepTheKey)
{
    DBInfo info(entry("ALIAS", "NAME", "", "", "", "", ""));
    DBInfo copy(info);
    EXPECT_EQ(info.key(), copy.key());
    // The name field holds 8 bytes, so the text is cut to "OTHER NA". The key must follow the
    // setter, and must come along in the assignment below.
    EXPECT_STREQ("OTHER NA", copy.setDbname("OTHER NAME LONG"));
    EXPECT_EQ("OTHER NA", copy.key().str());
    info = copy;
    EXPECT_STREQ("OTHER NA", info.dbname());
    EXPECT_EQ("OTHER NA", key(info).str());
    EXPECT_STREQ("AB", info.setDrive("ABC"));
}

TEST(KeySortedDBInfo, KeepsTheFirstEntryOfEachName)
{
    KeySortedDBInfo set(100);
    // The key is the database name, not the alias: the second "SAME" is refused although its alias
    // is new, and the entry already in the set stays as it was.
    EXPECT_TRUE(set.add(DBInfo(entry("FIRST", "SAME", "", "", "", "", ""))));
    EXPECT_FALSE(set.add(DBInfo(entry("SECOND", "SAME", "", "", "", "", ""))));
    EXPECT_TRUE(set.add(DBInfo(entry("A", "ALPHA", "", "", "", "", ""))));
    ASSERT_EQ(2u, set.numberOfElements());
    EXPECT_STREQ("ALPHA   ", set.elementAtPosition(1).dbname());
    EXPECT_EQ(std::string("FIRST   "), const_cast<DBInfo&>(set.elementAtPosition(2)).alias());
}

} // namespace
