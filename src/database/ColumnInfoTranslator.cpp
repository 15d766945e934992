#include "ColumnInfoTranslator.hpp"

#include <cstring>
#include <memory>

#include "ReportSite.hpp"

namespace {
// This module's report site (see ReportSite: a fixed report text, not this file's line).
namespace site {
constexpr ReportSite lookUp{"COMMON\\DBCALL\\COLTRANS", "ColumnInfoTranslator::fromString(const char*) const",
                            73};
} // namespace site

struct TypeName {
    short code;
    const char* name;
};

// Code 8 is the code of time columns; it has its name here so that such a column can
// be described like any other.
constexpr TypeName typeNames[] = {
    {0, ""},       {1, "CHARACTER"}, {2, "VARCHAR"}, {3, "SMALLINT"},  {4, "INTEGER"}, {5, "DECIMAL"},
    {6, "DOUBLE"}, {7, "DATE"},      {8, "TIME"},    {9, "TIMESTAMP"}, {10, "BLOB"},   {11, "CLOB"},
};
} // namespace

ColumnInfoTranslator::ColumnInfoTranslator() : table_(16)
{
    for (const TypeName& entry : typeNames)
        table_.add(KeyedString(entry.name, entry.code));
}

ColumnInfoTranslator::~ColumnInfoTranslator() = default;

std::uint8_t ColumnInfoTranslator::fromString(const char* typeName) const
{
    std::unique_ptr<ICursor> cursor(table_.newCursor());
    try {
        for (cursor->setToFirst(); cursor->isValid(); cursor->setToNext()) {
            const KeyedString& entry = table_.elementAt(*cursor);
            if (std::strcmp(typeName ? typeName : "", entry.c_str()) == 0)
                return static_cast<std::uint8_t>(entry.key() & 0xFF);
        }
    } catch (IException& exception) {
        cursor.reset();
        rethrowAt(exception, site::lookUp.location());
    }
    return 0;
}

const char* ColumnInfoTranslator::toString(std::uint8_t code)
{
    return table_.elementWithKey(static_cast<short>(code)).c_str();
}

char ColumnInfoTranslator::toYesNo(std::int32_t flag)
{
    return flag ? 'Y' : 'N';
}

bool ColumnInfoTranslator::fromYesNo(char letter)
{
    return letter == 'Y';
}
