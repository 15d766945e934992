/*
 * Keeps a font as a plain description; apart from the constructor that reads one from a window,
 * nothing here touches a widget.
 */
#include "IFont.hpp"

#include "GuiThread.hpp"
#include "QtAccess.hpp"
#include "WindowData.hpp"

IFont::IFont(const char* faceName, unsigned long pointSize, bool useFixedSize, bool useVectorOnly,
             const IPresSpaceHandle&)
    : name_(faceName), pointSize_(pointSize), fixedSize_(useFixedSize), vectorOnly_(useVectorOnly)
{
}

// The zeros only hold until the assignment, which replaces the whole object with what the widget
// reports on the GUI thread.
IFont::IFont(const IWindow* window) : pointSize_(0), fixedSize_(false), vectorOnly_(false)
{
    *this = gui::onGuiThread([&] { return qt::fontOfWidget(IWindowData::of(*window).requireWidget()); });
}

IFont& IFont::setName(const char* faceName)
{
    name_ = faceName;
    return *this;
}

IFont& IFont::setPointSize(unsigned long pointSize)
{
    pointSize_ = pointSize;
    return *this;
}

IFont& IFont::setBold(bool bold)
{
    bold_ = bold;
    return *this;
}

IFont& IFont::setItalic(bool italic)
{
    italic_ = italic;
    return *this;
}

// The fixed-size and vector-only requests do not count: fonts differing only there are equal.
bool operator==(const IFont& a, const IFont& b)
{
    return a.name_ == b.name_ && a.pointSize_ == b.pointSize_ && a.bold_ == b.bold_ && a.italic_ == b.italic_;
}
