// The database exceptions and the CLI error information: class names, what catches them,
// their texts from the client's tables, and the diagnostic of a real failed call.
#include <gtest/gtest.h>

#include <cstring>

#include "CLIErrorInfo.hpp"
#include "ClientError.hpp"
#include "ExceptionText.hpp"
#include "OdbcTestFiles.hpp"

namespace {

admin::StatusRecord record(std::int32_t sqlcode, const char* sqlstate)
{
    admin::StatusRecord status;
    status.sqlcode = sqlcode;
    // Exactly five bytes are copied, without a terminator, so the state passed in needs at least
    // five characters.
    std::memcpy(status.sqlstate, sqlstate, 5);
    return status;
}

TEST(DatabaseExceptions, NameThemselves)
{
    SQLException sql("text", 5);
    EXPECT_STREQ("SQLException", sql.className());
    EXPECT_STREQ("SQLException", sql.name());
    ClientError client("text", 5);
    EXPECT_STREQ("ClientError", client.className());
    EXPECT_STREQ("ClientError", client.name());
    EXPECT_FALSE(client.isRecoverable());
    // A null text is not stored as an entry, so the count stays 0.
    EXPECT_EQ(0u, SQLException(nullptr, 0).textCount());
}

TEST(DatabaseExceptions, AClientErrorIsCaughtByEveryBase)
{
    const ClientError error(record(-1031, "58031"));
    // Only the type of tag matters: decltype(tag)& is the handler under test, and a class that is
    // no base of ClientError would fall through to the second handler and give false. The throw
    // copies the const error into a non-const object, which is why plain references can catch it.
    auto caughtAs = [&](auto tag) {
        try {
            throw error;
        } catch (decltype(tag)&) {
            return true;
        } catch (...) {
            return false;
        }
    };
    EXPECT_TRUE(caughtAs(ClientError("", 0)));
    EXPECT_TRUE(caughtAs(SQLException("", 0)));
    EXPECT_TRUE(caughtAs(IInvalidRequest("")));
    EXPECT_TRUE(caughtAs(IException("")));
    try {
        throw error;
    } catch (NamedObject& named) {
        // The handler takes a reference, so the object is not sliced and the base still answers
        // with the thrown class's name.
        EXPECT_STREQ("ClientError", named.className());
    }
}

TEST(DatabaseExceptions, AClientErrorCarriesTheMessageAndStateTexts)
{
    const ClientError error(record(-1031, "58031"));
    // The id is unsigned: -1031 becomes 4294967296 - 1031 = 4294966265. The cast through 32 bits
    // keeps it from being sign-extended where unsigned long has 64.
    EXPECT_EQ(static_cast<unsigned long>(static_cast<std::uint32_t>(-1031)), error.errorId());
    ASSERT_EQ(1u, error.textCount());
    EXPECT_STREQ("SQL1031N  The system database directory cannot be found: neither a user\n"
                 "nor a system ODBC data source file exists.\n"
                 "SQLSTATE 58031: System error.\n",
                 error.text());
    IString report;
    exceptionText(report, error);
    // The report shows the id as a signed number again. Position 0 checks only how the report
    // begins.
    EXPECT_EQ(0u, report.str().find("Exception Type : ClientError, Error ID = -1031 SQL1031N  "));
}

TEST(DatabaseExceptions, WithoutTextsTheTextIsALineFeed)
{
    const ClientError error(record(-4242, "ZZ999"));
    EXPECT_STREQ("\n", error.text());
    EXPECT_EQ(static_cast<std::uint32_t>(-4242), error.errorId());
    char buffer[clientMessageBufferSize];
    // Code and state are looked up separately: the missing message leaves its line feed, and the
    // known state still adds its line.
    EXPECT_EQ(-4242, getClientMessage(buffer, record(-4242, "58004")));
    EXPECT_STREQ("\nSQLSTATE 58004: System error.\n", buffer);
}

TEST(CliErrorInfo, ReadsTheDiagnosticOfTheFailedCall)
{
    OdbcTestFiles::instance().writeUser("");
    cli::SQLHENV env = nullptr;
    cli::SQLHDBC dbc = nullptr;
    ASSERT_EQ(0, cli::SQLAllocEnv(&env));
    ASSERT_EQ(0, cli::SQLAllocConnect(env, &dbc));
    const auto* none = reinterpret_cast<const cli::SQLCHAR*>("");
    // The return code is not checked here, as the failure shows in the diagnostic read next. The
    // empty user file is what leaves NOSUCH undefined.
    cli::SQLConnect(dbc, reinterpret_cast<const cli::SQLCHAR*>("NOSUCH"), cli::SQL_NTS, none, cli::SQL_NTS,
                    none, cli::SQL_NTS);
    const CLIErrorInfo info(env, dbc, nullptr);
    EXPECT_EQ("SQLState :  IM002  [unixODBC][Driver Manager]Data source name not found and no default driver "
              "specified",
              info.text().str());
    EXPECT_EQ(0, info.nativeError());
    EXPECT_STREQ("CLIErrorInfo", info.className());
    // A copy has the same record; the CLI has nothing left to give a second reading.
    const CLIErrorInfo copy(info); // NOLINT(performance-unnecessary-copy-initialization): the copy is tested
    EXPECT_EQ(info.text().str(), copy.text().str());
    // The driver manager answers a second reading with the state 00000 and no message.
    EXPECT_EQ("SQLState :  00000  ", CLIErrorInfo(env, dbc, nullptr).text().str());
    cli::SQLFreeConnect(dbc);
    cli::SQLFreeEnv(env);
}

TEST(CliErrorInfo, WithoutADiagnosticTheTextIsEmpty)
{
    const CLIErrorInfo info(nullptr, nullptr, nullptr);
    // The label stays, with two blanks before and two after the empty state, hence four in a row.
    EXPECT_EQ("SQLState :    ", info.text().str());
    EXPECT_EQ(0, info.nativeError());
}

} // namespace
