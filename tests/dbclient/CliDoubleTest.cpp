// The test double: real calls by default, scripted failures with their diagnostics, the
// replacement directory, and scripting from another process through the environment.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "CliDouble.hpp"
#include "OdbcTestFiles.hpp"
#include "ParameterRows.hpp"
#include "ShellCommand.hpp"

namespace cli_double {
// Failures print the calls by name.
void PrintTo(Call call, std::ostream* out)
{
    *out << callName(call);
}
} // namespace cli_double

namespace {

using cli_double::Call;

class CliDouble : public ::testing::Test {
protected:
    void SetUp() override
    {
        OdbcTestFiles::instance().removeBoth();
        cli_double::reset();
    }
    void TearDown() override { cli_double::reset(); }
};

TEST_F(CliDouble, ForwardsToTheDriverManagerByDefault)
{
    cli::SQLHENV env = nullptr;
    ASSERT_EQ(cli::SQL_SUCCESS, cli::SQLAllocEnv(&env));
    EXPECT_NE(nullptr, env);
    EXPECT_EQ(cli::SQL_SUCCESS, cli::SQLFreeEnv(env));
    EXPECT_EQ(1, cli_double::calls(Call::SQLAllocEnv));
    EXPECT_EQ((std::vector<Call>{Call::SQLAllocEnv, Call::SQLFreeEnv}), cli_double::history());
}

TEST_F(CliDouble, AScriptedFailureReplacesTheCallAndLeavesItsDiagnostic)
{
    cli::SQLHENV env = nullptr;
    ASSERT_EQ(cli::SQL_SUCCESS, cli::SQLAllocEnv(&env));
    cli_double::script({.call = Call::SQLAllocConnect,
                        .onCall = 2,
                        .sqlstate = "HY001",
                        .nativeError = 42,
                        .message = "no memory"});
    cli::SQLHDBC first = nullptr, second = nullptr;
    EXPECT_EQ(cli::SQL_SUCCESS, cli::SQLAllocConnect(env, &first));
    EXPECT_EQ(cli::SQL_ERROR, cli::SQLAllocConnect(env, &second));
    EXPECT_EQ(nullptr, second); // the real call was not made

    cli::SQLCHAR state[6];
    cli::SQLCHAR message[64];
    cli::SQLINTEGER native = 0;
    cli::SQLSMALLINT length = 0;
    ASSERT_EQ(cli::SQL_SUCCESS,
              cli::SQLError(env, nullptr, nullptr, state, &native, message, sizeof message, &length));
    EXPECT_STREQ("HY001", reinterpret_cast<char*>(state));
    EXPECT_EQ(42, native);
    EXPECT_STREQ("no memory", reinterpret_cast<char*>(message));
    // The record is read once; then the real driver manager has nothing for the handle.
    EXPECT_NE(cli::SQL_SUCCESS,
              cli::SQLError(env, nullptr, nullptr, state, &native, message, sizeof message, &length));
    cli::SQLFreeConnect(first);
    cli::SQLFreeEnv(env);
}

TEST_F(CliDouble, ASuccessWithInformationIsGivenAfterTheRealCall)
{
    cli_double::script({.call = Call::SQLAllocEnv, .returnCode = cli::SQL_SUCCESS_WITH_INFO});
    cli::SQLHENV env = nullptr;
    EXPECT_EQ(cli::SQL_SUCCESS_WITH_INFO, cli::SQLAllocEnv(&env));
    ASSERT_NE(nullptr, env); // the environment exists and is the caller's to free
    EXPECT_EQ(cli::SQL_SUCCESS, cli::SQLFreeEnv(env));
}

TEST_F(CliDouble, TheReplacementDirectoryAndScriptedDirectoryCodes)
{
    cli_double::setDirectory({cli_double::makeEntry("M", "MDB"), cli_double::makeEntry("K", "KDB")});
    admin::StatusRecord status;
    std::uint16_t handle = 0, count = 0;
    ASSERT_EQ(0, admin::openDirectoryScan("", &handle, &count, &status));
    EXPECT_EQ(2, count);
    admin::DirectoryEntry* entry = nullptr;
    ASSERT_EQ(0, admin::getNextDirectoryEntry(handle, &entry, &status));
    EXPECT_EQ("MDB     ", std::string(entry->dbname, 8));
    cli_double::script({.call = Call::getNextDirectoryEntry});
    EXPECT_EQ(admin::SQL_DIRECTORY_READ_FAILED, admin::getNextDirectoryEntry(handle, &entry, &status));
    EXPECT_EQ("58004", std::string(status.sqlstate, 5));
    cli_double::script({.call = Call::closeDirectoryScan, .returnCode = -1234, .sqlstate = "58999"});
    EXPECT_EQ(-1234, admin::closeDirectoryScan(handle, &status));
    EXPECT_EQ(-1234, status.sqlcode);
    EXPECT_EQ("58999", std::string(status.sqlstate, 5));
    // The scripted close still closed the scan.
    EXPECT_EQ(admin::SQL_DIRECTORY_SCAN_INVALID, admin::closeDirectoryScan(handle, &status));
}

TEST_F(CliDouble, WithoutAReplacementTheRealDirectoryIsScanned)
{
    admin::StatusRecord status;
    std::uint16_t handle = 0, count = 0;
    EXPECT_EQ(-1031, admin::openDirectoryScan("", &handle, &count, &status));
}

// Makes a call with every argument zero: null handles and pointers, no lengths.
template <class Result, class... Parameters> long callWithZeros(Result (*call)(Parameters...))
{
    return call(Parameters{}...);
}

struct ListedCall : testsupport::NamedRow {
    Call call;
    long (*make)();
    long scriptedResult;
};

// Every call of the CLI and directory lists, as the double wraps it.
#define TALMORAN_CLI_ROW(name, ...)                                                                          \
    {#name, Call::name, [] { return callWithZeros(&cli::name); }, cli::SQL_ERROR},
#define TALMORAN_DIRECTORY_ROW(name, ...)                                                                    \
    {#name, Call::name, [] { return callWithZeros(&admin::name); }, admin::SQL_DIRECTORY_READ_FAILED},
const ListedCall listedCalls[] = {TALMORAN_CLI_CALLS(TALMORAN_CLI_ROW)
                                      TALMORAN_DIRECTORY_CALLS(TALMORAN_DIRECTORY_ROW)};
#undef TALMORAN_DIRECTORY_ROW
#undef TALMORAN_CLI_ROW

class CliDoubleListedCall : public CliDouble, public ::testing::WithParamInterface<ListedCall> {};

// Each call counts as its own kind under its own name, and a failure scripted for it replaces
// the real call (which, with these arguments, would fail otherwise).
TEST_P(CliDoubleListedCall, IsCountedAndScriptedAsItself)
{
    const ListedCall& row = GetParam();
    EXPECT_STREQ(row.name, cli_double::callName(row.call));
    cli_double::script({.call = row.call});
    // SQLError is never failed: it reads the diagnostics, here the driver manager's answer
    // to no handles at all.
    const long expected = row.call == Call::SQLError ? cli::SQL_INVALID_HANDLE : row.scriptedResult;
    EXPECT_EQ(expected, row.make());
    EXPECT_EQ(1, cli_double::calls(row.call));
    EXPECT_EQ(std::vector<Call>{row.call}, cli_double::history());
}

INSTANTIATE_TEST_SUITE_P(EveryCall, CliDoubleListedCall, ::testing::ValuesIn(listedCalls),
                         testsupport::rowName);

std::pair<int, std::string> runProbe(const char* failures)
{
    testsupport::CommandResult result =
        testsupport::runCommand(std::string("TALMORAN_CLI_FAIL='") + failures + "' " + CLI_DOUBLE_PROBE);
    return {result.exitCode, std::move(result.output)};
}

struct ProbeCase : testsupport::NamedRow {
    const char* failures;
    int exitCode;
    const char* output;
};

class CliDoubleProcess : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(CliDoubleProcess, IsScriptedThroughTheEnvironment)
{
    auto [exitCode, output] = runProbe(GetParam().failures);
    EXPECT_EQ(GetParam().exitCode, exitCode);
    EXPECT_EQ(std::string(GetParam().output), output);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, CliDoubleProcess,
    ::testing::Values(
        ProbeCase{"Nothing", "", 0, "SQLAllocEnv=0 SQLAllocConnect=0\n"},
        ProbeCase{"EnvironmentFails", "SQLAllocEnv", 3, "SQLAllocEnv=-1 SQLAllocConnect=-2\n"},
        ProbeCase{"EnvironmentWithInfo", "SQLAllocEnv:1", 3, "SQLAllocEnv=1 SQLAllocConnect=0\n"},
        ProbeCase{"SecondCallOnly", "SQLAllocEnv@2", 0, "SQLAllocEnv=0 SQLAllocConnect=0\n"},
        ProbeCase{"Several", "SQLFetch@3,SQLAllocConnect:-2", 0, "SQLAllocEnv=0 SQLAllocConnect=-2\n"},
        ProbeCase{"UnknownNamesAreIgnored", "NoSuchCall,SQLAllocEnv:-1", 3,
                  "SQLAllocEnv=-1 SQLAllocConnect=-2\n"}),
    testsupport::rowName);

} // namespace
