// Column descriptions: the width rule (with the mended display sizes and UTF-8 names),
// what set stores, copying, and the column definition line.
#include <gtest/gtest.h>

#include <cstring>

#include "CharArrayColumn.hpp"
#include "IException.hpp"
#include "ParameterRows.hpp"

namespace {

struct WidthCase : testsupport::NamedRow {
    const char* columnName;
    std::int32_t displaySize;
    std::size_t width;
};
class ColumnWidth : public ::testing::TestWithParam<WidthCase> {};

// The width is the larger of the name's characters and the display size, plus 4: "ID" with 11
// gives 11 + 4 = 15, and a name of 11 characters with 5 gives 15 too.
TEST_P(ColumnWidth, IsTheLargerOfNameAndDisplaySizePlusFour)
{
    CharArrayColumn column;
    column.set(1, GetParam().columnName, 2, 10, 0, 1, GetParam().displaySize);
    EXPECT_EQ(GetParam().width, column.width());
    // w - 1 characters of up to four bytes, and the terminator; all blanks.
    ASSERT_EQ(4 * (GetParam().width - 1) + 1, column.buffer().size());
    // The last byte is checked as well: after set there is no zero byte in the buffer, so its text
    // must be read by size and not as a C string. Width 15 gives 4 * 14 + 1 = 57 blanks.
    for (std::size_t i = 0; i < column.buffer().size(); ++i)
        ASSERT_EQ(' ', column.bufferText()[i]) << i;
}

// A display size below 0 or above 255 counts as 255, hence 255 + 4 = 259 for -4, -1, 256 and 65536
// alike. The UTF-8 name has 7 bytes but 6 characters, which gives 10.
INSTANTIATE_TEST_SUITE_P(
    Widths, ColumnWidth,
    ::testing::Values(WidthCase{"DisplaySize", "ID", 11, 15}, WidthCase{"LongerName", "ELEVENCHARS", 5, 15},
                      WidthCase{"EqualName", "ELEVENCHARS", 11, 15}, WidthCase{"Empty", "", 0, 4},
                      WidthCase{"NoTotal", "X", -4, 259}, WidthCase{"MinusOne", "X", -1, 259},
                      WidthCase{"Huge", "X", 65536, 259}, WidthCase{"Largest", "X", 255, 259},
                      WidthCase{"JustAbove", "X", 256, 259},
                      WidthCase{"Utf8NameCountsCharacters", "J\xC3\xBCrgen", 0, 10}),
    testsupport::rowName);

TEST(Column, SetStoresTheDescription)
{
    CharArrayColumn column;
    // Until the first set there is no buffer at all, and bufferText gives null.
    EXPECT_EQ(0u, column.buffer().size());
    EXPECT_EQ(nullptr, column.bufferText());
    EXPECT_EQ(1, column.set(1, "ID", 4, 10, 0, 0, 11));
    EXPECT_STREQ("ID", column.name());
    EXPECT_STREQ("INTEGER", column.typeName());
    EXPECT_EQ(4, column.typeCode());
    EXPECT_FALSE(column.isNullable());
    EXPECT_EQ(10u, column.length());
    EXPECT_EQ(11, column.displaySize());
    EXPECT_EQ(&column.key(), &column.key());
    EXPECT_EQ(1, key(column));
    // Nullable is not just 0 or 1: a 2 reads as nullable too.
    column.set(2, "C", 11, 0, 0, 2, 5);
    EXPECT_TRUE(column.isNullable());
    EXPECT_EQ(11, column.typeCode());
    EXPECT_STREQ("CharArrayColumn", column.className());
}

TEST(Column, ATimeColumnHasItsName)
{
    CharArrayColumn column;
    column.set(1, "TM", 8, 8, 0, 1, 8);
    EXPECT_STREQ("TIME", column.typeName());
}

TEST(Column, ACodeWithoutANameChangesNothingButTheBuffer)
{
    CharArrayColumn column;
    column.set(3, "KEEP", 4, 10, 0, 0, 11);
    // Type code 12 has no name, so set throws after it has sized the buffer. The width falls from
    // 11 + 4 = 15 to 4 + 4 = 8 while number and name stay, so after the exception the width no
    // longer fits the description that is kept.
    EXPECT_THROW(column.set(4, "LOST", 12, 1, 1, 1, 1), INotContainsKeyException);
    EXPECT_EQ(3, column.number());
    EXPECT_STREQ("KEEP", column.name());
    EXPECT_EQ(8u, column.width()); // re-made for the new width before the failure
}

TEST(Column, AssignmentLooksTheTypeNameUpAgain)
{
    CharArrayColumn source;
    source.set(2, "AMOUNT", 5, 9, 2, 1, 11);
    CharArrayColumn copy;
    // The cast selects assignment from the base type, so the copy has to work out its type name
    // and width from the description alone.
    copy = static_cast<const TableColumn&>(source);
    EXPECT_EQ(2, copy.number());
    EXPECT_STREQ("AMOUNT", copy.name());
    EXPECT_STREQ("DECIMAL", copy.typeName());
    EXPECT_EQ(9u, copy.length());
    EXPECT_EQ(2u, copy.scale());
    EXPECT_TRUE(copy.isNullable());
    EXPECT_EQ(15u, copy.width());
    CharArrayColumn duplicate(source);
    EXPECT_EQ(source.buffer().size(), duplicate.buffer().size());
    // Each column has a buffer of its own; a shared one would let setData on one change the other.
    EXPECT_NE(source.bufferText(), duplicate.bufferText());
}

TEST(Column, SetDataStaysInTheBuffer)
{
    CharArrayColumn column;
    column.set(1, "", 1, 0, 0, 1, 0); // 13 bytes
    // 26 letters go into 13 bytes: the text is cut at the end of the buffer, with no room kept for
    // a terminator.
    column.setData("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(0, std::memcmp(column.bufferText(), "abcdefghijklm", 13));
    // Shorter data overwrites only its own bytes. Nothing is blanked or terminated behind it, so
    // the rest of the earlier value stays.
    column.setData("XY");
    EXPECT_EQ(0, std::memcmp(column.bufferText(), "XYcdefghijklm", 13));
    EXPECT_EQ(column.bufferText(), column.dataBuffer());
}

// One expected definition line. Counted from 1, the name starts at column 7, the type at 33, the
// size at 45, NOT NULL at 55 and the comma stands at 65.
struct DefinitionCase : testsupport::NamedRow {
    const char* columnName;
    std::uint8_t code;
    std::uint32_t length;
    std::uint32_t scale;
    int nullable;
    std::string line;
};
class ColumnDefinition : public ::testing::TestWithParam<DefinitionCase> {};

TEST_P(ColumnDefinition, LaysItsPiecesAtTheirColumns)
{
    TableColumn column;
    const DefinitionCase& c = GetParam();
    // A null name leaves the column as constructed, which shows that a column never set still
    // gives a full line of blanks.
    if (c.columnName) column.set(1, c.columnName, c.code, c.length, c.scale, c.nullable, 10);
    // The old content shows that the text is replaced and not appended to.
    IString out("old");
    EXPECT_EQ(c.line, column.formatDefinition(out).str());
}

// Pieces are not cut to their fields, so where two overlap one wins: the type name covers the last
// two letters of the 28-character name, and the size covers the "NO" of NOT NULL. INTEGER shows no
// size even with a length of 10, VARCHAR shows its length, and DECIMAL shows length and scale.
INSTANTIATE_TEST_SUITE_P(
    Definitions, ColumnDefinition,
    ::testing::Values(
        DefinitionCase{"Empty", nullptr, 0, 0, 0, 1, std::string(64, ' ') + ",\n"},
        DefinitionCase{"NullableInteger", "ID", 4, 10, 0, 1,
                       std::string(6, ' ') + "ID" + std::string(24, ' ') + "INTEGER" + std::string(25, ' ') +
                           ",\n"},
        DefinitionCase{"NotNullVarchar", "NAME", 2, 20, 0, 0,
                       std::string(6, ' ') + "NAME" + std::string(22, ' ') + "VARCHAR" + std::string(5, ' ') +
                           "(20)" + std::string(6, ' ') + "NOT NULL" + std::string(2, ' ') + ",\n"},
        // A size text of 12 characters from column 45 covers the start of "NOT NULL".
        DefinitionCase{"LongDecimalSize", "AMOUNT", 5, 12345678, 1, 0,
                       std::string(6, ' ') + "AMOUNT" + std::string(20, ' ') + "DECIMAL" +
                           std::string(5, ' ') + "(12345678,1)T NULL" + std::string(2, ' ') + ",\n"},
        DefinitionCase{"LongNameIsOverwritten", "A_NAME_OF_MORE_THAN_26_CHARS", 4, 0, 0, 1,
                       std::string(6, ' ') + "A_NAME_OF_MORE_THAN_26_CHA" + "INTEGER" + std::string(25, ' ') +
                           ",\n"}),
    testsupport::rowName);

} // namespace
