// Message texts for the SQL codes of the directory calls, completed with the status
// record's tokens, and for SQLSTATE classes, from our own small tables, wrapped into lines
// of the width the caller asks for.
#include "DirectoryApi.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Utf8.hpp"

namespace {

struct CodeText {
    std::int32_t sqlcode;
    const char* text;
};

const CodeText codeTexts[] = {
    {admin::SQL_DIRECTORY_NOT_FOUND,
     "The system database directory cannot be found: neither a user nor a system ODBC data source file "
     "exists."},
    {admin::SQL_DIRECTORY_SCAN_INVALID, "The directory scan handle does not name an open scan."},
    {admin::SQL_DIRECTORY_NO_MORE_ENTRIES, "The directory scan has no more entries."},
    {admin::SQL_DIRECTORY_READ_FAILED, "The ODBC data sources could not be listed by the driver manager."},
    {admin::SQL_DIRECTORY_TOO_MANY_SCANS, "Too many directory scans are open at the same time."},
    {admin::SQL_DIRECTORY_FILE_UNREADABLE, "The ODBC data source file \"%1\" cannot be read: %2."},
};

struct ClassText {
    const char* sqlstateClass;
    const char* text;
};

const ClassText classTexts[] = {
    {"00", "Successful completion."},
    {"01", "Warning."},
    {"02", "No data."},
    {"07", "Dynamic SQL error."},
    {"08", "Connection exception."},
    {"21", "Cardinality violation."},
    {"22", "Data exception."},
    {"23", "Integrity constraint violation."},
    {"24", "Invalid cursor state."},
    {"25", "Invalid transaction state."},
    {"28", "Invalid authorization: the user or password was refused."},
    {"34", "Invalid cursor name."},
    {"3D", "Invalid catalog name."},
    {"3F", "Invalid schema name."},
    {"40", "Transaction rollback."},
    {"42", "Syntax error or access rule violation."},
    {"44", "WITH CHECK OPTION violation."},
    {"54", "An implementation limit was exceeded."},
    {"55", "The object is not in the prerequisite state."},
    {"56", "Miscellaneous SQL or product error."},
    {"57", "A resource is not available, or the operator intervened."},
    {"58", "System error."},
    {"HY", "Call Level Interface error."},
    {"IM", "Driver manager error."},
};

// The record's message tokens, in order.
std::vector<std::string> tokensOf(const admin::StatusRecord& status)
{
    std::vector<std::string> tokens;
    const char* next = status.tokens;
    const char* const end = status.tokens + sizeof status.tokens;
    while (next < end && *next) {
        const std::size_t length = strnlen(next, static_cast<std::size_t>(end - next));
        tokens.emplace_back(next, length);
        next += length + 1;
    }
    return tokens;
}

// The text with token n in place of each %n (n from 1 to 9); a missing token is empty.
std::string withTokens(const char* text, const std::vector<std::string>& tokens)
{
    std::string out;
    for (const char* c = text; *c; ++c) {
        if (c[0] == '%' && c[1] >= '1' && c[1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(c[1] - '1');
            if (index < tokens.size()) out += tokens[index];
            ++c;
        } else {
            out += *c;
        }
    }
    return out;
}

bool usable(const char* buffer, short bufferSize, short lineWidth)
{
    return buffer && bufferSize >= 2 && lineWidth >= 16;
}

// Writes text into buffer in lines of at most lineWidth characters, each ending in a line
// feed, breaking at blanks (a word longer than a line is cut). Stops before the buffer is
// full, never inside a UTF-8 character. Returns the length written.
int wrap(char* buffer, short bufferSize, short lineWidth, const std::string& text)
{
    std::string out;
    std::size_t pos = 0;
    const std::size_t width = static_cast<std::size_t>(lineWidth);
    while (pos < text.size()) {
        while (pos < text.size() && text[pos] == ' ')
            ++pos;
        if (pos >= text.size()) break;
        // Find the longest run of words that fits.
        std::size_t end = pos, chars = 0, lastBreak = std::string::npos;
        while (end < text.size() && chars < width) {
            if (text[end] == ' ') lastBreak = end;
            end += utf8::characterLength(text.data() + end, text.size() - end);
            ++chars;
        }
        if (end < text.size() && text[end] != ' ' && lastBreak != std::string::npos) end = lastBreak;
        std::size_t lineEnd = end;
        while (lineEnd > pos && text[lineEnd - 1] == ' ')
            --lineEnd;
        out.append(text, pos, lineEnd - pos);
        out += '\n';
        pos = end;
    }
    const std::size_t n = utf8::prefixBytes(out, static_cast<std::size_t>(bufferSize - 1));
    std::memcpy(buffer, out.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

} // namespace

namespace admin {

int getSqlcodeMessage(char* buffer, short bufferSize, short lineWidth, const char* messageFile,
                      const StatusRecord* status)
{
    if (!usable(buffer, bufferSize, lineWidth)) return -1;
    buffer[0] = '\0';
    if (!status || !messageFile || std::strcmp(messageFile, "sqlmsg.mo") != 0) return 0;
    for (const CodeText& entry : codeTexts) {
        if (entry.sqlcode != status->sqlcode) continue;
        char head[32];
        std::snprintf(head, sizeof head, "SQL%04ld%c  ", static_cast<long>(std::labs(entry.sqlcode)),
                      entry.sqlcode < 0 ? 'N' : 'W');
        return wrap(buffer, bufferSize, lineWidth, head + withTokens(entry.text, tokensOf(*status)));
    }
    return 0;
}

int getSqlstateMessage(char* buffer, short bufferSize, short lineWidth, const char* sqlstate)
{
    if (!usable(buffer, bufferSize, lineWidth)) return -1;
    buffer[0] = '\0';
    if (!sqlstate) return 0;
    const std::string state(sqlstate, strnlen(sqlstate, 5));
    if (state.size() != 5) return 0;
    for (const ClassText& entry : classTexts) {
        if (state.compare(0, 2, entry.sqlstateClass) != 0) continue;
        return wrap(buffer, bufferSize, lineWidth, "SQLSTATE " + state + ": " + entry.text);
    }
    return 0;
}

} // namespace admin
