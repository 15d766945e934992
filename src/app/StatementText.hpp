#pragma once
// The statement that Run Query sends for the query window's text: the text without
// its leading and trailing white space (blank, tab, LF, VT, FF, CR), and then without
// one trailing ";" (white space before that ";" stays). An empty result means there is
// nothing to run.
//
// A text that holds a NUL character is refused with IInvalidParameter, whose report
// names the first NUL's line and column in the query window's text: the CLI takes the
// statement as zero-terminated text, so it would run only what comes before the NUL (a
// DELETE without its WHERE). Pure function: any thread.

#include "IString.hpp"

IString statementText(const IString& queryText);
