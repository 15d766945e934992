/*
 * Hands each command event to its virtual method as an ICommandEvent copy.
 */
#include "ICommandHandler.hpp"

bool ICommandHandler::dispatchHandlerEvent(IEvent& event)
{
    if (event.eventId() == WM_COMMAND) {
        ICommandEvent commandEvent(event);
        if (!command(commandEvent)) return false;
        // The handler sets its result on the copy, so it must be carried back; an unhandled event
        // keeps the result it had.
        event.setResult(commandEvent.result());
        return true;
    }
    if (event.eventId() == WM_SYSCOMMAND) {
        ICommandEvent commandEvent(event);
        if (!systemCommand(commandEvent)) return false;
        event.setResult(commandEvent.result());
        return true;
    }
    return false;
}

bool ICommandHandler::command(ICommandEvent&)
{
    return false;
}
bool ICommandHandler::systemCommand(ICommandEvent&)
{
    return false;
}
