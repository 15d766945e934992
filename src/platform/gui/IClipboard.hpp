#pragma once
// The system clipboard's text. Threads: as IWindow.

#include "IString.hpp"

class IClipboard {
public:
    static bool hasText();
    static IString text();
    static void setText(const char* text);
    static void empty();
};
