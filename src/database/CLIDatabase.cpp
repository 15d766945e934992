#include "CLIDatabase.hpp"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "CLIColTranslator.hpp"
#include "CLIErrorInfo.hpp"
#include "CLIStatement.hpp"
#include "CharArrayColumn.hpp"
#include "DatabaseDirectory.hpp"
#include "ExceptionText.hpp"
#include "ExecutingStatement.hpp"
#include "FStreamCheck.hpp"
#include "FetchBlock.hpp"
#include "IResource.hpp"
#include "PaddedText.hpp"
#include "ReportSite.hpp"
#include "ResultRows.hpp"
#include "ResultsFileWriting.hpp"
#include "SortedIStrings.hpp"
#include "TemplateArray.hpp"

namespace {
// This module's report sites (see ReportSite: fixed report texts, not this file's lines).
namespace site {
constexpr const char* file = "COMMON\\SQLCLI\\CLIDB";
constexpr const char* fileResultsFunction = "CLIDatabase::fileResults(ostream&,CLIStatement&)";
constexpr ReportSite resultsNotWritten{file, "CLIDatabase::runQueryToFile(const char*,const char*)", 105};
constexpr ReportSite bind{file, fileResultsFunction, 146};
constexpr ReportSite fetch{file, fileResultsFunction, 154};
} // namespace site

// A column name holds at most 31 characters.
constexpr std::size_t nameCharacters = 31;

// Describes column i + 1 of the statement's result into columns[i], for each column. The
// CLI's return codes are not examined: the outputs start empty in case a call stores nothing.
void describeColumns(cli::SQLHSTMT hstmt, TemplateArray<CharArrayColumn>& columns)
{
    CLIColTranslator translator;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const auto c = static_cast<cli::SQLUSMALLINT>(i + 1);
        // Room for 31 characters of up to four bytes.
        cli::SQLCHAR name[4 * nameCharacters + 1] = {};
        cli::SQLSMALLINT nameLength = 0, sqlType = 0, scale = 0, nullable = 0;
        cli::SQLULEN precision = 0;
        cli::SQLLEN displaySize = 0;
        cli::SQLDescribeCol(hstmt, c, name, sizeof name, &nameLength, &sqlType, &precision, &scale,
                            &nullable);
        cli::SQLColAttributes(hstmt, c, cli::SQL_COLUMN_DISPLAY_SIZE, nullptr, 0, nullptr, &displaySize);

        std::size_t nameChars = 0;
        const char* nameText = reinterpret_cast<const char*>(name);
        const std::string shownName(nameText,
                                    utf8::prefix(nameText, std::strlen(nameText), nameCharacters, nameChars));
        const auto shownSize = static_cast<std::int32_t>(std::clamp<cli::SQLLEN>(displaySize, -1, INT32_MAX));
        columns.element(i)->set(c, shownName.c_str(), translator.toColumnType(sqlType),
                                static_cast<std::uint32_t>(precision), static_cast<std::uint32_t>(scale),
                                nullable == 1, shownSize);
    }
}

// The bytes of one value of each column: its buffer's size.
std::vector<std::size_t> valueBytes(const TemplateArray<CharArrayColumn>& columns)
{
    std::vector<std::size_t> bytes(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i)
        bytes[i] = columns.element(i)->buffer().size();
    return bytes;
}

// Binds every column to its values in the block; every value has its own length/indicator,
// so a NULL or a cut is known per value.
void bindColumns(FetchBlock& block, std::size_t count, const CLIConnection& connection, cli::SQLHSTMT hstmt)
{
    for (std::size_t i = 0; i < count; ++i) {
        const auto c = static_cast<cli::SQLUSMALLINT>(i + 1);
        const cli::SQLRETURN bound = cli::SQLBindCol(hstmt, c, cli::SQL_C_CHAR, block.values(i),
                                                     block.valueBytes(i), block.indicators(i));
        if (bound != cli::SQL_SUCCESS && bound != cli::SQL_SUCCESS_WITH_INFO) {
            CLIErrorInfo info(connection.henv(), connection.hdbc(), hstmt);
            throwCLIFailure("Error on SQLBindCol", info, site::bind);
        }
    }
}

// Writes lines 1 to 3 of a result table: the names, the dash line and an empty line.
std::ostream& writeColumnHeaders(std::ostream& output, TemplateArray<CharArrayColumn>& columns)
{
    output.setf(std::ios::left, std::ios::adjustfield);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const CharArrayColumn& column = *columns.element(i);
        padded::field(output, column.name(), std::strlen(column.name()), column.width());
    }
    output << std::endl;
    static const std::string dashes(CharArrayColumn::largestDisplaySize + 4, '-'); // the widest column
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::size_t width = columns.element(i)->width(); // at least 4, at most dashes.size()
        padded::put(output, dashes.data(), std::min(width - 2, dashes.size()));
        padded::blanks(output, 2);
    }
    output << "\n" << std::endl;
    return output;
}

// The row step's view of the block: each column's values, indicators and width.
std::vector<ResultRows::Column> rowColumns(FetchBlock& block, const TemplateArray<CharArrayColumn>& columns)
{
    std::vector<ResultRows::Column> rowColumns(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i)
        rowColumns[i] = {block.values(i), block.indicators(i), static_cast<std::size_t>(block.valueBytes(i)),
                         columns.element(i)->width()};
    return rowColumns;
}

// Fetches blocks until no data and writes their rows; returns the rows written. A failed
// fetch's diagnostic is read before anything else; the rows the driver delivered before
// the failing one are written first, then the failure is thrown.
unsigned long fetchRows(std::ostream& output, FetchBlock& block, ResultRows& rows,
                        const CLIConnection& connection, cli::SQLHSTMT hstmt)
{
    unsigned long written = 0;
    for (;;) {
        cli::SQLRETURN fetched = cli::SQL_ERROR;
        {
            const ExecutingStatement executing(hstmt); // shut-down may cancel it meanwhile
            fetched = block.fetch();
        }
        if (fetched == cli::SQL_NO_DATA_FOUND) break;
        std::optional<CLIErrorInfo> failure;
        if (block.failed(fetched)) failure.emplace(connection.henv(), connection.hdbc(), hstmt);
        const std::size_t delivered = block.rows(fetched);
        rows.write(delivered, output);
        written += delivered;
        if (failure) {
            rows.flush(output);
            throwCLIFailure("Error on SQLFetch", *failure, site::fetch);
        }
        if (output.bad()) break;   // the file refuses more; its close reports the failure
        if (delivered == 0) break; // a success without a row ends the result as no data does
    }
    rows.flush(output);
    return written;
}
} // namespace

CLIDatabase::CLIDatabase(const char* databaseName, const char* userId, const char* password)
    : CLIConnection(databaseName, userId, password)
{
}

CLIDatabase::~CLIDatabase() = default;

int CLIDatabase::getDatabaseList(SortedIStrings& lines)
{
    return getAllDatabaseLines(lines);
}

int CLIDatabase::getDatabaseNames(SortedIStrings& names)
{
    return getAllDatabaseNames(names);
}

void CLIDatabase::runQueryToFile(const char* sqlText, const char* fileName)
{
    FStreamCheck file(fileName, FStreamCheck::output | FStreamCheck::truncate,
                      FStreamCheck::defaultProtection);
    const ResultsFileWriting writing(file); // the end of the process may halt it between two lines
    bool executed = false;
    try {
        IResourceLock lock(lockResource());
        CLIStatement statement(hdbc(), henv(), sqlText);
        const int ran = statement.run();
        executed = true;
        if (ran == cli::SQL_NO_DATA_FOUND) {
            file << "SQL Statement completed successfully.\n0 rows were affected.\n";
        } else if (statement.numResultColumns() != 0) {
            fileResults(file, statement);
        } else {
            long count = 0;
            try {
                count = statement.calcNumRows();
            } catch (IAccessError&) {
                // The statement ran and has taken effect; only the driver's count of its rows
                // is missing. So it is reported as completed, with 0 rows: a failure report
                // in its place would tell the user that the statement failed.
                count = 0;
            }
            file << "SQL Statement completed successfully\n";
            if (count != -1) file << count << " rows were affected.\n" << std::endl;
        }
    } catch (IException& exception) {
        // Leaving the scope has dropped the statement and released the lock already.
        file << exception;
    }
    // Writes out and closes; a write or close that failed (a full disk) throws FStreamError.
    // The statement has taken effect (or failed) by now: the report says which, so that a
    // failing file is not taken for a failing statement.
    try {
        file.close();
    } catch (FStreamError& error) {
        error.setText(executed ? "The statement was executed, but its results could not be written:"
                               : "The statement failed, and its error report could not be written:");
        rethrowAt(error, site::resultsNotWritten.location());
    }
}

void CLIDatabase::fileResults(std::ostream& output, CLIStatement& statement)
{
    const std::int32_t n = statement.numResultColumns();
    TemplateArray<CharArrayColumn> columns(n > 0 ? static_cast<std::size_t>(n) : 0);
    const cli::SQLHSTMT hstmt = statement.hstmt();
    describeColumns(hstmt, columns);
    // The values are bound in blocks of rows.
    FetchBlock block(hstmt, valueBytes(columns));
    bindColumns(block, columns.size(), *this, hstmt);
    writeColumnHeaders(output, columns);
    ResultRows rows(rowColumns(block, columns));
    const unsigned long count = fetchRows(output, block, rows, *this, hstmt);
    output << "\n\n" << count << " rows returned\n\n";
}
