#include "DisplayLine.hpp"

#include <algorithm>

#include "Utf8.hpp"

namespace {

constexpr char16_t replacement = 0xFFFD;

bool isShownAsIs(unsigned char c)
{
    return (c >= 0x20 && c < 0x7F) || c == '\t';
}

} // namespace

DisplayLine::DisplayLine(const char* bytes, qsizetype length) : bytes_(length)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    if (std::all_of(p, p + length, isShownAsIs)) {
        text_ = QString::fromLatin1(bytes, length);
        return;
    }
    text_.reserve(length);
    byteOfUnit_.reserve(static_cast<std::size_t>(length) + 1);
    qsizetype i = 0;
    while (i < length) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            byteOfUnit_.push_back(static_cast<qint32>(i));
            text_.append(isShownAsIs(c) ? QChar(c) : QChar(replacement));
            ++i;
            continue;
        }
        const utf8::Character character = utf8::decode(bytes + i, static_cast<std::size_t>(length - i));
        if (character.ownByte) {
            byteOfUnit_.push_back(static_cast<qint32>(i));
            text_.append(QChar(replacement));
            ++i;
            continue;
        }
        const char32_t codePoint = character.codePoint;
        // C1 controls are invisible, and the two separators would break the shown line.
        const bool hidden =
            (codePoint >= 0x80 && codePoint < 0xA0) || codePoint == 0x2028 || codePoint == 0x2029;
        const char32_t shown = hidden ? char32_t(replacement) : codePoint;
        const QString unit = QString::fromUcs4(&shown, 1);
        for (qsizetype k = 0; k < unit.size(); ++k)
            byteOfUnit_.push_back(static_cast<qint32>(i));
        text_.append(unit);
        i += static_cast<qsizetype>(character.length);
    }
    byteOfUnit_.push_back(static_cast<qint32>(length));
}

qsizetype DisplayLine::byteOfUnit(qsizetype unit) const
{
    if (byteOfUnit_.empty()) return std::clamp<qsizetype>(unit, 0, bytes_);
    unit = std::clamp<qsizetype>(unit, 0, static_cast<qsizetype>(byteOfUnit_.size()) - 1);
    return byteOfUnit_[static_cast<std::size_t>(unit)];
}

qsizetype DisplayLine::unitOfByte(qsizetype byte) const
{
    if (byteOfUnit_.empty()) return std::clamp<qsizetype>(byte, 0, bytes_);
    // The last unit whose character starts at or before the byte, taking the first unit
    // of a character that spans two units.
    auto it = std::upper_bound(byteOfUnit_.begin(), byteOfUnit_.end(), static_cast<qint32>(byte));
    if (it != byteOfUnit_.begin()) --it;
    it = std::lower_bound(byteOfUnit_.begin(), it + 1, *it);
    return it - byteOfUnit_.begin();
}

qsizetype DisplayLine::unitCount(const char* bytes, qsizetype length)
{
    return byteOfUnitIn(bytes, length, -1);
}

// With unit < 0 it walks the whole line and returns its unit count instead.
qsizetype DisplayLine::byteOfUnitIn(const char* bytes, qsizetype length, qsizetype unit)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    qsizetype units = 0;
    qsizetype i = 0;
    while (i < length) {
        if (units == unit) return i;
        if (p[i] < 0x80) {
            // A run of ASCII: one unit a byte, up to the unit looked for.
            qsizetype run = i;
            const qsizetype stop = unit < 0 ? length : std::min(length, i + (unit - units));
            while (run < stop && p[run] < 0x80)
                ++run;
            units += run - i;
            i = run;
            continue;
        }
        const utf8::Character character = utf8::decode(bytes + i, static_cast<std::size_t>(length - i));
        // Replacement characters and code points of the basic plane are one unit each.
        const qsizetype size = character.codePoint >= 0x10000 ? 2 : 1;
        if (unit >= 0 && units + size > unit) return i; // inside a pair: its first unit
        units += size;
        i += static_cast<qsizetype>(character.length);
    }
    return unit < 0 ? units : length;
}
