#pragma once
// Internal: menu and button texts. "~" marks the mnemonic, which Qt marks with "&"
// (so a real "&" is doubled); the text after "\t" stays, Qt shows it as the key text.

#include <QString>

namespace menuText {

inline QString toQtMnemonic(const char* text)
{
    QString source = QString::fromUtf8(text ? text : "");
    QString result;
    result.reserve(source.size() + 2);
    for (QChar c : source) {
        if (c == QLatin1Char('~'))
            result += QLatin1Char('&');
        else if (c == QLatin1Char('&'))
            result += QStringLiteral("&&");
        else
            result += c;
    }
    return result;
}

} // namespace menuText
