#pragma once
// The bound storage of a result's fetches: each column's values in an array of their own
// (column-wise binding) with a length/indicator per value, so one CLI call brings a block
// of rows. On a large result this saves the driver manager's and the driver's cost per
// call, which is most of what a row costs outside the engine. A driver that refuses the
// block size or the counters gets blocks of one row, fetched as a plain SQLFetch does.
//
// After a fetch, rows() tells how many rows to take: those the driver reports fetched, up to
// the first with the status SQL_ROW_ERROR. failed() tells whether the fetch ended in a
// failure (a failing return code, or a row in error): its rows come first, then the report.
//
// The statement keeps pointers into the block until it is dropped: make the block after
// the statement has run and fetch nothing once it is gone. Used by the thread that runs the
// statement, while that thread holds the connection lock.

#include <cstddef>
#include <vector>

#include "CallLevelInterface.hpp"

class FetchBlock {
public:
    // At most this many rows a fetch, and at most this many bytes of values in a block, so
    // the writer's memory stays flat. Past 100 rows a call the per-call cost is gone; psqlODBC
    // reads from the server a multiple of the rows asked per call, and 100 is its default.
    static constexpr std::size_t maxRows = 100;
    static constexpr std::size_t maxBytes = 1 << 20;

    // valueBytes: the bytes of one value of each column, its terminator included. Asks the
    // statement for blocks of as many rows as fit; binds nothing.
    FetchBlock(cli::SQLHSTMT statement, const std::vector<std::size_t>& valueBytes);
    FetchBlock(const FetchBlock&) = delete;
    FetchBlock& operator=(const FetchBlock&) = delete;

    // What to bind column i (from 0) to: its value array, the bytes of one value and its
    // length/indicator array.
    char* values(std::size_t i) { return values_.data() + offsets_[i] * capacity_; }
    cli::SQLLEN valueBytes(std::size_t i) const { return static_cast<cli::SQLLEN>(bytes_[i]); }
    cli::SQLLEN* indicators(std::size_t i) { return indicators_.data() + i * capacity_; }

    // Fetches the next block; returns the CLI's return code.
    cli::SQLRETURN fetch();
    // After fetch() returned code: the rows to take, and whether the fetch failed.
    std::size_t rows(cli::SQLRETURN code) const;
    bool failed(cli::SQLRETURN code) const;

private:
    // Rows the driver reports, cut before the first row in error.
    std::size_t goodRows() const;

    cli::SQLHSTMT statement_;
    std::vector<std::size_t> bytes_;
    std::vector<std::size_t> offsets_; // start of each column's array, in values of one row
    std::size_t capacity_ = 1;
    bool counted_ = false; // the driver takes the block size and the counters
    std::vector<char> values_;
    std::vector<cli::SQLLEN> indicators_;
    std::vector<cli::SQLUSMALLINT> status_;
    cli::SQLULEN fetched_ = 0;
};
