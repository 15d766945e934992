#pragma once
// The SQL Call Level Interface as the database layer sees it: our own handle types,
// return codes, constants and the CLI calls, in the namespace cli so that they never
// meet the driver manager's own symbols. dbclient implements them over unixODBC;
// the test double (dbclient_double) implements the same symbols and can script failures.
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

// Return codes.
constexpr SQLRETURN SQL_SUCCESS = 0;
constexpr SQLRETURN SQL_SUCCESS_WITH_INFO = 1;
constexpr SQLRETURN SQL_NO_DATA_FOUND = 100;
constexpr SQLRETURN SQL_ERROR = -1;
constexpr SQLRETURN SQL_INVALID_HANDLE = -2;

// Arguments and special values.
constexpr SQLINTEGER SQL_NTS = -3;
constexpr SQLUSMALLINT SQL_DROP = 1;
constexpr SQLUSMALLINT SQL_COMMIT = 0;
constexpr SQLUSMALLINT SQL_ROLLBACK = 1;
constexpr SQLSMALLINT SQL_C_CHAR = 1;
constexpr SQLUSMALLINT SQL_COLUMN_DISPLAY_SIZE = 6;
constexpr SQLLEN SQL_NULL_DATA = -1;
constexpr SQLLEN SQL_NO_TOTAL = -4;
constexpr SQLSMALLINT SQL_NO_NULLS = 0;
constexpr SQLSMALLINT SQL_NULLABLE = 1;

// Fetching a block of rows per call (column-wise binding): the statement attributes,
// the length argument of an integer attribute, and the status of each row of a block.
constexpr SQLINTEGER SQL_ATTR_ROW_BIND_TYPE = 5;
constexpr SQLINTEGER SQL_ATTR_ROW_STATUS_PTR = 25;
constexpr SQLINTEGER SQL_ATTR_ROWS_FETCHED_PTR = 26;
constexpr SQLINTEGER SQL_ATTR_ROW_ARRAY_SIZE = 27;
constexpr SQLULEN SQL_BIND_BY_COLUMN = 0;
constexpr SQLINTEGER SQL_IS_UINTEGER = -5;
constexpr SQLUSMALLINT SQL_ROW_SUCCESS = 0;
constexpr SQLUSMALLINT SQL_ROW_NOROW = 3;
constexpr SQLUSMALLINT SQL_ROW_ERROR = 5;
constexpr SQLUSMALLINT SQL_ROW_SUCCESS_WITH_INFO = 6;

// SQL data types, as the environment reports them (the classic date and time codes).
constexpr SQLSMALLINT SQL_CHAR = 1;
constexpr SQLSMALLINT SQL_NUMERIC = 2;
constexpr SQLSMALLINT SQL_DECIMAL = 3;
constexpr SQLSMALLINT SQL_INTEGER = 4;
constexpr SQLSMALLINT SQL_SMALLINT = 5;
constexpr SQLSMALLINT SQL_FLOAT = 6;
constexpr SQLSMALLINT SQL_REAL = 7;
constexpr SQLSMALLINT SQL_DOUBLE = 8;
constexpr SQLSMALLINT SQL_DATE = 9;
constexpr SQLSMALLINT SQL_TIME = 10;
constexpr SQLSMALLINT SQL_TIMESTAMP = 11;
constexpr SQLSMALLINT SQL_VARCHAR = 12;
constexpr SQLSMALLINT SQL_LONGVARCHAR = -1;
constexpr SQLSMALLINT SQL_BLOB = -98; // large objects: no ODBC code of their own
constexpr SQLSMALLINT SQL_CLOB = -99;

// Buffer sizes of the diagnostics.
constexpr int SQL_SQLSTATE_SIZE = 5;
constexpr int SQL_MAX_MESSAGE_LENGTH = 1024;

SQLRETURN SQLAllocEnv(SQLHENV* environment);
SQLRETURN SQLFreeEnv(SQLHENV environment);
SQLRETURN SQLAllocConnect(SQLHENV environment, SQLHDBC* connection);
SQLRETURN SQLConnect(SQLHDBC connection, const SQLCHAR* dataSource, SQLSMALLINT dataSourceLength,
                     const SQLCHAR* userId, SQLSMALLINT userIdLength, const SQLCHAR* password,
                     SQLSMALLINT passwordLength);
SQLRETURN SQLDisconnect(SQLHDBC connection);
SQLRETURN SQLFreeConnect(SQLHDBC connection);
SQLRETURN SQLTransact(SQLHENV environment, SQLHDBC connection, SQLUSMALLINT completionType);
SQLRETURN SQLAllocStmt(SQLHDBC connection, SQLHSTMT* statement);
SQLRETURN SQLFreeStmt(SQLHSTMT statement, SQLUSMALLINT option);
SQLRETURN SQLExecDirect(SQLHSTMT statement, const SQLCHAR* text, SQLINTEGER textLength);
SQLRETURN SQLNumResultCols(SQLHSTMT statement, SQLSMALLINT* columnCount);
SQLRETURN SQLRowCount(SQLHSTMT statement, SQLLEN* rowCount);
SQLRETURN SQLDescribeCol(SQLHSTMT statement, SQLUSMALLINT column, SQLCHAR* name, SQLSMALLINT nameBufferLength,
                         SQLSMALLINT* nameLength, SQLSMALLINT* dataType, SQLULEN* precision,
                         SQLSMALLINT* scale, SQLSMALLINT* nullable);
SQLRETURN SQLColAttributes(SQLHSTMT statement, SQLUSMALLINT column, SQLUSMALLINT descriptorType,
                           SQLPOINTER characterAttribute, SQLSMALLINT bufferLength, SQLSMALLINT* stringLength,
                           SQLLEN* numericAttribute);
SQLRETURN SQLBindCol(SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT targetType, SQLPOINTER buffer,
                     SQLLEN bufferLength, SQLLEN* lengthOrIndicator);
// Sets a statement attribute: value is the integer itself (length SQL_IS_UINTEGER) or a
// pointer that the driver keeps and writes through on every fetch.
SQLRETURN SQLSetStmtAttr(SQLHSTMT statement, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER length);
SQLRETURN SQLFetch(SQLHSTMT statement);
// Asks the driver to end what the statement is executing; the call on the statement's own
// thread then returns with the driver's error. Any thread may call it while that call runs.
SQLRETURN SQLCancel(SQLHSTMT statement);
// Reads one diagnostic record of the most recent call on the handles given (each may be null):
// the SQLSTATE (5 characters and a zero), the native error and the message.
SQLRETURN SQLError(SQLHENV environment, SQLHDBC connection, SQLHSTMT statement, SQLCHAR* sqlState,
                   SQLINTEGER* nativeError, SQLCHAR* message, SQLSMALLINT messageBufferLength,
                   SQLSMALLINT* messageLength);

} // namespace cli
