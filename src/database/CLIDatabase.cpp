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
#include "ResultsFileWriting.hpp"
#include "SortedIStrings.hpp"
#include "TemplateArray.hpp"

namespace {
constexpr const char* sourceFile = "COMMON\\SQLCLI\\CLIDB";
constexpr const char* fileResultsFunction = "CLIDatabase::fileResults(ostream&,CLIStatement&)";

// A column name holds at most 31 characters.
constexpr std::size_t nameCharacters = 31;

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
        const cli::SQLRETURN ran = statement.run();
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
        rethrowAt(error, IExceptionLocation(sourceFile,
                                            "CLIDatabase::runQueryToFile(const char*,const char*)", 105));
    }
}

void CLIDatabase::fileResults(std::ostream& output, CLIStatement& statement)
{
    CLIColTranslator translator;
    const std::int32_t n = statement.numResultColumns();
    const std::size_t count = n > 0 ? static_cast<std::size_t>(n) : 0;
    TemplateArray<CharArrayColumn> columns(count);
    const cli::SQLHSTMT hstmt = statement.hstmt();

    std::vector<std::size_t> valueBytes(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto c = static_cast<cli::SQLUSMALLINT>(i + 1);
        // Room for 31 characters of up to four bytes; outputs start empty in case the call stores nothing.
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
        CharArrayColumn& column = *columns.element(i);
        column.set(c, shownName.c_str(), translator.toColumnType(sqlType),
                   static_cast<std::uint32_t>(precision), static_cast<std::uint32_t>(scale), nullable == 1,
                   shownSize);
        valueBytes[i] = column.buffer().size();
    }

    // The values are bound in blocks of rows; every value has its own length/indicator,
    // so a NULL is known per value.
    FetchBlock block(hstmt, valueBytes);
    for (std::size_t i = 0; i < count; ++i) {
        const auto c = static_cast<cli::SQLUSMALLINT>(i + 1);
        const cli::SQLRETURN bound = cli::SQLBindCol(hstmt, c, cli::SQL_C_CHAR, block.values(i),
                                                     block.valueBytes(i), block.indicators(i));
        if (bound != cli::SQL_SUCCESS && bound != cli::SQL_SUCCESS_WITH_INFO) {
            CLIErrorInfo info(henv(), hdbc(), hstmt);
            throwCLIFailure("Error on SQLBindCol", info, sourceFile, fileResultsFunction, 146);
        }
    }

    writeColumnHeaders(output, columns);

    // Room for the widest row: every field its w - 1 characters of up to 4 bytes and its blank.
    std::size_t rowBytes = 1;
    for (std::size_t i = 0; i < count; ++i)
        rowBytes += 4 * columns.element(i)->width();
    // Rows go into the stream some 64 kilobytes at a time.
    padded::RowBuffer row(rowBytes, std::max<std::size_t>(1, (64 << 10) / rowBytes));

    // What the row loop needs of each column, looked up once.
    struct Field {
        const char* values;
        const cli::SQLLEN* indicators;
        std::size_t bytes;
        std::size_t width;
    };
    std::vector<Field> fields(count);
    for (std::size_t i = 0; i < count; ++i)
        fields[i] = {block.values(i), block.indicators(i), valueBytes[i], columns.element(i)->width()};

    unsigned long rows = 0;
    for (;;) {
        cli::SQLRETURN fetched = cli::SQL_ERROR;
        {
            const ExecutingStatement executing(hstmt); // shut-down may cancel it meanwhile
            fetched = block.fetch();
        }
        if (fetched == cli::SQL_NO_DATA_FOUND) break;
        // A failure's diagnostic is read before anything else; the rows the driver delivered
        // before the failing one are written first, then the failure is reported.
        std::optional<CLIErrorInfo> failure;
        if (block.failed(fetched)) failure.emplace(henv(), hdbc(), hstmt);
        const std::size_t delivered = block.rows(fetched);
        for (std::size_t r = 0; r < delivered; ++r) {
            for (const Field& field : fields) {
                const cli::SQLLEN indicator = field.indicators[r];
                if (indicator == cli::SQL_NULL_DATA) {
                    row.field("-", 1, field.width);
                    continue;
                }
                // The CLI terminates what it stores; a value cut to the buffer ends at its last byte.
                const char* value = field.values + r * field.bytes;
                const std::size_t length = indicator >= 0 && static_cast<std::size_t>(indicator) < field.bytes
                                               ? static_cast<std::size_t>(indicator)
                                               : field.bytes - 1;
                row.field(value, strnlen(value, length), field.width);
            }
            row.endLine(output);
        }
        rows += delivered;
        if (failure) {
            row.flush(output);
            throwCLIFailure("Error on SQLFetch", *failure, sourceFile, fileResultsFunction, 154);
        }
        if (output.bad()) break;   // the file refuses more; its close reports the failure
        if (delivered == 0) break; // a success without a row ends the result as no data does
    }
    row.flush(output);

    output << "\n\n" << rows << " rows returned\n\n";
}
