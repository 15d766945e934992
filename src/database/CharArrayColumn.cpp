/*
 * Sizes a character buffer from a column's name and display size, then hands the description to
 * the base classes. Both ways of describing a column, assignment and set(), go through
 * remakeBuffer, which keeps buffer and width in step.
 */
#include "CharArrayColumn.hpp"

#include <cstring>

#include "Utf8.hpp"

CharArrayColumn::CharArrayColumn(const TableColumn& description)
{
    *this = description;
}

std::int32_t CharArrayColumn::operator=(const TableColumn& description)
{
    // Comes first, so that an exception while making the buffer leaves the old description in
    // place.
    remakeBuffer(description.name(), description.displaySize());
    return DataColumn::operator=(description);
}

std::int32_t CharArrayColumn::set(std::int32_t number, const char* name, std::uint8_t typeCode,
                                  std::uint32_t length, std::uint32_t scale, int nullable,
                                  std::int32_t displaySize)
{
    remakeBuffer(name, displaySize);
    return TableColumn::set(number, name, typeCode, length, scale, nullable, displaySize);
}

std::size_t CharArrayColumn::widthFor(const char* name, std::int32_t displaySize)
{
    const std::size_t nameLength = name ? utf8::count(name, std::strlen(name)) : 0;
    // An unknown or huge display size would give absurd widths (a TEXT column reports 65,536).
    const std::size_t size = displaySize < 0 || displaySize > largestDisplaySize
                                 ? largestDisplaySize
                                 : static_cast<std::size_t>(displaySize);
    // A 6-character name with display size 10 gives 10 + 4 = 14; the same name with size -1 gives
    // 255 + 4 = 259.
    return std::max(nameLength, size) + 4;
}

void CharArrayColumn::remakeBuffer(const char* name, std::int32_t displaySize)
{
    const std::size_t width = widthFor(name, displaySize);
    // Width 14 makes 4 * 13 + 1 = 53 bytes.
    buffer_.init(4 * (width - 1) + 1, nullptr);
    std::memset(buffer_.data(), ' ', buffer_.size());
    width_ = width;
}

void CharArrayColumn::setData(const char* text)
{
    // A null text, or a column not yet described, changes nothing.
    if (!text || !buffer_.data()) return;
    std::memcpy(buffer_.data(), text, std::min(std::strlen(text), buffer_.size()));
}
