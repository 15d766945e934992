/*
 * Copies a directory entry's unterminated fields into terminated arrays and lays them out as one
 * line of the database list. Construction and assignment both go through the setters, so the width
 * limits and the rebuilding of the key are written in one place.
 */
#include "DBInfo.hpp"

#include <cstring>

#include "StringFunctions.hpp"
#include "Utf8.hpp"

namespace {
// Appends text, then blanks up to width characters.
void appendColumn(std::string& line, const char* text, std::size_t width)
{
    const std::size_t bytes = std::strlen(text);
    const std::size_t characters = utf8::count(text, bytes);
    line.append(text, bytes);
    // Padding goes by characters: a name of 5 characters in 6 bytes gets 4 blanks in a column of
    // 9. A text that fills the column gets none and is not cut.
    if (characters < width) line.append(width - characters, ' ');
}
} // namespace

DBInfo::DBInfo(const admin::DirectoryEntry& entry)
{
    // Each array has one byte more than its setter copies, and clearing puts a zero there.
    std::memset(alias_, 0, sizeof alias_);
    std::memset(comment_, 0, sizeof comment_);
    std::memset(intname_, 0, sizeof intname_);
    std::memset(drive_, 0, sizeof drive_);
    std::memset(dbname_, 0, sizeof dbname_);
    std::memset(nodename_, 0, sizeof nodename_);
    std::memset(dbtype_, 0, sizeof dbtype_);
    // The entry's fields have no terminators: each setter reads at most its width.
    setAlias(entry.alias);
    setComment(entry.comment);
    setIntname(entry.intname);
    setDrive(entry.drive);
    setDbname(entry.dbname);
    setNodename(entry.nodename);
    setDbtype(entry.dbtype);
}

DBInfo::DBInfo(const DBInfo& other) : NamedObject(other)
{
    *this = other;
}

DBInfo& DBInfo::operator=(const DBInfo& other)
{
    if (this == &other) return *this;
    setAlias(other.alias_);
    setComment(other.comment_);
    setIntname(other.intname_);
    setDrive(other.drive_);
    // Rebuilds key_ as well, which is therefore not copied separately.
    setDbname(other.dbname_);
    setNodename(other.nodename_);
    setDbtype(other.dbtype_);
    return *this;
}

DBInfo::~DBInfo() = default;

char* DBInfo::setAlias(const char* text)
{
    return copyBounded(alias_, text, 8);
}
char* DBInfo::setComment(const char* text)
{
    return copyBounded(comment_, text, 30);
}
char* DBInfo::setIntname(const char* text)
{
    return copyBounded(intname_, text, 8);
}
char* DBInfo::setDrive(const char* text)
{
    return copyBounded(drive_, text, 2);
}
char* DBInfo::setNodename(const char* text)
{
    return copyBounded(nodename_, text, 8);
}
char* DBInfo::setDbtype(const char* text)
{
    return copyBounded(dbtype_, text, 20);
}

char* DBInfo::setDbname(const char* text)
{
    copyBounded(dbname_, text, 8);
    // Only this setter renews the key; writing through the pointer from dbname() would leave the
    // old one.
    key_ = IString(dbname_);
    return dbname_;
}

char* DBInfo::formatLine(IString& line) const
{
    std::string text;
    // Four bytes is the longest UTF-8 character, so 364 bytes hold the line without reallocation.
    text.reserve(std::size_t{lineLength} * 4);
    // Each column is one wider than its field, which leaves at least one blank after every value;
    // 9 + 9 + 31 + 9 + 3 + 9 + 21 = 91.
    appendColumn(text, dbname_, 9);
    appendColumn(text, alias_, 9);
    appendColumn(text, comment_, 31);
    appendColumn(text, nodename_, 9);
    appendColumn(text, drive_, 3);
    appendColumn(text, intname_, 9);
    appendColumn(text, dbtype_, 21);
    line = IString(std::move(text));
    // Points at the characters of line, so it is good only until line is changed or destroyed.
    return line.str().data();
}

const IString& key(const DBInfo& info)
{
    return info.key();
}
