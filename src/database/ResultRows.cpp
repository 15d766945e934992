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
        // Each value comes to one call of field(), which the compiler then inlines here.
        for (const Column& column : columns_) {
            const cli::SQLLEN indicator = column.indicators[r];
            const char* value = column.values + r * column.valueBytes;
            std::size_t length = 0;
            bool whole = true;
            if (indicator == cli::SQL_NULL_DATA) {
                value = "-";
                length = 1;
            } else if (indicator >= 0 && static_cast<std::size_t>(indicator) < column.valueBytes) {
                // The whole value is in the buffer; a NUL in it ends what a line can show.
                length = strnlen(value, static_cast<std::size_t>(indicator));
                whole = length == static_cast<std::size_t>(indicator);
            } else {
                // Cut to the buffer by the CLI, which terminates what it kept.
                length = strnlen(value, column.valueBytes - 1);
                whole = false;
            }
            lines_.field(value, length, column.width, whole);
        }
        lines_.endLine(output);
    }
}

void ResultRows::flush(std::ostream& output)
{
    lines_.flush(output);
}
