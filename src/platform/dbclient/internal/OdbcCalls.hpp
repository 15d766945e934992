#pragma once
// The CLI calls over the unixODBC driver manager, with the signatures of
// CallLevelInterface.hpp. dbclient's cli:: functions forward to these; the test double
// calls them when no failure is scripted. Not for the database layer.

#include "CallLevelInterface.hpp"

namespace cli::real {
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
SQLRETURN SQLSetStmtAttr(SQLHSTMT statement, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER length);
SQLRETURN SQLFetch(SQLHSTMT statement);
SQLRETURN SQLCancel(SQLHSTMT statement);
SQLRETURN SQLError(SQLHENV environment, SQLHDBC connection, SQLHSTMT statement, SQLCHAR* sqlState,
                   SQLINTEGER* nativeError, SQLCHAR* message, SQLSMALLINT messageBufferLength,
                   SQLSMALLINT* messageLength);
} // namespace cli::real
