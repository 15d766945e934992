/*
 * Turns the editor's text into one statement. The NUL check runs first, on the unstripped text, so
 * that the reported line and column match what the editor holds.
 */
#include "StatementText.hpp"

#include <algorithm>
#include <cstddef>
#include <string>

#include "IException.hpp"
#include "Utf8.hpp"

namespace {
// Throws when text holds a NUL character, naming where the first one stands: its line
// and its column in characters, both counted from 1.
void refuseNulCharacter(const std::string& text)
{
    const std::size_t nul = text.find('\0');
    if (nul == std::string::npos) return;
    // For "ab", LF, "cd", NUL: nul is 5 and the LF stands at 2, so lineStart is 3, line is 2 and
    // column is 1 + 2 = 3.
    const std::size_t lastLineEnd = text.rfind('\n', nul);
    const std::size_t lineStart = lastLineEnd == std::string::npos ? 0 : lastLineEnd + 1;
    const auto line = 1 + static_cast<std::size_t>(std::count(
                              text.begin(), text.begin() + static_cast<std::ptrdiff_t>(nul), '\n'));
    const std::size_t column = 1 + utf8::count(text.data() + lineStart, nul - lineStart);
    const std::string report = "The statement holds a NUL character at line " + std::to_string(line) +
                               ", column " + std::to_string(column) +
                               " and was not run: the database would run only the text before it.";
    throwAt(IInvalidParameter(report.c_str()), IEXCEPTION_LOCATION());
}
} // namespace

IString statementText(const IString& queryText)
{
    refuseNulCharacter(queryText.str());
    IString text = queryText.stripped();
    // "SELECT 1;;" keeps one semicolon and ";" alone becomes empty. The emptiness test must come
    // first, since back() on an empty string is undefined.
    if (!text.isEmpty() && text.str().back() == ';') text.str().pop_back();
    return text;
}
