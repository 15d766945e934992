#include "IMouseClickHandler.hpp"

bool IMouseClickHandler::dispatchHandlerEvent(IEvent& event)
{
    if (!IMouseClickEvent::isMouseClickEvent(event.eventId())) return false;
    IMouseClickEvent clickEvent(event);
    if (!mouseClicked(clickEvent)) return false;
    event.setResult(clickEvent.result());
    return true;
}

bool IMouseClickHandler::mouseClicked(IMouseClickEvent&)
{
    return false;
}
