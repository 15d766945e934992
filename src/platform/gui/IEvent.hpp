#pragma once
// Events as a window's handlers see them. An event names the window it is for, an
// event id (IWindowConstants.hpp) and two 32-bit parameters; a handler may set its
// result. Events are built and dispatched on the GUI thread only.

#include "IGeometry.hpp"
#include "IWindowConstants.hpp"

class IWindow;

// One 32-bit event parameter or result, also readable as two 16-bit halves.
class IEventData {
public:
    constexpr IEventData(unsigned long value = 0) : value_(static_cast<unsigned int>(value)) {}
    constexpr IEventData(unsigned short low, unsigned short high)
        : value_(static_cast<unsigned int>(low) | (static_cast<unsigned int>(high) << 16))
    {
    }
    constexpr unsigned long asUnsignedLong() const { return value_; }
    constexpr unsigned short lowNumber() const { return static_cast<unsigned short>(value_ & 0xFFFF); }
    constexpr unsigned short highNumber() const { return static_cast<unsigned short>(value_ >> 16); }
    friend constexpr bool operator==(const IEventData& a, const IEventData& b)
    {
        return a.value_ == b.value_;
    }

private:
    unsigned int value_;
};
using IEventParameter1 = IEventData;
using IEventParameter2 = IEventData;
using IEventResult = IEventData;

class IEvent {
public:
    IEvent(IWindow* window, unsigned long eventId, const IEventParameter1& parameter1 = 0,
           const IEventParameter2& parameter2 = 0);
    IEvent(const IEvent&) = default;
    virtual ~IEvent();

    // The window the event is for (the one whose handlers see it).
    IWindow* window() const { return window_; }
    unsigned long eventId() const { return eventId_; }
    IEventParameter1 parameter1() const { return parameter1_; }
    IEventParameter2 parameter2() const { return parameter2_; }
    IEventResult result() const { return result_; }
    IEvent& setResult(const IEventResult& result);
    bool hasResult() const { return hasResult_; }

private:
    IWindow* window_;
    unsigned long eventId_;
    IEventParameter1 parameter1_;
    IEventParameter2 parameter2_;
    IEventResult result_;
    bool hasResult_ = false;
};

// WM_COMMAND or WM_SYSCOMMAND: the command id is the low half of parameter 1; the
// low half of parameter 2 says where it came from (CMDSRC_...), the high half is 1
// when the pointer caused it.
class ICommandEvent : public IEvent {
public:
    explicit ICommandEvent(const IEvent& event) : IEvent(event) {}
    unsigned long commandId() const { return parameter1().lowNumber(); }
    unsigned short source() const { return parameter2().lowNumber(); }
    bool isFromMouse() const { return parameter2().highNumber() != 0; }
};

// Events of frame windows (WM_CLOSE, WM_DESTROY ...).
class IFrameEvent : public IEvent {
public:
    explicit IFrameEvent(const IEvent& event) : IEvent(event) {}
};

// A mouse button went down or up, or was clicked or double-clicked, over a window.
// Parameter 1 holds the position (x low, y high, from the window's lower left).
class IMouseClickEvent : public IEvent {
public:
    enum MouseAction { click = 0, doubleClick = 1, down = 2, up = 3 };
    enum MouseNumber { button1 = 0, button2 = 1, button3 = 2 };

    explicit IMouseClickEvent(const IEvent& event) : IEvent(event) {}
    MouseAction mouseAction() const;
    MouseNumber mouseNumber() const;
    IPoint mousePosition() const
    {
        return IPoint(static_cast<short>(parameter1().lowNumber()),
                      static_cast<short>(parameter1().highNumber()));
    }

    // The event id for a button and an action; 0 for other values.
    static unsigned long eventIdFor(MouseNumber button, MouseAction action);
    static bool isMouseClickEvent(unsigned long eventId);
};
