#pragma once
// Rows of table-driven tests. A row type derives from NamedRow and gives its case name
// first, as in Row{"EmptyText", ...}; the name then names the test case
// (INSTANTIATE_TEST_SUITE_P(..., testsupport::rowName)) and is what GoogleTest prints for
// the row of a failing case, instead of the row's raw bytes.

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>

namespace testsupport {

struct NamedRow {
    // Not explicit: the name, first in a row's braces, converts to this part of the row
    // (no brace elision, which compilers warn about for a base).
    constexpr NamedRow(const char* rowName) : name(rowName) {}
    const char* name;
};

// Found through the row's base class. A template, so that it is as good a match as
// GoogleTest's own catch-all printer and, being more constrained, is chosen over it.
template <class Row>
requires std::derived_from<Row, NamedRow>
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

// The name generator for INSTANTIATE_TEST_SUITE_P.
struct RowName {
    template <class Row> std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};
inline constexpr RowName rowName{};

} // namespace testsupport
