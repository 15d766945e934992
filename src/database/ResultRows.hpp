#pragma once
// The row lines of a result table, made from the values of fetched rows as the CLI
// stored them: one line per row, each value in a field as wide as its column in
// characters (UTF-8) and ending in at least one blank. A NULL shows as "-". A value that
// the field does not show whole ends in the cut mark "…" after as much of it as fits:
// one that the CLI cut to its buffer (its length/indicator above the buffer, or
// SQL_NO_TOTAL), one with more characters than its field shows, and one that holds a NUL
// (nothing after it can be shown). Every value that fits is written byte for byte.
//
// The lines are gathered and written into the stream some 64 kilobytes at a time, so a
// row costs no allocation and a run of rows one write. Used on the thread that writes
// the stream.

#include <cstddef>
#include <ostream>
#include <vector>

#include "CallLevelInterface.hpp"
#include "PaddedText.hpp"

class ResultRows {
public:
    // One column's values: row r's value at values + r * valueBytes (the CLI terminates
    // what it stores there), its length/indicator at indicators[r]; width: the column's
    // width in characters, at least 2, with valueBytes at most 4 * (width - 1) + 1.
    struct Column {
        const char* values;
        const cli::SQLLEN* indicators;
        std::size_t valueBytes;
        std::size_t width;
    };

    explicit ResultRows(std::vector<Column> columns);
    ResultRows(const ResultRows&) = delete;
    ResultRows& operator=(const ResultRows&) = delete;

    // Adds the lines of rows 0 to rows - 1; writes gathered lines into output when the
    // next line might not fit.
    void write(std::size_t rows, std::ostream& output);
    // Writes the lines gathered into output.
    void flush(std::ostream& output);

private:
    static std::size_t widestLine(const std::vector<Column>& columns);

    std::vector<Column> columns_;
    padded::RowBuffer lines_;
};
