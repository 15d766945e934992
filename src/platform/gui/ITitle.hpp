#pragma once
// A frame's title-bar text, made of an object text, an optional view text and an
// optional view number: "object - view: number". Threads: as IWindow.

#include "IResourceId.hpp"
#include "IString.hpp"

class IWindow;

class ITitle {
public:
    // Texts from the string table; string id 0 means no text.
    ITitle(IWindow* frame, const IResourceId& objectText, const IResourceId& viewText = IResourceId(0),
           unsigned long viewNumber = 0);
    ITitle(IWindow* frame, const char* objectText, const char* viewText = nullptr,
           unsigned long viewNumber = 0);
    ITitle(const ITitle&) = delete;
    ITitle& operator=(const ITitle&) = delete;
    ~ITitle();

    // Replaces the whole title-bar text.
    ITitle& setText(const char* text);
    ITitle& setText(const IResourceId& text);
    IString text() const;

    ITitle& setObjectText(const char* objectText);
    ITitle& setViewText(const char* viewText);
    ITitle& setTitleText(const char* objectText, const char* viewText = nullptr,
                         unsigned long viewNumber = 0);
    IString objectText() const { return objectText_; }
    IString viewText() const { return viewText_; }
    unsigned long viewNumber() const { return viewNumber_; }

private:
    void apply();
    IWindow* frame_;
    IString objectText_;
    IString viewText_;
    unsigned long viewNumber_;
};
