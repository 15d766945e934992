#include "FetchBlock.hpp"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace {
bool succeeded(cli::SQLRETURN code)
{
    return code == cli::SQL_SUCCESS || code == cli::SQL_SUCCESS_WITH_INFO;
}

// The CLI passes an integer attribute value in its pointer argument.
cli::SQLPOINTER integer(std::size_t value)
{
    // NOLINTNEXTLINE(performance-no-int-to-ptr): see above
    return reinterpret_cast<cli::SQLPOINTER>(static_cast<std::uintptr_t>(value));
}
} // namespace

FetchBlock::FetchBlock(cli::SQLHSTMT statement, const std::vector<std::size_t>& valueBytes)
    : statement_(statement), bytes_(valueBytes), offsets_(valueBytes.size())
{
    std::exclusive_scan(bytes_.begin(), bytes_.end(), offsets_.begin(), std::size_t{0});
    const std::size_t rowBytes =
        std::max<std::size_t>(1, std::accumulate(bytes_.begin(), bytes_.end(), std::size_t{0}));
    const std::size_t wanted = std::clamp<std::size_t>(maxBytes / rowBytes, 1, maxRows);
    status_.resize(wanted);
    // Only a driver that takes every setting as asked (SQL_SUCCESS: a changed value comes
    // with information) fetches blocks; otherwise back to one row a call.
    counted_ =
        wanted > 1 &&
        cli::SQLSetStmtAttr(statement_, cli::SQL_ATTR_ROW_BIND_TYPE, integer(cli::SQL_BIND_BY_COLUMN),
                            cli::SQL_IS_UINTEGER) == cli::SQL_SUCCESS &&
        cli::SQLSetStmtAttr(statement_, cli::SQL_ATTR_ROW_ARRAY_SIZE, integer(wanted),
                            cli::SQL_IS_UINTEGER) == cli::SQL_SUCCESS &&
        cli::SQLSetStmtAttr(statement_, cli::SQL_ATTR_ROWS_FETCHED_PTR, &fetched_, 0) == cli::SQL_SUCCESS &&
        cli::SQLSetStmtAttr(statement_, cli::SQL_ATTR_ROW_STATUS_PTR, status_.data(), 0) == cli::SQL_SUCCESS;
    if (counted_) {
        capacity_ = wanted;
    } else if (wanted > 1) {
        // A refusal part way leaves the block size asked; a plain fetch needs one row again.
        cli::SQLSetStmtAttr(statement_, cli::SQL_ATTR_ROW_ARRAY_SIZE, integer(1), cli::SQL_IS_UINTEGER);
        cli::SQLSetStmtAttr(statement_, cli::SQL_ATTR_ROWS_FETCHED_PTR, nullptr, 0);
        cli::SQLSetStmtAttr(statement_, cli::SQL_ATTR_ROW_STATUS_PTR, nullptr, 0);
    }
    values_.resize(rowBytes * capacity_);
    indicators_.resize(bytes_.size() * capacity_);
}

cli::SQLRETURN FetchBlock::fetch()
{
    // A driver that fails before it counts leaves the count at none.
    fetched_ = 0;
    return cli::SQLFetch(statement_);
}

std::size_t FetchBlock::goodRows() const
{
    const std::size_t reported = std::min<std::size_t>(fetched_, capacity_);
    const auto end = status_.begin() + static_cast<std::ptrdiff_t>(reported);
    return static_cast<std::size_t>(std::find(status_.begin(), end, cli::SQL_ROW_ERROR) - status_.begin());
}

std::size_t FetchBlock::rows(cli::SQLRETURN code) const
{
    if (code == cli::SQL_NO_DATA_FOUND) return 0;
    if (!counted_) return succeeded(code) ? 1 : 0;
    return goodRows();
}

bool FetchBlock::failed(cli::SQLRETURN code) const
{
    if (code == cli::SQL_NO_DATA_FOUND) return false;
    if (!succeeded(code)) return true;
    return counted_ && goodRows() < std::min<std::size_t>(fetched_, capacity_);
}
