#pragma once
// Turns WM_COMMAND into a call of command and WM_SYSCOMMAND into a call of
// systemCommand. Both answer false (not handled) unless a derived class overrides them.
// GUI thread.

#include "IHandler.hpp"

class ICommandHandler : public IHandler {
public:
    bool dispatchHandlerEvent(IEvent& event) override;

protected:
    virtual bool command(ICommandEvent& event);
    virtual bool systemCommand(ICommandEvent& event);
};
