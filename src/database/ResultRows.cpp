#include "ResultRows.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {
// Lines gathered before they go into the stream.
constexpr std::size_t gatheredBytes = 64 << 10;
} // namespace

ResultRows::ResultRows(std::vector<Column> columns)
    : columns_(std::move(columns)),
      lines_(widestLine(columns_), std::max<std::size_t>(1, gatheredBytes / widestLine(columns_)))
{
}

std::size_t ResultRows::widestLine(const std::vector<Column>& columns)
{
    // Every field its width - 1 characters of up to 4 bytes and its blank, and the line feed.
    std::size_t bytes = 1;
    for (const Column& column : columns)
        bytes += 4 * column.width;
    return bytes;
}

void ResultRows::write(std::size_t rows, std::ostream& output)
{
    for (std::size_t r = 0; r < rows; ++r) {
        for (const Column& column : columns_) {
            const cli::SQLLEN indicator = column.indicators[r];
            if (indicator == cli::SQL_NULL_DATA) {
                lines_.field("-", 1, column.width);
                continue;
            }
            // The CLI terminates what it stores; a value cut to the buffer ends at its last byte.
            const char* value = column.values + r * column.valueBytes;
            const std::size_t length =
                indicator >= 0 && static_cast<std::size_t>(indicator) < column.valueBytes
                    ? static_cast<std::size_t>(indicator)
                    : column.valueBytes - 1;
            lines_.field(value, strnlen(value, length), column.width);
        }
        lines_.endLine(output);
    }
}

void ResultRows::flush(std::ostream& output)
{
    lines_.flush(output);
}
