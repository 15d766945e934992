#pragma once
// A column whose value is text in a character buffer, sized from the description when
// the description is set, for binding to the CLI as character data.
//
// The column's width w counts characters: the larger of the name's length and the display
// size, plus 4, where a display size that is unknown (negative, such as SQL_NO_TOTAL) or
// above 255 counts as 255. The buffer holds w - 1 characters of up to four bytes each and
// the CLI's terminating zero: 4 * (w - 1) + 1 bytes, all blanks after each set. It has no
// terminator of its own until the CLI stores a value. Used on one thread, by the run that
// made it.

#include <cstddef>
#include <cstdint>

#include "TableColumn.hpp"
#include "TemplateArray.hpp"

class CharArrayColumn : public DataColumn {
public:
    static constexpr std::int32_t largestDisplaySize = 255;

    CharArrayColumn() = default;
    explicit CharArrayColumn(const TableColumn& description);
    CharArrayColumn(const CharArrayColumn& other) = default;
    // Re-makes the buffer for the other column's name and display size, then takes its description.
    std::int32_t operator=(const TableColumn& description);
    ~CharArrayColumn() override = default;

    const char* className() const override { return "CharArrayColumn"; }

    // Re-makes the buffer, then sets the description (TableColumn::set); returns number.
    std::int32_t set(std::int32_t number, const char* name, std::uint8_t typeCode, std::uint32_t length,
                     std::uint32_t scale, int nullable, std::int32_t displaySize);

    // The column's width in characters (0 before the first set).
    std::size_t width() const { return width_; }
    TemplateArray<char>& buffer() { return buffer_; }
    const TemplateArray<char>& buffer() const { return buffer_; }
    // The buffer's first byte; null while it has no storage.
    char* bufferText() { return buffer_.data(); }
    const char* bufferText() const { return buffer_.data(); }

    const char* dataBuffer() const override { return bufferText(); }
    // Copies text (without its terminator) to the start of the buffer, at most as many
    // bytes as the buffer holds; the rest keeps its content.
    void setData(const char* text) override;

    // The width for a name and a display size, as set() computes it.
    static std::size_t widthFor(const char* name, std::int32_t displaySize);

private:
    void remakeBuffer(const char* name, std::int32_t displaySize);

    TemplateArray<char> buffer_;
    std::size_t width_ = 0;
};
