#pragma once
// Internal: what an IWindow holds on the Qt side, and the dispatch of events through
// a window's handlers. Everything here is used on the GUI thread only, except the
// registry of live windows (isAlive), which any thread may ask.

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

#include "IFrameWindow.hpp"
#include "IResourceData.hpp"
#include "IWindow.hpp"

class QObject;
namespace gui {
class ModalSession;
}

// The frame part of a window's data.
struct FrameState {
    IFrameWindow::Style style;
    bool fromTemplate = false;
    bool childOfFrame = false; // lies inside its parent frame
    bool primary = false;      // counts for the end of the message loop
    bool destroying = false;
    unsigned long result = 0;
    const IAcceleratorTableTemplate* accelerators = nullptr;
    IWindow* client = nullptr;
    std::shared_ptr<gui::ModalSession> modal;
};

struct IWindowData {
    enum class Special { none, desktop, object };

    IWindow* self = nullptr;
    QPointer<QWidget> widget;
    bool ownsWidget = false;
    unsigned long id = 0;
    IWindow* parent = nullptr;
    IWindow* owner = nullptr;
    Special special = Special::none;
    std::uint64_t serial = 0;
    std::vector<IHandler*> handlers; // in the order attached
    QPointer<QObject> bridge;        // the event filter that turns mouse events into IEvents
    std::unique_ptr<FrameState> frame;

    static IWindowData& of(const IWindow& window) { return *window.data_; }

    // Makes widget this window's window (owned: deleted with it). Mouse events of
    // widget and of the extra sources (a scroll area's viewport) reach the handlers.
    void setWidget(QWidget* newWidget, bool owns, const std::vector<QWidget*>& mouseSources = {});
    // Forgets the widget (and deletes it when owned). Safe inside the widget's own events.
    void releaseWidget();

    // The widget; IInvalidRequest when the window no longer exists.
    QWidget* requireWidget() const;

    // The handlers, the one attached last first, then default processing.
    static bool dispatch(IWindow& window, IEvent& event);

    // The IWindow whose window widget is, or null.
    static IWindow* windowFor(const QWidget* widget);
    // The frame (an IFrameWindow) that widget is or lies in, within its top-level window.
    static IFrameWindow* frameContaining(const QWidget* widget);
    // [thread-safe]
    static bool isAlive(const IWindow* window, std::uint64_t serial);
};

// The Qt parent for a new window with this parent and owner: a top-level window's
// Qt parent is its owner's window (so it stays over it and goes with it).
QWidget* qtParentFor(IWindow* parent, IWindow* owner, bool* isTopLevel);
// The window whose title bar names window (itself or its frame), or null.
QWidget* titleWidgetOf(IWindow* window);

// The control with that window id inside parent's window; IAccessError when there is none.
QWidget* findControl(IWindow* parent, unsigned long id);
// Makes control a wrapper of the control with that id inside parent (parent stays its owner).
void wrapControl(IWindow* control, unsigned long id, IWindow* parent,
                 const std::vector<QWidget*>& extraMouseSources = {});
// Makes control a new window (owned) inside parent, placed at rectangle (parent's coordinates).
void adoptNewControl(IWindow* control, QWidget* widget, unsigned long id, IWindow* parent, IWindow* owner,
                     const IRectangle& rectangle, const std::vector<QWidget*>& extraMouseSources = {});
