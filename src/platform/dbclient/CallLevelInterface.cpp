// The product's CLI: every call goes straight to the driver manager.
#include "CallLevelInterface.hpp"

#include "OdbcCalls.hpp"

namespace cli {

SQLRETURN SQLAllocEnv(SQLHENV* environment)
{
    return real::SQLAllocEnv(environment);
}
SQLRETURN SQLFreeEnv(SQLHENV environment)
{
    return real::SQLFreeEnv(environment);
}
SQLRETURN SQLAllocConnect(SQLHENV environment, SQLHDBC* connection)
{
    return real::SQLAllocConnect(environment, connection);
}
SQLRETURN SQLConnect(SQLHDBC connection, const SQLCHAR* dataSource, SQLSMALLINT dataSourceLength,
                     const SQLCHAR* userId, SQLSMALLINT userIdLength, const SQLCHAR* password,
                     SQLSMALLINT passwordLength)
{
    return real::SQLConnect(connection, dataSource, dataSourceLength, userId, userIdLength, password,
                            passwordLength);
}
SQLRETURN SQLDisconnect(SQLHDBC connection)
{
    return real::SQLDisconnect(connection);
}
SQLRETURN SQLFreeConnect(SQLHDBC connection)
{
    return real::SQLFreeConnect(connection);
}
SQLRETURN SQLTransact(SQLHENV environment, SQLHDBC connection, SQLUSMALLINT completionType)
{
    return real::SQLTransact(environment, connection, completionType);
}
SQLRETURN SQLAllocStmt(SQLHDBC connection, SQLHSTMT* statement)
{
    return real::SQLAllocStmt(connection, statement);
}
SQLRETURN SQLFreeStmt(SQLHSTMT statement, SQLUSMALLINT option)
{
    return real::SQLFreeStmt(statement, option);
}
SQLRETURN SQLExecDirect(SQLHSTMT statement, const SQLCHAR* text, SQLINTEGER textLength)
{
    return real::SQLExecDirect(statement, text, textLength);
}
SQLRETURN SQLNumResultCols(SQLHSTMT statement, SQLSMALLINT* columnCount)
{
    return real::SQLNumResultCols(statement, columnCount);
}
SQLRETURN SQLRowCount(SQLHSTMT statement, SQLLEN* rowCount)
{
    return real::SQLRowCount(statement, rowCount);
}
SQLRETURN SQLDescribeCol(SQLHSTMT statement, SQLUSMALLINT column, SQLCHAR* name, SQLSMALLINT nameBufferLength,
                         SQLSMALLINT* nameLength, SQLSMALLINT* dataType, SQLULEN* precision,
                         SQLSMALLINT* scale, SQLSMALLINT* nullable)
{
    return real::SQLDescribeCol(statement, column, name, nameBufferLength, nameLength, dataType, precision,
                                scale, nullable);
}
SQLRETURN SQLColAttributes(SQLHSTMT statement, SQLUSMALLINT column, SQLUSMALLINT descriptorType,
                           SQLPOINTER characterAttribute, SQLSMALLINT bufferLength, SQLSMALLINT* stringLength,
                           SQLLEN* numericAttribute)
{
    return real::SQLColAttributes(statement, column, descriptorType, characterAttribute, bufferLength,
                                  stringLength, numericAttribute);
}
SQLRETURN SQLBindCol(SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT targetType, SQLPOINTER buffer,
                     SQLLEN bufferLength, SQLLEN* lengthOrIndicator)
{
    return real::SQLBindCol(statement, column, targetType, buffer, bufferLength, lengthOrIndicator);
}
SQLRETURN SQLSetStmtAttr(SQLHSTMT statement, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER length)
{
    return real::SQLSetStmtAttr(statement, attribute, value, length);
}
SQLRETURN SQLFetch(SQLHSTMT statement)
{
    return real::SQLFetch(statement);
}
SQLRETURN SQLCancel(SQLHSTMT statement)
{
    return real::SQLCancel(statement);
}
SQLRETURN SQLError(SQLHENV environment, SQLHDBC connection, SQLHSTMT statement, SQLCHAR* sqlState,
                   SQLINTEGER* nativeError, SQLCHAR* message, SQLSMALLINT messageBufferLength,
                   SQLSMALLINT* messageLength)
{
    return real::SQLError(environment, connection, statement, sqlState, nativeError, message,
                          messageBufferLength, messageLength);
}

} // namespace cli
