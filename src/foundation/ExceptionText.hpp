#pragma once
// The exception report: the one text form in which the system shows a failure.
// "Exception Type : <type>, Error ID = <id>" followed by the texts (newest first,
// each after one blank) and, when the exception has locations, a heading and one
// block per location. Line breaks are single line feeds. Re-entrant: any thread.

#include <ostream>

#include "IException.hpp"
#include "IString.hpp"

// Replaces the content of out with the report of exception; returns out.
IString& exceptionText(IString& out, const IException& exception);
// Appends the text of one location to out; returns out.
IString& locationText(IString& out, const IExceptionLocation& location);

// The same texts written with the stream's ordinary inserter, nothing added or flushed.
std::ostream& operator<<(std::ostream& out, const IException& exception);
std::ostream& operator<<(std::ostream& out, const IExceptionLocation& location);
