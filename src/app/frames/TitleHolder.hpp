#pragma once
// Holds a frame's title-bar text: a string resource or a given text, with no view
// text and view number 0. Threads: as ITitle.

#include "ITitle.hpp"

class TitleHolder {
public:
    TitleHolder(IWindow* frame, const IResourceId& textId);
    TitleHolder(IWindow* frame, const char* text);
    ~TitleHolder();

    ITitle& titleBar() { return title_; }
    const ITitle& titleBar() const { return title_; }

private:
    ITitle title_;
};
