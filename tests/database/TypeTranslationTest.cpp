// The column type codes: the name table, the SQL data type conversions both ways, and
// the letters Y and N. The expected numbers and names are written out here as the
// published SQL CLI numbers and the tool's type names, not taken from the product's
// constants, so that a wrong constant or a wrong table entry shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CLIColTranslator.hpp"
#include "CallLevelInterface.hpp"
#include "ParameterRows.hpp"

namespace {

// The type-name table: code and name, in the order the entries are added. Code 8, the
// code of time columns, has the name "TIME" in this tool so that such a column can be
// described like any other.
struct TypeNameRow {
    std::uint8_t code;
    const char* name;
};
constexpr TypeNameRow typeNames[] = {
    {0, ""},       {1, "CHARACTER"}, {2, "VARCHAR"}, {3, "SMALLINT"},  {4, "INTEGER"}, {5, "DECIMAL"},
    {6, "DOUBLE"}, {7, "DATE"},      {8, "TIME"},    {9, "TIMESTAMP"}, {10, "BLOB"},   {11, "CLOB"},
};

// SQL data type number to column type code and type name.
struct SqlTypeCase : testsupport::NamedRow {
    std::int32_t sqlType;
    std::uint8_t code;
    const char* typeName;
};
constexpr SqlTypeCase sqlTypes[] = {
    {"Char", 1, 1, "CHARACTER"},
    {"Varchar", 12, 2, "VARCHAR"},
    {"Smallint", 5, 3, "SMALLINT"},
    {"Integer", 4, 4, "INTEGER"},
    {"Decimal", 3, 5, "DECIMAL"},
    {"Numeric", 2, 6, "DOUBLE"},
    {"Float", 6, 6, "DOUBLE"},
    {"Real", 7, 6, "DOUBLE"},
    {"Double", 8, 6, "DOUBLE"},
    {"Date", 9, 7, "DATE"},
    {"Time", 10, 8, "TIME"},
    {"Timestamp", 11, 9, "TIMESTAMP"},
    {"Blob", -98, 10, "BLOB"},
    {"Clob", -99, 11, "CLOB"},
    // Types the tool does not name: a long character type, the newer date and time
    // numbers, and a large-object number without its sign.
    {"LongVarchar", -1, 0, ""},
    {"NewStyleDate", 91, 0, ""},
    {"NewStyleTimestamp", 93, 0, ""},
    {"PositiveBlobNumber", 98, 0, ""},
    {"Unknown", 0, 0, ""},
};

class SqlTypeToCode : public ::testing::TestWithParam<SqlTypeCase> {};

TEST_P(SqlTypeToCode, GivesTheCodeAndItsName)
{
    CLIColTranslator translator;
    const std::uint8_t code = translator.toColumnType(GetParam().sqlType);
    EXPECT_EQ(GetParam().code, code);
    EXPECT_STREQ(GetParam().typeName, translator.toString(code));
}

INSTANTIATE_TEST_SUITE_P(Types, SqlTypeToCode, ::testing::ValuesIn(sqlTypes), testsupport::rowName);

TEST(TypeTranslation, TheCliConstantsAreThePublishedNumbers)
{
    EXPECT_EQ(1, cli::SQL_CHAR);
    EXPECT_EQ(2, cli::SQL_NUMERIC);
    EXPECT_EQ(3, cli::SQL_DECIMAL);
    EXPECT_EQ(4, cli::SQL_INTEGER);
    EXPECT_EQ(5, cli::SQL_SMALLINT);
    EXPECT_EQ(6, cli::SQL_FLOAT);
    EXPECT_EQ(7, cli::SQL_REAL);
    EXPECT_EQ(8, cli::SQL_DOUBLE);
    EXPECT_EQ(9, cli::SQL_DATE);
    EXPECT_EQ(10, cli::SQL_TIME);
    EXPECT_EQ(11, cli::SQL_TIMESTAMP);
    EXPECT_EQ(12, cli::SQL_VARCHAR);
    EXPECT_EQ(-98, cli::SQL_BLOB);
    EXPECT_EQ(-99, cli::SQL_CLOB);
    EXPECT_EQ(-1, cli::SQL_LONGVARCHAR);
}

TEST(TypeTranslation, CodesGoBackToOneSqlTypeEach)
{
    CLIColTranslator translator;
    // Code 0 and codes past 11 have no SQL type; code 6 goes back to SQL_DOUBLE.
    const std::int32_t expected[] = {0, 1, 12, 5, 4, 3, 8, 9, 10, 11, -98, -99, 0};
    for (std::uint8_t code = 0; code <= 12; ++code)
        EXPECT_EQ(expected[code], translator.toSqlType(code)) << int(code);
    EXPECT_EQ(0, translator.toSqlType(255));
    // SQL_NUMERIC there and back becomes SQL_DOUBLE.
    EXPECT_EQ(8, translator.toSqlType(translator.toColumnType(2)));
}

TEST(TypeTranslation, EveryNameOfTheTableGivesItsCodeAndBack)
{
    ColumnInfoTranslator translator;
    for (const TypeNameRow& row : typeNames) {
        EXPECT_EQ(row.code, translator.fromString(row.name)) << row.name;
        EXPECT_STREQ(row.name, translator.toString(row.code)) << int(row.code);
    }
}

TEST(TypeTranslation, NamesToCodesAreExact)
{
    const ColumnInfoTranslator translator;
    EXPECT_EQ(0, translator.fromString("character"));
    EXPECT_EQ(0, translator.fromString(""));
    EXPECT_EQ(0, translator.fromString("NUMBER"));
}

TEST(TypeTranslation, ACodeWithoutANameRaisesKeyNotFound)
{
    ColumnInfoTranslator translator;
    EXPECT_THROW(translator.toString(12), INotContainsKeyException);
    EXPECT_THROW(translator.toString(255), INotContainsKeyException);
}

TEST(TypeTranslation, YesAndNo)
{
    ColumnInfoTranslator translator;
    EXPECT_EQ('Y', translator.toYesNo(-5));
    EXPECT_EQ('N', translator.toYesNo(0));
    EXPECT_TRUE(translator.fromYesNo('Y'));
    EXPECT_FALSE(translator.fromYesNo('y'));
    EXPECT_FALSE(translator.fromYesNo('N'));
}

class WalkedTranslator : public ColumnInfoTranslator {
public:
    using ColumnInfoTranslator::table;
};

TEST(TypeTranslation, TheTableHoldsTheTypeNamesInCodeOrder)
{
    WalkedTranslator translator;
    std::unique_ptr<ICursor> cursor(translator.table().newCursor());
    std::vector<std::pair<short, std::string>> entries;
    for (cursor->setToFirst(); cursor->isValid(); cursor->setToNext()) {
        const KeyedString& entry = translator.table().elementAt(*cursor);
        entries.emplace_back(entry.key(), entry.str());
    }
    std::vector<std::pair<short, std::string>> expected;
    for (const TypeNameRow& row : typeNames)
        expected.emplace_back(row.code, row.name);
    EXPECT_EQ(expected, entries);
    EXPECT_STREQ("ColumnInfoTranslator", ColumnInfoTranslator().className());
    EXPECT_STREQ("CLIColTranslator", CLIColTranslator().className());
}

} // namespace
