/*
 * Sorts a frame's events by id into three overridable methods, each given the event wrapped in its
 * matching class.
 */
#include "IFrameHandler.hpp"

bool IFrameHandler::dispatchHandlerEvent(IEvent& event)
{
    bool handled = false;
    IEventResult result;
    switch (event.eventId()) {
    case WM_COMMAND: {
        ICommandEvent commandEvent(event);
        handled = command(commandEvent);
        result = commandEvent.result();
        break;
    }
    case WM_SYSCOMMAND: {
        ICommandEvent commandEvent(event);
        handled = systemCommand(commandEvent);
        result = commandEvent.result();
        break;
    }
    case WM_CLOSE: {
        IFrameEvent frameEvent(event);
        handled = closed(frameEvent);
        result = frameEvent.result();
        break;
    }
    default:
        return false;
    }
    // The result was set on the wrapper, so it is copied to the event itself, and only when
    // handled; otherwise the event's own result stays as it was.
    if (handled) event.setResult(result);
    return handled;
}

bool IFrameHandler::command(ICommandEvent&)
{
    return false;
}
bool IFrameHandler::systemCommand(ICommandEvent&)
{
    return false;
}
bool IFrameHandler::closed(IFrameEvent&)
{
    return false;
}
