/*
 * Maps SQL data types to small column codes and back. The codes 1 to 11 returned by the switch are
 * the indexes of the array in toSqlType, so both must be changed together. Neither method uses
 * object state, and both answer 0 for a value they do not know.
 */
#include "CLIColTranslator.hpp"

#include "CallLevelInterface.hpp"

std::uint8_t CLIColTranslator::toColumnType(std::int32_t sqlType)
{
    switch (sqlType) {
    case cli::SQL_CHAR:
        return 1;
    case cli::SQL_VARCHAR:
        return 2;
    case cli::SQL_SMALLINT:
        return 3;
    case cli::SQL_INTEGER:
        return 4;
    case cli::SQL_DECIMAL:
        return 5;
    // Four types share code 6, so the way back is not exact: SQL_REAL becomes 6, and toSqlType(6)
    // gives SQL_DOUBLE.
    case cli::SQL_NUMERIC:
    case cli::SQL_FLOAT:
    case cli::SQL_REAL:
    case cli::SQL_DOUBLE:
        return 6;
    case cli::SQL_DATE:
        return 7;
    case cli::SQL_TIME:
        return 8;
    case cli::SQL_TIMESTAMP:
        return 9;
    case cli::SQL_BLOB:
        return 10;
    case cli::SQL_CLOB:
        return 11;
    default:
        return 0;
    }
}

std::int32_t CLIColTranslator::toSqlType(std::uint8_t code)
{
    static constexpr std::int32_t sqlTypes[] = {0,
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
                                                cli::SQL_CLOB};
    // The array has 12 entries: code 11 gives SQL_CLOB, while 12 and above give 0 instead of
    // reading past the end.
    return code < sizeof sqlTypes / sizeof sqlTypes[0] ? sqlTypes[code] : 0;
}
