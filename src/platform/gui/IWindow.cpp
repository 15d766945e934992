/*
 * Ties window objects to Qt widgets: it creates the link, turns mouse input into events, passes
 * events through the handlers and takes the link apart again. A window is registered under its
 * address and a serial number while it lives, and delayed work checks both before it touches the
 * object. A control is set up in two steps: the IWindow constructor registers it, then wrapControl
 * or adoptNewControl fills in its data and attaches the widget. Widgets are used on the GUI
 * thread, to which the public methods hand their work.
 */
#include "IWindow.hpp"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <string>

#include "GuiThread.hpp"
#include "IException.hpp"
#include "IFont.hpp"
#include "IHandler.hpp"
#include "Minimised.hpp"
#include "QtAccess.hpp"
#include "WindowData.hpp"

namespace {

std::mutex aliveMutex;
// Guarded by aliveMutex. The serial tells a window from a later one at the same address: an event
// posted for serial 5 is dropped when the address now belongs to serial 9.
std::map<const IWindow*, std::uint64_t> aliveWindows;
std::atomic<std::uint64_t> nextSerial{1};

struct WidgetOwner {
    IWindow* window;
    std::uint64_t serial;
};
QHash<const QWidget*, WidgetOwner> windowOfWidget; // GUI thread only
// The number of dispatch calls now on the stack. While it is above 0, releaseWidget puts off
// deleting a widget.
int dispatchDepth = 0;                             // GUI thread only

// Turns a widget's mouse button events into the window's mouse events.
class MouseBridge : public QObject {
public:
    MouseBridge(IWindow* window, std::uint64_t serial) : window_(window), serial_(serial) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        IMouseClickEvent::MouseAction action;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            action = IMouseClickEvent::down;
            break;
        case QEvent::MouseButtonRelease:
            action = IMouseClickEvent::up;
            break;
        case QEvent::MouseButtonDblClick:
            action = IMouseClickEvent::doubleClick;
            break;
        default:
            return false;
        }
        auto* mouse = static_cast<QMouseEvent*>(event);
        IMouseClickEvent::MouseNumber button;
        switch (mouse->button()) {
        case Qt::LeftButton:
            button = IMouseClickEvent::button1;
            break;
        case Qt::RightButton:
            button = IMouseClickEvent::button2;
            break;
        case Qt::MiddleButton:
            button = IMouseClickEvent::button3;
            break;
        default:
            return false;
        }
        // The window may have gone before its widget, so it is checked before its data is read.
        // Without handlers the event is left to Qt.
        if (!IWindowData::isAlive(window_, serial_) || IWindowData::of(*window_).handlers.empty())
            return false;
        auto* source = static_cast<QWidget*>(watched);
        QWidget* target = IWindowData::of(*window_).widget;
        // The position goes by way of the top-level window, because mapTo accepts only the source
        // itself or one of its ancestors as its target.
        QPoint at = target ? source->mapTo(target->window(), mouse->position().toPoint()) : QPoint();
        if (target && target->window() != target) at = target->mapFrom(target->window(), at);
        // Qt counts y downwards from the top, the event upwards from the bottom: in a widget 100
        // high, y 0 becomes 99 and y 99 becomes 0.
        int height = target ? target->height() : 0;
        IEventParameter1 position(static_cast<unsigned short>(at.x()),
                                  static_cast<unsigned short>(height - 1 - at.y()));
        bool handled = false;
        auto deliver = [&](IMouseClickEvent::MouseAction what) {
            IMouseClickEvent clickEvent(
                IEvent(window_, IMouseClickEvent::eventIdFor(button, what), position, 0));
            // The dispatch stands before the "or" on purpose: the other way round, a handled
            // button-up would keep the click from being delivered at all.
            gui::guarded(source, [&] { handled = IWindowData::dispatch(*window_, clickEvent) || handled; });
        };
        // A handler may destroy the window during this call, which is why the click below checks
        // again that it is alive.
        deliver(action);
        // A press and release over the same window is also a click.
        if (action == IMouseClickEvent::up && IWindowData::isAlive(window_, serial_) &&
            source->rect().contains(mouse->position().toPoint()))
            deliver(IMouseClickEvent::click);
        return handled;
    }

private:
    IWindow* window_;
    std::uint64_t serial_;
};

// The desktop and the object window: windows without a window of their own.
class SpecialWindow : public IWindow {
public:
    // The mark makes requireWidget refuse the window and qtParentFor treat it as no parent at all.
    explicit SpecialWindow(IWindowData::Special special) { IWindowData::of(*this).special = special; }
};

} // namespace

// ---- IWindowData -----------------------------------------------------------------

void IWindowData::setWidget(QWidget* newWidget, bool owns, const std::vector<QWidget*>& mouseSources)
{
    widget = newWidget;
    ownsWidget = owns;
    // The first window attached to a widget keeps the entry and is the one windowFor finds. A
    // second wrapper of the same widget still gets mouse events through its own bridge.
    if (!windowOfWidget.contains(newWidget)) windowOfWidget.insert(newWidget, WidgetOwner{self, serial});
    auto* mouse = new MouseBridge(self, serial);
    bridge = mouse;
    newWidget->installEventFilter(mouse);
    for (QWidget* source : mouseSources)
        source->installEventFilter(mouse);
    // The bridge has no Qt parent, so it must go with the widget when Qt destroys that first. With
    // the bridge as context, the connection ends by itself if releaseWidget deletes the bridge
    // earlier.
    QObject::connect(newWidget, &QObject::destroyed, mouse, [mouse] { mouse->deleteLater(); });
}

void IWindowData::releaseWidget()
{
    QWidget* old = widget;
    widget = nullptr;
    // Deleting the bridge also removes its event filters, so hiding and deleting the widget below
    // sends this window nothing more.
    if (bridge) delete bridge.data();
    if (!old) return;
    auto it = windowOfWidget.find(old);
    // The entry may belong to another window that was attached to the widget first; that one must
    // stay.
    if (it != windowOfWidget.end() && it.value().window == self) windowOfWidget.erase(it);
    // A wrapped widget belongs to its dialog and lives on.
    if (!ownsWidget) return;
    old->hide();
    // During a dispatch the widget's own event code may still be on the stack and would return
    // into a deleted object; deleteLater waits for the event loop.
    if (dispatchDepth > 0)
        old->deleteLater();
    else
        delete old;
}

QWidget* IWindowData::requireWidget() const
{
    if (!widget) {
        const char* text = special == Special::none
                               ? "The window no longer exists"
                               : "The desktop and the object window have no window of their own";
        throwAt(IInvalidRequest(text), IEXCEPTION_LOCATION());
    }
    return widget;
}

// Offers the event to the handlers from the back of the list to the front, then to
// defaultProcessing. The result is true when one of them handled it, and also when the window was
// destroyed on the way, so that callers do nothing more with it.
bool IWindowData::dispatch(IWindow& window, IEvent& event)
{
    IWindowData& data = of(window);
    // Serial and handler list are copied because a handler may attach or detach handlers or
    // destroy the window, and data with it, while the loop runs.
    const std::uint64_t serial = data.serial;
    const std::vector<IHandler*> handlers = data.handlers;
    ++dispatchDepth;
    // Counts down on every way out, an exception from a handler included.
    struct Depth {
        ~Depth() { --dispatchDepth; }
    } depth;
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
        if (!isAlive(&window, serial)) return true;
        const std::vector<IHandler*>& current = of(window).handlers;
        if (std::find(current.begin(), current.end(), *it) == current.end()) continue; // detached meanwhile
        if ((*it)->dispatchHandlerEvent(event)) return true;
    }
    if (!isAlive(&window, serial)) return true;
    return window.defaultProcessing(event);
}

IWindow* IWindowData::windowFor(const QWidget* widget)
{
    auto it = windowOfWidget.find(widget);
    // A window destroyed on a worker after the loop ended leaves its entry to the GUI thread.
    if (it == windowOfWidget.end() || !isAlive(it.value().window, it.value().serial)) return nullptr;
    return it.value().window;
}

// Walks up from the widget itself to the nearest one that belongs to a frame window. The walk ends
// at the first top-level widget, so a separate window is not taken for part of the frame that is
// its Qt parent.
IFrameWindow* IWindowData::frameContaining(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        IWindow* window = windowFor(w);
        if (window && of(*window).frame) return static_cast<IFrameWindow*>(window);
        if (w->isWindow()) break;
    }
    return nullptr;
}

// Compares address and serial without reading the window, so the pointer may be one to a destroyed
// object.
bool IWindowData::isAlive(const IWindow* window, std::uint64_t serial)
{
    std::lock_guard<std::mutex> guard(aliveMutex);
    auto it = aliveWindows.find(window);
    return it != aliveWindows.end() && it->second == serial;
}

QWidget* qtParentFor(IWindow* parent, IWindow* owner, bool* isTopLevel)
{
    bool parentIsWidget = parent && IWindowData::of(*parent).special == IWindowData::Special::none;
    *isTopLevel = !parentIsWidget;
    // A parent whose widget is gone raises an exception, whereas an owner without a widget is
    // passed over below and the new window gets no Qt parent.
    if (parentIsWidget) return IWindowData::of(*parent).requireWidget();
    if (owner && IWindowData::of(*owner).special == IWindowData::Special::none &&
        IWindowData::of(*owner).widget)
        return IWindowData::of(*owner).widget->window();
    return nullptr;
}

// A control yields the frame around it, or its top-level window when no frame is found. Null, the
// desktop, the object window and a window without a widget have no title.
QWidget* titleWidgetOf(IWindow* window)
{
    if (!window || IWindowData::of(*window).special != IWindowData::Special::none) return nullptr;
    QWidget* widget = IWindowData::of(*window).widget;
    if (!widget) return nullptr;
    if (IFrameWindow* frame = IWindowData::frameContaining(widget)) return IWindowData::of(*frame).widget;
    return widget->window();
}

// ---- IWindow ---------------------------------------------------------------------

IWindow::IWindow() : data_(std::make_unique<IWindowData>())
{
    data_->self = this;
    data_->serial = nextSerial++;
    std::lock_guard<std::mutex> guard(aliveMutex);
    aliveWindows[this] = data_->serial;
}

IWindow::~IWindow()
{
    {
        std::lock_guard<std::mutex> guard(aliveMutex);
        // Taken off the register first, so that posted events and mouse input already find the
        // window gone while it is being taken apart.
        aliveWindows.erase(this);
    }
    IWindowData* data = data_.get();
    auto detachHandlers = [data] {
        for (IHandler* handler : data->handlers) {
            // The link is kept on both sides; a handler that outlives the window must not keep a
            // pointer to it.
            auto& windows = handler->windows_;
            windows.erase(std::remove(windows.begin(), windows.end(), data->self), windows.end());
        }
        data->handlers.clear();
    };
    bool done = false;
    if (gui::isGuiThread() || gui::acceptsWorkerWindowCalls()) {
        try {
            gui::invokeBlocking([&] {
                detachHandlers();
                data->releaseWidget();
            });
            // Reached only if the call ran to its end; when it throws, the branch below does the
            // work, since a destructor must not let the exception out.
            done = true;
        } catch (...) {
        }
    }
    if (!done) {
        // The GUI thread serves no more calls: forget the handlers here and leave the
        // window to the GUI thread, should it ever run events again.
        detachHandlers();
        // The posted call runs after this object's data is freed, so it captures copies. The
        // QPointers turn null if Qt deletes the widget or the bridge before then.
        QPointer<QWidget> widget = data->widget;
        QPointer<QObject> bridge = data->bridge;
        bool owns = data->ownsWidget;
        gui::post([widget, bridge, owns] {
            if (bridge) delete bridge.data();
            auto it = windowOfWidget.find(widget.data());
            if (it != windowOfWidget.end()) windowOfWidget.erase(it);
            if (owns && widget) {
                widget->hide();
                widget->deleteLater();
            }
        });
    }
}

unsigned long IWindow::id() const
{
    return data_->id;
}
IWindow* IWindow::parent() const
{
    return data_->parent;
}
IWindow* IWindow::owner() const
{
    return data_->owner;
}

bool IWindow::isValid() const
{
    // False once the widget is gone, even though the window object still exists, for instance
    // after Qt deleted a wrapped control with its dialog.
    return gui::onGuiThread([&] { return !data_->widget.isNull(); });
}

bool IWindow::isFrameWindow() const
{
    return data_->frame != nullptr;
}

IWindow& IWindow::show(bool showWindow)
{
    gui::onGuiThread([&] {
        QWidget* widget = data_->requireWidget();
        // A window that is shown is seen: one that was minimised comes back, on top.
        const bool restored = showWindow && gui::restoreFromMinimised(widget);
        widget->setVisible(showWindow);
        if (restored) widget->raise();
    });
    return *this;
}

IWindow& IWindow::hide()
{
    return show(false);
}

bool IWindow::isVisible() const
{
    // The queries answer false for a window without a widget, where the calls that change
    // something raise an exception through requireWidget.
    return gui::onGuiThread([&] { return data_->widget && data_->widget->isVisible(); });
}

IWindow& IWindow::setFocus()
{
    gui::onGuiThread([&] {
        QWidget* widget = data_->requireWidget();
        if (widget->isWindow()) {
            // A window that takes the keyboard comes back from minimised and to the top:
            // typing must never go into a window that is not seen.
            gui::restoreFromMinimised(widget);
            if (widget->isVisible()) widget->raise();
            widget->activateWindow();
        }
        // For a control this is the only step: its top-level window is neither raised nor
        // activated.
        widget->setFocus(Qt::OtherFocusReason);
    });
    return *this;
}

bool IWindow::hasFocus() const
{
    return gui::onGuiThread([&] { return data_->widget && data_->widget->hasFocus(); });
}

IWindow& IWindow::enable(bool enableWindow)
{
    gui::onGuiThread([&] { data_->requireWidget()->setEnabled(enableWindow); });
    return *this;
}

IWindow& IWindow::disable()
{
    return enable(false);
}

bool IWindow::isEnabled() const
{
    return gui::onGuiThread([&] { return data_->widget && data_->widget->isEnabled(); });
}

IWindow& IWindow::setFont(const IFont& font)
{
    gui::onGuiThread([&] { qt::applyFont(data_->requireWidget(), font); });
    return *this;
}

IRectangle IWindow::rect() const
{
    return gui::onGuiThread([&] {
        if (data_->special == IWindowData::Special::desktop) {
            // The desktop has no widget; it answers with the size of the primary screen, its
            // origin set to 0, 0 wherever Qt places that screen.
            QScreen* screen = QGuiApplication::primaryScreen();
            QSize size = screen ? screen->geometry().size() : QSize();
            return IRectangle(0, 0, size.width(), size.height());
        }
        return qt::toRectangle(data_->requireWidget());
    });
}

IWindow& IWindow::moveSizeTo(const IRectangle& rectangle)
{
    gui::onGuiThread([&] {
        QWidget* widget = data_->requireWidget();
        qt::place(widget, rectangle);
    });
    return *this;
}

ISize IWindow::size() const
{
    // Goes through rect() so that the desktop has a size too.
    return rect().size();
}

const IWindow& IWindow::postEvent(unsigned long eventId, const IEventParameter1& parameter1,
                                  const IEventParameter2& parameter2) const
{
    // The event may run long after this call returns, so the lambda takes pointer, serial and
    // parameters by value and not this object's data.
    IWindow* self = data_->self;
    std::uint64_t serial = data_->serial;
    gui::post([self, serial, eventId, parameter1, parameter2] {
        // Must come before anything that reads the window, which may have been destroyed since the
        // event was posted.
        if (!IWindowData::isAlive(self, serial)) return;
        IEvent event(self, eventId, parameter1, parameter2);
        gui::guarded(IWindowData::of(*self).widget, [&] { IWindowData::dispatch(*self, event); });
    });
    return *this;
}

IEventResult IWindow::sendEvent(unsigned long eventId, const IEventParameter1& parameter1,
                                const IEventParameter2& parameter2) const
{
    // Waits until the handlers are done, unlike postEvent. The answer is the result they left in
    // the event; whether one of them handled it is not reported.
    return gui::onGuiThread([&] {
        IEvent event(data_->self, eventId, parameter1, parameter2);
        IWindowData::dispatch(*data_->self, event);
        return event.result();
    });
}

IWindow* IWindow::desktopWindow()
{
    // Never destroyed: windows may name it as parent or owner until the process ends.
    static SpecialWindow* desktop = new SpecialWindow(IWindowData::Special::desktop);
    return desktop;
}

IWindow* IWindow::objectWindow()
{
    // Kept for the life of the process, like the desktop window.
    static SpecialWindow* object = new SpecialWindow(IWindowData::Special::object);
    return object;
}

// A false result tells dispatch's caller that nobody handled the event; the mouse bridge then lets
// the widget have it.
bool IWindow::defaultProcessing(IEvent&)
{
    return false;
}

// Searches the whole tree below the parent, not just its direct children, and takes the first
// match. The isValid test matters for id 0: a widget without the property would convert to 0 and
// match.
QWidget* findControl(IWindow* parent, unsigned long id)
{
    QWidget* container = IWindowData::of(*parent).requireWidget();
    const auto children = container->findChildren<QWidget*>();
    for (QWidget* child : children)
        if (child->property("windowId").isValid() && child->property("windowId").toULongLong() == id)
            return child;
    std::string text = "The window has no control " + std::to_string(id);
    throwAt(IAccessError(text.c_str()), IEXCEPTION_LOCATION());
}

void wrapControl(IWindow* control, unsigned long id, IWindow* parent,
                 const std::vector<QWidget*>& extraMouseSources)
{
    IWindowData& data = IWindowData::of(*control);
    data.id = id;
    data.parent = parent;
    data.owner = parent;
    QWidget* widget = findControl(parent, id);
    // False leaves the widget in the hands of the parent; releasing the control only detaches from
    // it.
    data.setWidget(widget, false, extraMouseSources);
}

void adoptNewControl(IWindow* control, QWidget* widget, unsigned long id, IWindow* parent, IWindow* owner,
                     const IRectangle& rectangle, const std::vector<QWidget*>& extraMouseSources)
{
    IWindowData& data = IWindowData::of(*control);
    data.id = id;
    data.parent = parent;
    data.owner = owner;
    // This property is what findControl compares, so a new control can later be found by id in its
    // parent.
    widget->setProperty("windowId", static_cast<qulonglong>(id));
    // With an empty rectangle the widget keeps the place and size Qt gives it.
    if (!rectangle.isEmpty()) qt::place(widget, rectangle);
    // True makes the window object the owner: its destructor hides and deletes the widget.
    data.setWidget(widget, true, extraMouseSources);
}
