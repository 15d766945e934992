// The column type codes: the name table, the SQL data type conversions both ways, and
// the letters Y and N.
#include <gtest/gtest.h>

#include <memory>

#include "CLIColTranslator.hpp"
#include "CallLevelInterface.hpp"

namespace {

struct SqlTypeCase {
    const char* name;
    std::int32_t sqlType;
    std::uint8_t code;
    const char* typeName;
};
std::ostream& operator<<(std::ostream& out, const SqlTypeCase& c)
{
    return out << c.name;
}

class SqlTypeToCode : public ::testing::TestWithParam<SqlTypeCase> {};

TEST_P(SqlTypeToCode, GivesTheCodeAndItsName)
{
    CLIColTranslator translator;
    const std::uint8_t code = translator.toColumnType(GetParam().sqlType);
    EXPECT_EQ(GetParam().code, code);
    EXPECT_STREQ(GetParam().typeName, translator.toString(code));
}

INSTANTIATE_TEST_SUITE_P(Types, SqlTypeToCode,
                         ::testing::Values(SqlTypeCase{"Char", cli::SQL_CHAR, 1, "CHARACTER"},
                                           SqlTypeCase{"Varchar", cli::SQL_VARCHAR, 2, "VARCHAR"},
                                           SqlTypeCase{"Smallint", cli::SQL_SMALLINT, 3, "SMALLINT"},
                                           SqlTypeCase{"Integer", cli::SQL_INTEGER, 4, "INTEGER"},
                                           SqlTypeCase{"Decimal", cli::SQL_DECIMAL, 5, "DECIMAL"},
                                           SqlTypeCase{"Numeric", cli::SQL_NUMERIC, 6, "DOUBLE"},
                                           SqlTypeCase{"Float", cli::SQL_FLOAT, 6, "DOUBLE"},
                                           SqlTypeCase{"Real", cli::SQL_REAL, 6, "DOUBLE"},
                                           SqlTypeCase{"Double", cli::SQL_DOUBLE, 6, "DOUBLE"},
                                           SqlTypeCase{"Date", cli::SQL_DATE, 7, "DATE"},
                                           SqlTypeCase{"Time", cli::SQL_TIME, 8, "TIME"},
                                           SqlTypeCase{"Timestamp", cli::SQL_TIMESTAMP, 9, "TIMESTAMP"},
                                           SqlTypeCase{"Blob", cli::SQL_BLOB, 10, "BLOB"},
                                           SqlTypeCase{"Clob", cli::SQL_CLOB, 11, "CLOB"},
                                           SqlTypeCase{"LongVarchar", cli::SQL_LONGVARCHAR, 0, ""},
                                           SqlTypeCase{"PositiveBlobNumber", 98, 0, ""},
                                           SqlTypeCase{"NewStyleDate", 91, 0, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TypeTranslation, CodesGoBackToOneSqlTypeEach)
{
    CLIColTranslator translator;
    const std::int32_t expected[] = {0,
                                     cli::SQL_CHAR,
                                     cli::SQL_VARCHAR,
                                     cli::SQL_SMALLINT,
                                     cli::SQL_INTEGER,
                                     cli::SQL_DECIMAL,
                                     cli::SQL_DOUBLE,
                                     cli::SQL_DATE,
                                     cli::SQL_TIME,
                                     cli::SQL_TIMESTAMP,
                                     cli::SQL_BLOB,
                                     cli::SQL_CLOB,
                                     0};
    for (std::uint8_t code = 0; code <= 12; ++code)
        EXPECT_EQ(expected[code], translator.toSqlType(code)) << int(code);
    EXPECT_EQ(0, translator.toSqlType(255));
    EXPECT_EQ(cli::SQL_DOUBLE, translator.toSqlType(translator.toColumnType(cli::SQL_NUMERIC)));
}

TEST(TypeTranslation, NamesToCodesAreExact)
{
    const ColumnInfoTranslator translator;
    EXPECT_EQ(1, translator.fromString("CHARACTER"));
    EXPECT_EQ(8, translator.fromString("TIME"));
    EXPECT_EQ(11, translator.fromString("CLOB"));
    EXPECT_EQ(0, translator.fromString("character"));
    EXPECT_EQ(0, translator.fromString(""));
    EXPECT_EQ(0, translator.fromString("NUMBER"));
}

TEST(TypeTranslation, ACodeWithoutANameRaisesKeyNotFound)
{
    ColumnInfoTranslator translator;
    EXPECT_STREQ("", translator.toString(0));
    EXPECT_STREQ("DOUBLE", translator.toString(6));
    EXPECT_THROW(translator.toString(12), INotContainsKeyException);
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

TEST(TypeTranslation, TheTableWalksInCodeOrder)
{
    WalkedTranslator translator;
    std::unique_ptr<ICursor> cursor(translator.table().newCursor());
    std::vector<std::string> names;
    short last = -1;
    for (cursor->setToFirst(); cursor->isValid(); cursor->setToNext()) {
        const KeyedString& entry = translator.table().elementAt(*cursor);
        EXPECT_LT(last, entry.key());
        last = entry.key();
        names.push_back(entry.str());
    }
    ASSERT_EQ(12u, names.size());
    EXPECT_EQ("", names.front());
    EXPECT_EQ("CLOB", names.back());
    EXPECT_STREQ("ColumnInfoTranslator", ColumnInfoTranslator().className());
    EXPECT_STREQ("CLIColTranslator", CLIColTranslator().className());
}

} // namespace
