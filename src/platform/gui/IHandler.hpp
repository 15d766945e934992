#pragma once
// The base of event handlers. A handler is attached to windows with handleEventsFor;
// each window keeps its handlers in order and offers an event to the handler attached
// last first, then to the earlier ones, and the window's default processing comes
// after the last. A handler that answers true ends the walk.
// Attaching and detaching may be called from any thread (they run on the GUI thread);
// dispatchHandlerEvent runs on the GUI thread. A handler that is destroyed while still
// attached detaches itself from every window.

#include <vector>

#include "IEvent.hpp"

class IWindow;

class IHandler {
public:
    IHandler();
    IHandler(const IHandler&) = delete;
    IHandler& operator=(const IHandler&) = delete;
    virtual ~IHandler();

    virtual IHandler& handleEventsFor(IWindow* window);
    virtual IHandler& stopHandlingEventsFor(IWindow* window);

    // Offered every event of the windows the handler is attached to; true: handled.
    virtual bool dispatchHandlerEvent(IEvent& event) = 0;

private:
    friend class IWindow;
    std::vector<IWindow*> windows_; // GUI thread only
};
