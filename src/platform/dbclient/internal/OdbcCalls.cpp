// The CLI calls over the unixODBC driver manager. Our handle types are the driver
// manager's void* handles under their own names; every other argument is passed on as is.
#include "OdbcCalls.hpp" // first: <sql.h> defines the SQL_... names as macros

#include <cstddef>

namespace {
// Our constants, taken before <sql.h> turns their names into macros, to compare below.
constexpr long ours[] = {cli::SQL_NTS,           cli::SQL_DROP,
                         cli::SQL_C_CHAR,        cli::SQL_COLUMN_DISPLAY_SIZE,
                         cli::SQL_NO_DATA_FOUND, cli::SQL_SUCCESS_WITH_INFO,
                         cli::SQL_ERROR,         cli::SQL_INVALID_HANDLE,
                         cli::SQL_NO_TOTAL,      cli::SQL_NULL_DATA,
                         cli::SQL_COMMIT,        cli::SQL_ROLLBACK,
                         cli::SQL_CHAR,          cli::SQL_NUMERIC,
                         cli::SQL_DECIMAL,       cli::SQL_INTEGER,
                         cli::SQL_SMALLINT,      cli::SQL_FLOAT,
                         cli::SQL_REAL,          cli::SQL_DOUBLE,
                         cli::SQL_DATE,          cli::SQL_TIME,
                         cli::SQL_TIMESTAMP,     cli::SQL_VARCHAR,
                         cli::SQL_LONGVARCHAR,   cli::SQL_NO_NULLS,
                         cli::SQL_NULLABLE};
// Those of block fetches.
constexpr long oursForBlocks[] = {
    cli::SQL_ATTR_ROW_BIND_TYPE,   cli::SQL_ATTR_ROW_STATUS_PTR, cli::SQL_ATTR_ROWS_FETCHED_PTR,
    cli::SQL_ATTR_ROW_ARRAY_SIZE,  cli::SQL_BIND_BY_COLUMN,      cli::SQL_IS_UINTEGER,
    cli::SQL_ROW_SUCCESS,          cli::SQL_ROW_NOROW,           cli::SQL_ROW_ERROR,
    cli::SQL_ROW_SUCCESS_WITH_INFO};
} // namespace

#include <sql.h>
#include <sqlext.h>

namespace {
constexpr long theirs[] = {SQL_NTS,           SQL_DROP,
                           SQL_C_CHAR,        SQL_COLUMN_DISPLAY_SIZE,
                           SQL_NO_DATA_FOUND, SQL_SUCCESS_WITH_INFO,
                           SQL_ERROR,         SQL_INVALID_HANDLE,
                           SQL_NO_TOTAL,      SQL_NULL_DATA,
                           SQL_COMMIT,        SQL_ROLLBACK,
                           SQL_CHAR,          SQL_NUMERIC,
                           SQL_DECIMAL,       SQL_INTEGER,
                           SQL_SMALLINT,      SQL_FLOAT,
                           SQL_REAL,          SQL_DOUBLE,
                           SQL_DATE,          SQL_TIME,
                           SQL_TIMESTAMP,     SQL_VARCHAR,
                           SQL_LONGVARCHAR,   SQL_NO_NULLS,
                           SQL_NULLABLE};
constexpr long theirsForBlocks[] = {
    SQL_ATTR_ROW_BIND_TYPE, SQL_ATTR_ROW_STATUS_PTR,  SQL_ATTR_ROWS_FETCHED_PTR, SQL_ATTR_ROW_ARRAY_SIZE,
    SQL_BIND_BY_COLUMN,     SQL_IS_UINTEGER,          SQL_ROW_SUCCESS,           SQL_ROW_NOROW,
    SQL_ROW_ERROR,          SQL_ROW_SUCCESS_WITH_INFO};
template <std::size_t N, std::size_t M> constexpr bool sameConstants(const long (&a)[N], const long (&b)[M])
{
    for (std::size_t i = 0; i < N && i < M; ++i)
        if (a[i] != b[i]) return false;
    return N == M;
}
static_assert(sameConstants(ours, theirs), "our constants are the driver manager's");
static_assert(sameConstants(oursForBlocks, theirsForBlocks), "our block constants are the driver manager's");
} // namespace

static_assert(sizeof(cli::SQLLEN) == sizeof(::SQLLEN), "length type of the driver manager");
static_assert(sizeof(cli::SQLULEN) == sizeof(::SQLULEN), "unsigned length type of the driver manager");
static_assert(sizeof(cli::SQLUSMALLINT) == sizeof(::SQLUSMALLINT), "row status type of the driver manager");
static_assert(sizeof(cli::SQLHENV) == sizeof(::SQLHENV), "handles are pointer-sized");

namespace {
::SQLHANDLE raw(void* h)
{
    return h;
}
} // namespace

namespace cli::real {

// The environment declares ODBC 3 behaviour: drivers then give forward-only cursors that
// fetch row by row (the SQLite driver reads the whole result at execution otherwise), and
// a searched update or delete that touches no row reports no data (100).
SQLRETURN SQLAllocEnv(SQLHENV* environment)
{
    auto* handle = reinterpret_cast<::SQLHENV*>(environment);
    const SQLRETURN allocated = ::SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, handle);
    if (!SQL_SUCCEEDED(allocated)) return allocated;
    const SQLRETURN declared =
        ::SQLSetEnvAttr(*handle, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    return declared == SQL_SUCCESS ? allocated : declared;
}

SQLRETURN SQLFreeEnv(SQLHENV environment)
{
    return ::SQLFreeEnv(raw(environment));
}

SQLRETURN SQLAllocConnect(SQLHENV environment, SQLHDBC* connection)
{
    return ::SQLAllocConnect(raw(environment), reinterpret_cast<::SQLHDBC*>(connection));
}

SQLRETURN SQLConnect(SQLHDBC connection, const SQLCHAR* dataSource, SQLSMALLINT dataSourceLength,
                     const SQLCHAR* userId, SQLSMALLINT userIdLength, const SQLCHAR* password,
                     SQLSMALLINT passwordLength)
{
    return ::SQLConnect(raw(connection), const_cast<::SQLCHAR*>(dataSource), dataSourceLength,
                        const_cast<::SQLCHAR*>(userId), userIdLength, const_cast<::SQLCHAR*>(password),
                        passwordLength);
}

SQLRETURN SQLDisconnect(SQLHDBC connection)
{
    return ::SQLDisconnect(raw(connection));
}
SQLRETURN SQLFreeConnect(SQLHDBC connection)
{
    return ::SQLFreeConnect(raw(connection));
}

SQLRETURN SQLTransact(SQLHENV environment, SQLHDBC connection, SQLUSMALLINT completionType)
{
    return ::SQLTransact(raw(environment), raw(connection), completionType);
}

SQLRETURN SQLAllocStmt(SQLHDBC connection, SQLHSTMT* statement)
{
    return ::SQLAllocStmt(raw(connection), reinterpret_cast<::SQLHSTMT*>(statement));
}

SQLRETURN SQLFreeStmt(SQLHSTMT statement, SQLUSMALLINT option)
{
    return ::SQLFreeStmt(raw(statement), option);
}

SQLRETURN SQLExecDirect(SQLHSTMT statement, const SQLCHAR* text, SQLINTEGER textLength)
{
    return ::SQLExecDirect(raw(statement), const_cast<::SQLCHAR*>(text), textLength);
}

SQLRETURN SQLNumResultCols(SQLHSTMT statement, SQLSMALLINT* columnCount)
{
    return ::SQLNumResultCols(raw(statement), columnCount);
}

SQLRETURN SQLRowCount(SQLHSTMT statement, SQLLEN* rowCount)
{
    return ::SQLRowCount(raw(statement), rowCount);
}

// The date and time types come back under their classic codes (9, 10, 11), as the CLI
// layer's constants name them.
SQLRETURN SQLDescribeCol(SQLHSTMT statement, SQLUSMALLINT column, SQLCHAR* name, SQLSMALLINT nameBufferLength,
                         SQLSMALLINT* nameLength, SQLSMALLINT* dataType, SQLULEN* precision,
                         SQLSMALLINT* scale, SQLSMALLINT* nullable)
{
    const SQLRETURN rc = ::SQLDescribeCol(raw(statement), column, name, nameBufferLength, nameLength,
                                          dataType, precision, scale, nullable);
    if (dataType) {
        switch (*dataType) {
        case SQL_TYPE_DATE:
            *dataType = SQL_DATE;
            break;
        case SQL_TYPE_TIME:
            *dataType = SQL_TIME;
            break;
        case SQL_TYPE_TIMESTAMP:
            *dataType = SQL_TIMESTAMP;
            break;
        default:
            break;
        }
    }
    return rc;
}

SQLRETURN SQLColAttributes(SQLHSTMT statement, SQLUSMALLINT column, SQLUSMALLINT descriptorType,
                           SQLPOINTER characterAttribute, SQLSMALLINT bufferLength, SQLSMALLINT* stringLength,
                           SQLLEN* numericAttribute)
{
    return ::SQLColAttributes(raw(statement), column, descriptorType, characterAttribute, bufferLength,
                              stringLength, numericAttribute);
}

SQLRETURN SQLBindCol(SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT targetType, SQLPOINTER buffer,
                     SQLLEN bufferLength, SQLLEN* lengthOrIndicator)
{
    return ::SQLBindCol(raw(statement), column, targetType, buffer, bufferLength, lengthOrIndicator);
}

SQLRETURN SQLSetStmtAttr(SQLHSTMT statement, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER length)
{
    return ::SQLSetStmtAttr(raw(statement), attribute, value, length);
}

SQLRETURN SQLFetch(SQLHSTMT statement)
{
    return ::SQLFetch(raw(statement));
}

SQLRETURN SQLCancel(SQLHSTMT statement)
{
    return ::SQLCancel(raw(statement));
}

SQLRETURN SQLError(SQLHENV environment, SQLHDBC connection, SQLHSTMT statement, SQLCHAR* sqlState,
                   SQLINTEGER* nativeError, SQLCHAR* message, SQLSMALLINT messageBufferLength,
                   SQLSMALLINT* messageLength)
{
    return ::SQLError(raw(environment), raw(connection), raw(statement), sqlState, nativeError, message,
                      messageBufferLength, messageLength);
}

} // namespace cli::real
