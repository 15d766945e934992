/*
 * Assembles the window in base order: CommandFrame first, so that the frame is built before the
 * menu bar and then the title receive it through this.
 */
#include "MenuFrame.hpp"

// Owner precedes parent here but follows it in the next constructor; both are IWindow pointers, so
// swapped arguments compile.
MenuFrame::MenuFrame(IWindow* owner, const IResourceId& id, IWindow* parent, const IFrameWindow::Style& style,
                     const IRectangle& rectangle)
    : CommandFrame(parent, id, owner, style, rectangle), MenuBarHolder(id, this), TitleHolder(this, id)
{
}

MenuFrame::MenuFrame(const IResourceId& id, IWindow* parent, IWindow* owner)
    : CommandFrame(id, parent, owner), MenuBarHolder(id, this), TitleHolder(this, id)
{
}

MenuFrame::MenuFrame(unsigned long id)
    : CommandFrame(id), MenuBarHolder(IResourceId(id), this), TitleHolder(this, IResourceId(id))
{
}

MenuFrame::MenuFrame(const char* title, const IResourceId& id)
    : CommandFrame(title, id), MenuBarHolder(id, this), TitleHolder(this, title)
{
}

MenuFrame::~MenuFrame() = default;
