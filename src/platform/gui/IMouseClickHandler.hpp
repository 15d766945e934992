#pragma once
// Handler for mouse button events over a window (down, up, click, double click):
// they reach mouseClicked, whose default answers false so the window still
// processes the click itself. GUI thread.

#include "IHandler.hpp"

class IMouseClickHandler : public IHandler {
public:
    bool dispatchHandlerEvent(IEvent& event) override;

protected:
    virtual bool mouseClicked(IMouseClickEvent& event);
};
