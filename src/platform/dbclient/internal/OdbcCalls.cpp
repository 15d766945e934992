// The CLI calls over the unixODBC driver manager. Our handle types are the driver
// manager's void* handles under their own names; every other argument is passed on as is.
#include "OdbcCalls.hpp" // first: <sql.h> defines the SQL_... names as macros

#include <string_view>

namespace {
// Our constants, taken before <sql.h> turns their names into macros, to compare below.
#define TALMORAN_TAKE_CONSTANT(type, name, value) constexpr auto our_##name = cli::name;
TALMORAN_CLI_CONSTANTS(TALMORAN_TAKE_CONSTANT)
#undef TALMORAN_TAKE_CONSTANT
} // namespace

#include <sql.h>
#include <sqlext.h>

// Each constant of the list is the driver manager's: here its name is <sql.h>'s macro.
#define TALMORAN_CHECK_CONSTANT(type, name, value)                                                           \
    static_assert(our_##name == (name), #name " is the driver manager's");
TALMORAN_CLI_CONSTANTS(TALMORAN_CHECK_CONSTANT)
#undef TALMORAN_CHECK_CONSTANT

// Each of our own constants is a name that the driver manager leaves free: the name, macro
// expanded, is still spelt as itself.
#define TALMORAN_SPELLING(text) #text
#define TALMORAN_EXPANDED_SPELLING(text) TALMORAN_SPELLING(text)
#define TALMORAN_CHECK_OWN_CONSTANT(type, name, value)                                                       \
    static_assert(std::string_view(TALMORAN_EXPANDED_SPELLING(name)) == #name,                               \
                  #name " is no name of the driver manager's");
TALMORAN_CLI_OWN_CONSTANTS(TALMORAN_CHECK_OWN_CONSTANT)
#undef TALMORAN_CHECK_OWN_CONSTANT
#undef TALMORAN_EXPANDED_SPELLING
#undef TALMORAN_SPELLING

static_assert(sizeof(cli::SQLLEN) == sizeof(::SQLLEN), "length type of the driver manager");
static_assert(sizeof(cli::SQLULEN) == sizeof(::SQLULEN), "unsigned length type of the driver manager");
static_assert(sizeof(cli::SQLUSMALLINT) == sizeof(::SQLUSMALLINT), "row status type of the driver manager");
// The size of a handle, which is a pointer, is what is checked here.
// NOLINTNEXTLINE(bugprone-sizeof-expression)
static_assert(sizeof(cli::SQLHENV) == sizeof(::SQLHENV), "handles are pointer-sized");

namespace {
::SQLHANDLE raw(void* h)
{
    return h;
}
} // namespace

// Each call is defined by its qualified name, so that a parameter list that differs from the
// call list's is an error here rather than a new overload.
namespace cli {

// The environment declares ODBC 3 behaviour: drivers then give forward-only cursors that
// fetch row by row (the SQLite driver reads the whole result at execution otherwise), and
// a searched update or delete that touches no row reports no data (100).
SQLRETURN real::SQLAllocEnv(SQLHENV* environment)
{
    auto* handle = reinterpret_cast<::SQLHENV*>(environment);
    const SQLRETURN allocated = ::SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, handle);
    if (!SQL_SUCCEEDED(allocated)) return allocated;
    const SQLRETURN declared =
        ::SQLSetEnvAttr(*handle, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    return declared == SQL_SUCCESS ? allocated : declared;
}

SQLRETURN real::SQLFreeEnv(SQLHENV environment)
{
    return ::SQLFreeEnv(raw(environment));
}

SQLRETURN real::SQLAllocConnect(SQLHENV environment, SQLHDBC* connection)
{
    return ::SQLAllocConnect(raw(environment), reinterpret_cast<::SQLHDBC*>(connection));
}

SQLRETURN real::SQLConnect(SQLHDBC connection, const SQLCHAR* dataSource, SQLSMALLINT dataSourceLength,
                           const SQLCHAR* userId, SQLSMALLINT userIdLength, const SQLCHAR* password,
                           SQLSMALLINT passwordLength)
{
    return ::SQLConnect(raw(connection), const_cast<::SQLCHAR*>(dataSource), dataSourceLength,
                        const_cast<::SQLCHAR*>(userId), userIdLength, const_cast<::SQLCHAR*>(password),
                        passwordLength);
}

SQLRETURN real::SQLDisconnect(SQLHDBC connection)
{
    return ::SQLDisconnect(raw(connection));
}
SQLRETURN real::SQLFreeConnect(SQLHDBC connection)
{
    return ::SQLFreeConnect(raw(connection));
}

SQLRETURN real::SQLTransact(SQLHENV environment, SQLHDBC connection, SQLUSMALLINT completionType)
{
    return ::SQLTransact(raw(environment), raw(connection), completionType);
}

SQLRETURN real::SQLAllocStmt(SQLHDBC connection, SQLHSTMT* statement)
{
    return ::SQLAllocStmt(raw(connection), reinterpret_cast<::SQLHSTMT*>(statement));
}

SQLRETURN real::SQLFreeStmt(SQLHSTMT statement, SQLUSMALLINT option)
{
    return ::SQLFreeStmt(raw(statement), option);
}

SQLRETURN real::SQLExecDirect(SQLHSTMT statement, const SQLCHAR* text, SQLINTEGER textLength)
{
    return ::SQLExecDirect(raw(statement), const_cast<::SQLCHAR*>(text), textLength);
}

SQLRETURN real::SQLNumResultCols(SQLHSTMT statement, SQLSMALLINT* columnCount)
{
    return ::SQLNumResultCols(raw(statement), columnCount);
}

SQLRETURN real::SQLRowCount(SQLHSTMT statement, SQLLEN* rowCount)
{
    return ::SQLRowCount(raw(statement), rowCount);
}

// The date and time types come back under their classic codes (9, 10, 11), as the CLI
// layer's constants name them.
SQLRETURN real::SQLDescribeCol(SQLHSTMT statement, SQLUSMALLINT column, SQLCHAR* name,
                               SQLSMALLINT nameBufferLength, SQLSMALLINT* nameLength, SQLSMALLINT* dataType,
                               SQLULEN* precision, SQLSMALLINT* scale, SQLSMALLINT* nullable)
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

SQLRETURN real::SQLColAttributes(SQLHSTMT statement, SQLUSMALLINT column, SQLUSMALLINT descriptorType,
                                 SQLPOINTER characterAttribute, SQLSMALLINT bufferLength,
                                 SQLSMALLINT* stringLength, SQLLEN* numericAttribute)
{
    return ::SQLColAttributes(raw(statement), column, descriptorType, characterAttribute, bufferLength,
                              stringLength, numericAttribute);
}

SQLRETURN real::SQLBindCol(SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT targetType, SQLPOINTER buffer,
                           SQLLEN bufferLength, SQLLEN* lengthOrIndicator)
{
    return ::SQLBindCol(raw(statement), column, targetType, buffer, bufferLength, lengthOrIndicator);
}

SQLRETURN real::SQLSetStmtAttr(SQLHSTMT statement, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER length)
{
    return ::SQLSetStmtAttr(raw(statement), attribute, value, length);
}

SQLRETURN real::SQLFetch(SQLHSTMT statement)
{
    return ::SQLFetch(raw(statement));
}

SQLRETURN real::SQLCancel(SQLHSTMT statement)
{
    return ::SQLCancel(raw(statement));
}

SQLRETURN real::SQLError(SQLHENV environment, SQLHDBC connection, SQLHSTMT statement, SQLCHAR* sqlState,
                         SQLINTEGER* nativeError, SQLCHAR* message, SQLSMALLINT messageBufferLength,
                         SQLSMALLINT* messageLength)
{
    return ::SQLError(raw(environment), raw(connection), raw(statement), sqlState, nativeError, message,
                      messageBufferLength, messageLength);
}

} // namespace cli
