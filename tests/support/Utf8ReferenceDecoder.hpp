#pragma once
// Characters as the C library's UTF-8 decoder reads them, each byte it cannot decode
// counted as one (as a viewer shows it): a count made without the code under test.
// Any thread; each decoder object on one thread at a time.

#include <clocale>
#include <cstddef>
#include <cwchar>
#include <clocale>
#include <string>

namespace testsupport {

class Utf8ReferenceDecoder {
public:
    Utf8ReferenceDecoder() : locale_(newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr)) {}
    ~Utf8ReferenceDecoder()
    {
        if (locale_) freelocale(locale_);
    }
    Utf8ReferenceDecoder(const Utf8ReferenceDecoder&) = delete;
    Utf8ReferenceDecoder& operator=(const Utf8ReferenceDecoder&) = delete;
    bool available() const { return locale_ != nullptr; }

    std::size_t characters(const char* text, std::size_t length) const
    {
        const locale_t previous = uselocale(locale_);
        std::size_t n = 0;
        std::mbstate_t state{};
        for (std::size_t i = 0; i < length; ++n) {
            wchar_t c;
            // With a state of its own (and the thread's own locale) mbrtowc shares nothing.
            // NOLINTNEXTLINE(concurrency-mt-unsafe)
            const std::size_t used = std::mbrtowc(&c, text + i, length - i, &state);
            if (used == static_cast<std::size_t>(-1) || used == static_cast<std::size_t>(-2)) {
                state = {};
                ++i;
            } else {
                i += used == 0 ? 1 : used;
            }
        }
        uselocale(previous);
        return n;
    }
    std::size_t characters(const std::string& text) const { return characters(text.data(), text.size()); }

private:
    locale_t locale_;
};

} // namespace testsupport
