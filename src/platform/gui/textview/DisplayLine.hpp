#pragma once
// One line of the text as the view shows it: its UTF-8 bytes decoded into a QString,
// with the way between UTF-16 positions in that string and byte offsets in the line.
// Each byte that is not part of a valid UTF-8 character shows as U+FFFD and stands for
// itself alone, so every byte belongs to exactly one shown character and positions taken
// from the screen never fall inside a character. Control characters other than the tab,
// and the Unicode line and paragraph separators, show as U+FFFD too, so that nothing the
// text holds is invisible and a shown line never breaks but where it is wrapped. Any thread.

#include <QString>

#include <vector>

class DisplayLine {
public:
    DisplayLine(const char* bytes, qsizetype length);

    const QString& text() const { return text_; }
    qsizetype byteLength() const { return bytes_; }

    // The byte at which the character at a UTF-16 position starts; the line's length for
    // the position just past the end.
    qsizetype byteOfUnit(qsizetype unit) const;
    // The UTF-16 position of the character that starts at, or holds, a byte offset.
    qsizetype unitOfByte(qsizetype byte) const;

    // UTF-16 units that bytes[0, length) show as, counted as the constructor decodes.
    static qsizetype unitCount(const char* bytes, qsizetype length);
    // Byte offset of the unit-th UTF-16 unit of bytes[0, length) (length when past the end).
    static qsizetype byteOfUnitIn(const char* bytes, qsizetype length, qsizetype unit);

private:
    QString text_;
    // Byte offset per UTF-16 unit plus one for the end; empty while units and bytes match.
    std::vector<qint32> byteOfUnit_;
    qsizetype bytes_;
};
