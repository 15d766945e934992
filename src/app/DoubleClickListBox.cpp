/*
 * Registers itself as its own mouse click handler and posts OK to its owner on a double click.
 */
#include "DoubleClickListBox.hpp"

DoubleClickListBox::DoubleClickListBox(unsigned long id, IWindow* parent) : IListBox(id, parent)
{
    handleEventsFor(this);
}

DoubleClickListBox::~DoubleClickListBox()
{
    // The handler is part of this object, so it is detached before its base classes are destroyed.
    stopHandlingEventsFor(this);
}

bool DoubleClickListBox::mouseClicked(IMouseClickEvent& event)
{
    const bool handled = IMouseClickHandler::mouseClicked(event);
    if (event.mouseAction() == IMouseClickEvent::doubleClick && owner())
        owner()->postEvent(WM_COMMAND, IEventParameter1(DID_OK), IEventParameter2(CMDSRC_OTHER, 1));
    return handled;
}
