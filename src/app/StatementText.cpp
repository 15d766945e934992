#include "StatementText.hpp"

IString statementText(const IString& queryText)
{
    IString text = queryText.stripped();
    if (!text.isEmpty() && text.str().back() == ';') text.str().pop_back();
    return text;
}
