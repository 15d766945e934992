#pragma once
// The statement that Run Query sends for the query window's text: the text without
// its leading and trailing white space (blank, tab, LF, VT, FF, CR), and then without
// one trailing ";" (white space before that ";" stays). An empty result means there is
// nothing to run. Pure function: any thread.

#include "IString.hpp"

IString statementText(const IString& queryText);
