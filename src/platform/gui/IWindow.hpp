#pragma once
// The base of every window: frames and controls. An IWindow holds the window it
// created (or wraps one that a dialog template created, without owning it) and the
// handlers attached to it, in order. The window's events go to the handler attached
// last first; after the last handler the window's default processing runs.
//
// Threads: any thread may call the public operations. A call from a thread other
// than the GUI thread runs on the GUI thread while the caller waits; after the
// message loop has ended such a call throws IInvalidRequest (IApplication.hpp).
// Operations on a window whose window no longer exists (it was closed and destroyed)
// throw IInvalidRequest, except the queries isValid, isVisible and id.

#include <memory>

#include "IEvent.hpp"
#include "IGeometry.hpp"
#include "IString.hpp"

class IFont;
class IHandler;
struct IWindowData;

class IWindow {
public:
    IWindow(const IWindow&) = delete;
    IWindow& operator=(const IWindow&) = delete;
    virtual ~IWindow();

    unsigned long id() const;
    IWindow* parent() const; // null for the desktop
    IWindow* owner() const;  // null when it has none
    bool isValid() const;    // its window exists
    bool isFrameWindow() const;

    // A top-level window that is shown while minimised comes back, on top.
    virtual IWindow& show(bool showWindow = true);
    IWindow& hide();
    // Shown, with every window it lies in (a minimised window counts as shown).
    bool isVisible() const;
    // A top-level window that takes the focus comes back from minimised, on top.
    virtual IWindow& setFocus();
    bool hasFocus() const;
    IWindow& enable(bool enableWindow = true);
    IWindow& disable();
    bool isEnabled() const;

    virtual IWindow& setFont(const IFont& font);

    // Position and size in the parent's coordinates (origin lower left).
    IRectangle rect() const;
    IWindow& moveSizeTo(const IRectangle& rectangle);
    ISize size() const;

    // [thread-safe] Queues the event for the window's handlers and default processing
    // and returns at once.
    const IWindow& postEvent(unsigned long eventId, const IEventParameter1& parameter1 = 0,
                             const IEventParameter2& parameter2 = 0) const;
    // Dispatches the event now (on the GUI thread) and returns its result.
    IEventResult sendEvent(unsigned long eventId, const IEventParameter1& parameter1 = 0,
                           const IEventParameter2& parameter2 = 0) const;

    // The desktop (the parent of top-level windows) and the object window (the owner
    // of windows that are never shown); neither has a window of its own.
    static IWindow* desktopWindow();
    static IWindow* objectWindow();

protected:
    IWindow();
    // Runs after the last handler answered false; the base does nothing and answers
    // false. Frames close on WM_CLOSE and SC_CLOSE, edit controls take MLM_SETREADONLY.
    virtual bool defaultProcessing(IEvent& event);

private:
    friend class IHandler;
    friend struct IWindowData;
    std::unique_ptr<IWindowData> data_;
};
