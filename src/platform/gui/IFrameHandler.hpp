#pragma once
// Handler for a frame window's own events: WM_COMMAND goes to command, WM_SYSCOMMAND
// to systemCommand, WM_CLOSE to closed. The defaults answer false, which passes a
// command on to the frame's other handlers and its client window. Every other event,
// WM_DESTROY among them, is answered false. GUI thread.

#include "IHandler.hpp"

class IFrameHandler : public IHandler {
public:
    bool dispatchHandlerEvent(IEvent& event) override;

protected:
    virtual bool command(ICommandEvent& event);
    virtual bool systemCommand(ICommandEvent& event);
    virtual bool closed(IFrameEvent& event);
};
