// The driver manager's reader of one configuration file, line by line.
#include "OdbcIniFile.hpp"

#include <algorithm>

namespace {

// The reader's line buffer holds 1,000 bytes, its terminator included.
constexpr std::size_t longestPiece = 999;

bool isBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string asciiLowerCase(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), asciiLower);
    return lower;
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

bool isComment(std::string_view line)
{
    return !line.empty() && (line.front() == '#' || line.front() == ';');
}

} // namespace

namespace odbc {

std::string_view IniFile::Section::value(std::string_view key) const
{
    for (const Setting& setting : settings)
        if (equalIgnoringAsciiCase(setting.key, key)) return setting.value;
    return {};
}

IniFile::IniFile(std::string_view text)
{
    bool inSection = false;
    for (std::size_t at = 0; at < text.size();) {
        // One piece as the reader reads it, then its text up to a zero byte.
        const std::size_t room = std::min(longestPiece, text.size() - at);
        const std::size_t lineFeed = text.substr(at, room).find('\n');
        std::string_view raw = text.substr(at, lineFeed == std::string_view::npos ? room : lineFeed + 1);
        at += raw.size();
        raw = raw.substr(0, raw.find('\0'));

        const std::string_view line = trimmed(raw);
        if (!inSection) {
            // Only a section in the first column may come first; a key, or a section
            // after blanks, makes the reader give up on the whole file.
            if (!raw.empty() && raw.front() == '[')
                inSection = true;
            else if (line.empty() || isComment(line))
                continue;
            else
                return;
        }
        if (line.empty() || isComment(line)) continue;
        if (line.front() == '[') {
            const std::string_view name = trimmed(line.substr(1, line.find(']', 1) - 1));
            firstOfName_.try_emplace(asciiLowerCase(name), sections_.size());
            sections_.push_back(Section{std::string(name), {}});
            continue;
        }
        const std::size_t equals = line.find('=');
        const std::string_view key = trimmed(line.substr(0, equals));
        const std::string_view value =
            equals == std::string_view::npos ? "" : trimmed(line.substr(equals + 1));
        sections_.back().settings.push_back(Setting{std::string(key), std::string(value)});
    }
}

const IniFile::Section* IniFile::find(std::string_view name) const
{
    const auto first = firstOfName_.find(asciiLowerCase(name));
    return first == firstOfName_.end() ? nullptr : &sections_[first->second];
}

} // namespace odbc
