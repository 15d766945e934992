#pragma once
// One ODBC configuration file (odbc.ini, odbcinst.ini) read with the rules of the driver
// manager's own reader, so that a section or a value is found here exactly where the
// driver manager finds it when it connects:
// - The file is read in pieces of at most 999 bytes, each ending after a line feed if one
//   comes sooner (the reader's 1,000-byte line buffer): a longer line goes on as a line of
//   its own. A zero byte ends a line's text. Blanks, tabs, CR, VT and FF around a line,
//   a section name, a key or a value do not count.
// - Empty lines and comments (lines starting with '#' or ';') are skipped. The first other
//   line must start with '[' in its first column, else the reader rejects the whole file
//   and finds nothing in it (as with a UTF-8 byte-order mark before the first section).
// - "[name]" starts a section: the name runs to the ']' (or the line's end). "key = value"
//   is a setting of the section above it: the key runs to the first '=', the value from
//   there to the line's end; a line without '=' is a key with an empty value.
// - Section names and keys match without regard to the case of ASCII letters, and the
//   first section of a name, and in it the first setting of a key (even an empty one),
//   is the one found: later ones are never read.
// Holds copies of the texts; any thread.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace odbc {

class IniFile {
public:
    struct Setting {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Setting> settings; // in file order, repeated keys included

        // The value of the first setting of key; "" when there is none.
        std::string_view value(std::string_view key) const;
    };

    // The file whose bytes are text; a file that the reader rejects has no sections.
    explicit IniFile(std::string_view text);

    // Every section in file order, those of a repeated name included.
    const std::vector<Section>& sections() const { return sections_; }
    // The first section of that name, or nullptr.
    const Section* find(std::string_view name) const;

private:
    std::vector<Section> sections_;
    std::unordered_map<std::string, std::size_t> firstOfName_; // by the name in small letters
};

} // namespace odbc
