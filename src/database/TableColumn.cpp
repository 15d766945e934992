#include "TableColumn.hpp"

#include <string>
#include <vector>

#include "ColumnInfoTranslator.hpp"
#include "Utf8.hpp"

namespace {
// A text as a sequence of characters, so pieces can be laid at character columns.
std::vector<std::string> characters(const char* text)
{
    std::vector<std::string> result;
    for (std::size_t i = 0, n = std::char_traits<char>::length(text); i < n;) {
        const std::size_t length = utf8::characterLength(text + i, n - i);
        result.emplace_back(text + i, length);
        i += length;
    }
    return result;
}

// Lays piece over line from column (1-based) on, padding with blanks up to it first.
void lay(std::vector<std::string>& line, std::size_t column, const std::string& piece)
{
    if (line.size() < column - 1) line.resize(column - 1, " ");
    std::size_t at = column - 1;
    for (const std::string& c : characters(piece.c_str())) {
        if (at < line.size())
            line[at] = c;
        else
            line.push_back(c);
        ++at;
    }
}
} // namespace

TableColumn::TableColumn() : number_(0), type_("", 0), displaySize_(0), length_(0), scale_(0), notNull_(0) {}

TableColumn::TableColumn(const TableColumn& other) : TableColumn()
{
    *this = other;
}

std::int32_t TableColumn::operator=(const TableColumn& other)
{
    return set(other.number_, other.name_, other.typeCode(), other.length_, other.scale_, other.isNullable(),
               other.displaySize_);
}

TableColumn::~TableColumn() = default;

std::int32_t TableColumn::set(std::int32_t number, const char* name, std::uint8_t typeCode,
                              std::uint32_t length, std::uint32_t scale, int nullable,
                              std::int32_t displaySize)
{
    ColumnInfoTranslator translator;
    KeyedString type(translator.toString(typeCode),
                     static_cast<short>(typeCode)); // may throw: nothing changed yet
    number_ = number;
    name_ = IString(name);
    type_ = type;
    length_ = length;
    scale_ = scale;
    notNull_ = nullable == 0 ? 1 : 0;
    displaySize_ = displaySize;
    return number;
}

std::int32_t TableColumn::set(std::int32_t number, const char* name, const char* typeName,
                              std::uint32_t length, std::uint32_t scale, char nullable,
                              std::int32_t displaySize)
{
    const std::uint8_t code = ColumnInfoTranslator().fromString(typeName);
    return set(number, name, code, length, scale, static_cast<int>(nullable), displaySize);
}

IString& TableColumn::formatDefinition(IString& out) const
{
    std::vector<std::string> line;
    lay(line, 7, name_.str());
    lay(line, 33, type_.str());
    if (!isNullable()) lay(line, 55, "NOT NULL");
    const std::uint8_t code = typeCode();
    // GCC 12 at -O3 inlines these concatenations and then warns, inside libstdc++'s
    // char_traits.h, of a memcpy overlap that cannot occur (a false positive of that
    // compiler's -Wrestrict); silenced for these lines alone.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
    if (code == 1 || code == 2)
        lay(line, 45, "(" + std::to_string(length_) + ")");
    else if (code == 5 || code == 6)
        lay(line, 45, "(" + std::to_string(length_) + "," + std::to_string(scale_) + ")");
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    lay(line, 65, ",\n");
    std::string text;
    for (const std::string& c : line)
        text += c;
    out = IString(std::move(text));
    return out;
}

const std::int32_t& key(const TableColumn& column)
{
    return column.key();
}
