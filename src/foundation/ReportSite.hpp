#pragma once
// One place that an exception report names: the file, function and line texts of a
// throw. A module keeps all of its sites in one table. The texts are fixed parts of the
// reports that users read and tests compare, the same in every build: they are not this
// source's __FILE__ and __LINE__, so they stay as they are when the code around them moves.
// Constants: any thread.

#include "IException.hpp"

struct ReportSite {
    const char* file;
    const char* function;
    unsigned long line;

    IExceptionLocation location() const { return IExceptionLocation(file, function, line); }
};
