#pragma once
// The SQL Call Level Interface as the database layer sees it: our own handle types,
// return codes, constants and the CLI calls, in the namespace cli so that they never
// meet the driver manager's own symbols. dbclient implements them over unixODBC;
// the test double (dbclient_double) implements the same symbols and can script failures.
//
// The constants and the calls are each listed once, below. This header expands the lists
// into the constants' definitions and the calls' declarations; the calls onto unixODBC
// (cli::real), the product's forwarders and the test double expand the same call list, and
// internal/OdbcCalls.cpp checks every constant against the driver manager's headers. A new
// constant or call is added to its list; a new call's body over unixODBC is then written
// in internal/OdbcCalls.cpp.
//
// The database layer includes this header only, never <sql.h>. An implementation file
// that needs both must include this header first: <sql.h> defines the SQL_... names as
// macros, which would rewrite the declarations below if they came later.
//
// Every function may be called from any thread on handles that thread uses; the driver
// manager serialises what it must.

#include <cstdint>

namespace cli {

// Handles are pointer-sized and opaque; each kind is its own type so they cannot be mixed up.
struct EnvironmentHandle;
struct ConnectionHandle;
struct StatementHandle;
using SQLHENV = EnvironmentHandle*;
using SQLHDBC = ConnectionHandle*;
using SQLHSTMT = StatementHandle*;

using SQLRETURN = std::int16_t;
using SQLSMALLINT = std::int16_t;
using SQLUSMALLINT = std::uint16_t;
using SQLINTEGER = std::int32_t;
using SQLUINTEGER = std::uint32_t;
using SQLLEN = long; // the driver manager's 64-bit length on this platform
using SQLULEN = unsigned long;
using SQLCHAR = unsigned char;
using SQLPOINTER = void*;

// The driver manager's constants that we use, under its names and with its values:
// CONSTANT(type, name, value).
// clang-format off
#define TALMORAN_CLI_CONSTANTS(CONSTANT)                                                                     \
    /* Return codes. */                                                                                      \
    CONSTANT(SQLRETURN, SQL_SUCCESS, 0)                                                                      \
    CONSTANT(SQLRETURN, SQL_SUCCESS_WITH_INFO, 1)                                                            \
    CONSTANT(SQLRETURN, SQL_NO_DATA_FOUND, 100)                                                              \
    CONSTANT(SQLRETURN, SQL_ERROR, -1)                                                                       \
    CONSTANT(SQLRETURN, SQL_INVALID_HANDLE, -2)                                                              \
    /* Arguments and special values. */                                                                      \
    CONSTANT(SQLINTEGER, SQL_NTS, -3)                                                                        \
    CONSTANT(SQLUSMALLINT, SQL_DROP, 1)                                                                      \
    CONSTANT(SQLUSMALLINT, SQL_COMMIT, 0)                                                                    \
    CONSTANT(SQLUSMALLINT, SQL_ROLLBACK, 1)                                                                  \
    CONSTANT(SQLSMALLINT, SQL_C_CHAR, 1)                                                                     \
    CONSTANT(SQLUSMALLINT, SQL_COLUMN_DISPLAY_SIZE, 6)                                                       \
    CONSTANT(SQLLEN, SQL_NULL_DATA, -1)                                                                      \
    CONSTANT(SQLLEN, SQL_NO_TOTAL, -4)                                                                       \
    CONSTANT(SQLSMALLINT, SQL_NO_NULLS, 0)                                                                   \
    CONSTANT(SQLSMALLINT, SQL_NULLABLE, 1)                                                                   \
    /* Fetching a block of rows per call (column-wise binding): the statement attributes, */                 \
    /* the length argument of an integer attribute, and the status of each row of a block. */                \
    CONSTANT(SQLINTEGER, SQL_ATTR_ROW_BIND_TYPE, 5)                                                          \
    CONSTANT(SQLINTEGER, SQL_ATTR_ROW_STATUS_PTR, 25)                                                        \
    CONSTANT(SQLINTEGER, SQL_ATTR_ROWS_FETCHED_PTR, 26)                                                      \
    CONSTANT(SQLINTEGER, SQL_ATTR_ROW_ARRAY_SIZE, 27)                                                        \
    CONSTANT(SQLULEN, SQL_BIND_BY_COLUMN, 0)                                                                 \
    CONSTANT(SQLINTEGER, SQL_IS_UINTEGER, -5)                                                                \
    CONSTANT(SQLUSMALLINT, SQL_ROW_SUCCESS, 0)                                                               \
    CONSTANT(SQLUSMALLINT, SQL_ROW_NOROW, 3)                                                                 \
    CONSTANT(SQLUSMALLINT, SQL_ROW_ERROR, 5)                                                                 \
    CONSTANT(SQLUSMALLINT, SQL_ROW_SUCCESS_WITH_INFO, 6)                                                     \
    /* SQL data types, as the environment reports them (the classic date and time codes). */                 \
    CONSTANT(SQLSMALLINT, SQL_CHAR, 1)                                                                       \
    CONSTANT(SQLSMALLINT, SQL_NUMERIC, 2)                                                                    \
    CONSTANT(SQLSMALLINT, SQL_DECIMAL, 3)                                                                    \
    CONSTANT(SQLSMALLINT, SQL_INTEGER, 4)                                                                    \
    CONSTANT(SQLSMALLINT, SQL_SMALLINT, 5)                                                                   \
    CONSTANT(SQLSMALLINT, SQL_FLOAT, 6)                                                                      \
    CONSTANT(SQLSMALLINT, SQL_REAL, 7)                                                                       \
    CONSTANT(SQLSMALLINT, SQL_DOUBLE, 8)                                                                     \
    CONSTANT(SQLSMALLINT, SQL_DATE, 9)                                                                       \
    CONSTANT(SQLSMALLINT, SQL_TIME, 10)                                                                      \
    CONSTANT(SQLSMALLINT, SQL_TIMESTAMP, 11)                                                                 \
    CONSTANT(SQLSMALLINT, SQL_VARCHAR, 12)                                                                   \
    CONSTANT(SQLSMALLINT, SQL_LONGVARCHAR, -1)                                                               \
    /* The SQLSTATE's length in the diagnostics. */                                                          \
    CONSTANT(int, SQL_SQLSTATE_SIZE, 5)

// Our own constants, which the driver manager does not define: CONSTANT(type, name, value).
#define TALMORAN_CLI_OWN_CONSTANTS(CONSTANT)                                                                 \
    /* Large objects: no ODBC type code of their own. */                                                     \
    CONSTANT(SQLSMALLINT, SQL_BLOB, -98)                                                                     \
    CONSTANT(SQLSMALLINT, SQL_CLOB, -99)

// The calls: CALL(name, parameters, arguments, diagnosed). Each returns SQLRETURN.
// parameters is the call's parameter list in parentheses; arguments names the same
// parameters in parentheses, as a forwarder passes them on; diagnosed is the handle that
// holds the diagnostic record of the call's failure (the test double leaves its scripted
// record there; nullptr when there is none yet, or for SQLError, which only reads).
#define TALMORAN_CLI_CALLS(CALL)                                                                             \
    CALL(SQLAllocEnv, (SQLHENV* environment), (environment), nullptr)                                        \
    CALL(SQLFreeEnv, (SQLHENV environment), (environment), environment)                                      \
    CALL(SQLAllocConnect, (SQLHENV environment, SQLHDBC* connection), (environment, connection),             \
         environment)                                                                                        \
    CALL(SQLConnect,                                                                                         \
         (SQLHDBC connection, const SQLCHAR* dataSource, SQLSMALLINT dataSourceLength,                       \
          const SQLCHAR* userId, SQLSMALLINT userIdLength, const SQLCHAR* password,                          \
          SQLSMALLINT passwordLength),                                                                       \
         (connection, dataSource, dataSourceLength, userId, userIdLength, password, passwordLength),         \
         connection)                                                                                         \
    CALL(SQLDisconnect, (SQLHDBC connection), (connection), connection)                                      \
    CALL(SQLFreeConnect, (SQLHDBC connection), (connection), connection)                                     \
    CALL(SQLTransact, (SQLHENV environment, SQLHDBC connection, SQLUSMALLINT completionType),                \
         (environment, connection, completionType), connection)                                              \
    CALL(SQLAllocStmt, (SQLHDBC connection, SQLHSTMT* statement), (connection, statement), connection)       \
    CALL(SQLFreeStmt, (SQLHSTMT statement, SQLUSMALLINT option), (statement, option), statement)             \
    CALL(SQLExecDirect, (SQLHSTMT statement, const SQLCHAR* text, SQLINTEGER textLength),                    \
         (statement, text, textLength), statement)                                                           \
    CALL(SQLNumResultCols, (SQLHSTMT statement, SQLSMALLINT* columnCount), (statement, columnCount),         \
         statement)                                                                                          \
    CALL(SQLRowCount, (SQLHSTMT statement, SQLLEN* rowCount), (statement, rowCount), statement)              \
    CALL(SQLDescribeCol,                                                                                     \
         (SQLHSTMT statement, SQLUSMALLINT column, SQLCHAR* name, SQLSMALLINT nameBufferLength,              \
          SQLSMALLINT* nameLength, SQLSMALLINT* dataType, SQLULEN* precision, SQLSMALLINT* scale,            \
          SQLSMALLINT* nullable),                                                                            \
         (statement, column, name, nameBufferLength, nameLength, dataType, precision, scale, nullable),      \
         statement)                                                                                          \
    CALL(SQLColAttributes,                                                                                   \
         (SQLHSTMT statement, SQLUSMALLINT column, SQLUSMALLINT descriptorType,                              \
          SQLPOINTER characterAttribute, SQLSMALLINT bufferLength, SQLSMALLINT* stringLength,                \
          SQLLEN* numericAttribute),                                                                         \
         (statement, column, descriptorType, characterAttribute, bufferLength, stringLength,                 \
          numericAttribute),                                                                                 \
         statement)                                                                                          \
    CALL(SQLBindCol,                                                                                         \
         (SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT targetType, SQLPOINTER buffer,                \
          SQLLEN bufferLength, SQLLEN* lengthOrIndicator),                                                   \
         (statement, column, targetType, buffer, bufferLength, lengthOrIndicator), statement)                \
    /* Sets a statement attribute: value is the integer itself (length SQL_IS_UINTEGER) or a */              \
    /* pointer that the driver keeps and writes through on every fetch. */                                   \
    CALL(SQLSetStmtAttr, (SQLHSTMT statement, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER length),    \
         (statement, attribute, value, length), statement)                                                   \
    CALL(SQLFetch, (SQLHSTMT statement), (statement), statement)                                             \
    /* Asks the driver to end what the statement is executing; the call on the statement's */                \
    /* own thread then returns with the driver's error. Any thread may call it while that */                 \
    /* call runs. */                                                                                         \
    CALL(SQLCancel, (SQLHSTMT statement), (statement), statement)                                            \
    /* Reads one diagnostic record of the most recent call on the handles given (each may be */              \
    /* null): the SQLSTATE (5 characters and a zero), the native error and the message. */                   \
    CALL(SQLError,                                                                                           \
         (SQLHENV environment, SQLHDBC connection, SQLHSTMT statement, SQLCHAR* sqlState,                    \
          SQLINTEGER* nativeError, SQLCHAR* message, SQLSMALLINT messageBufferLength,                        \
          SQLSMALLINT* messageLength),                                                                       \
         (environment, connection, statement, sqlState, nativeError, message, messageBufferLength,           \
          messageLength),                                                                                    \
         nullptr)
// clang-format on

#define TALMORAN_CLI_DEFINE_CONSTANT(type, name, value) constexpr type name = value;
TALMORAN_CLI_CONSTANTS(TALMORAN_CLI_DEFINE_CONSTANT)
TALMORAN_CLI_OWN_CONSTANTS(TALMORAN_CLI_DEFINE_CONSTANT)
#undef TALMORAN_CLI_DEFINE_CONSTANT

// A call's declaration, also used for cli::real.
#define TALMORAN_CLI_DECLARE_CALL(name, parameters, arguments, diagnosed) SQLRETURN name parameters;
TALMORAN_CLI_CALLS(TALMORAN_CLI_DECLARE_CALL)

} // namespace cli
