/*
 * Attaches the frame to itself as command handler in each constructor body, when both bases exist,
 * and detaches it on destruction.
 */
#include "CommandFrame.hpp"

CommandFrame::CommandFrame(const IResourceId& id, IWindow* parent, IWindow* owner)
    : IFrameWindow(id, parent, owner, IFrameWindow::tryDialogResource)
{
    handleEventsFor(this);
}

CommandFrame::CommandFrame(IWindow* parent, const IResourceId& id, IWindow* owner,
                           const IFrameWindow::Style& style, const IRectangle& rectangle)
    : IFrameWindow(id, parent, owner, rectangle, style)
{
    handleEventsFor(this);
}

CommandFrame::CommandFrame(unsigned long id) : IFrameWindow(id, IFrameWindow::tryDialogResource)
{
    handleEventsFor(this);
}

CommandFrame::CommandFrame(const char* title, const IResourceId& id) : IFrameWindow(title, id, defaultStyle())
{
    handleEventsFor(this);
}

CommandFrame::~CommandFrame()
{
    // Must happen here: the handler base is destroyed before the frame base, so a later detach
    // would name a handler that is already gone.
    stopHandlingEventsFor(this);
}
