/*
 * Builds frame windows on Qt widgets, shows them modally and takes them down again. The
 * constructors go through create, which sets up the frame state and then builds the widget from a
 * dialog template or from frame resources. A close request travels as WM_CLOSE through the
 * handlers to defaultProcessing, which destroys the window or turns the request into a Cancel
 * command. The modal session that showModally stores in the frame state is ended by dismiss, or by
 * frameWidgetGone when the window goes first.
 */
#include "IFrameWindow.hpp"

#include <QApplication>
#include <QScreen>

#include <mutex>
#include <string>

#include "Accelerators.hpp"
#include "ApplicationState.hpp"
#include "DialogUnits.hpp"
#include "FrameFromTemplate.hpp"
#include "FrameWidgets.hpp"
#include "GuiThread.hpp"
#include "IException.hpp"
#include "QtAccess.hpp"
#include "WindowData.hpp"

namespace {

// Guards classWideStyle, which defaultStyle and setDefaultStyle may reach from different threads.
std::mutex defaultStyleMutex;
IFrameWindow::Style classWideStyle = IFrameWindow::classDefaultStyle;
// Counts the calls of nextShellRect, not the frames that exist, so closing a frame does not free
// its position.
int shellPositions = 0; // GUI thread

// False for null and for the desktop and object windows, so a true answer means the window may be
// asked for a widget or given the focus.
bool isRealWindow(IWindow* window)
{
    return window && window != IWindow::desktopWindow() && window != IWindow::objectWindow();
}

// CustomizeWindowHint switches off Qt's default decorations; without it a frame would also show
// buttons its style does not name.
Qt::WindowFlags topLevelFlags(const IFrameWindow::Style& style)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if (style.contains(IFrameWindow::titleBarStyle)) flags |= Qt::WindowTitleHint;
    if (style.contains(IFrameWindow::systemMenu))
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style.contains(IFrameWindow::minimizeButton)) flags |= Qt::WindowMinimizeButtonHint;
    if (style.contains(IFrameWindow::maximizeButton)) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

// Creates the window of a frame from frame resources.
void buildFromFrameResources(IFrameWindow* self, IWindowData& data, const IResourceId& id, IWindow* parent,
                             IWindow* owner, const IFrameWindow::Style& style, const IRectangle& rectangle,
                             const char* title)
{
    bool topLevel = false;
    QWidget* qtParent = qtParentFor(parent, owner, &topLevel);
    auto* widget = new gui::MainFrameWidget(qtParent, topLevel ? topLevelFlags(style) : Qt::Widget);
    widget->setFrame(self);
    data.frame->style = style;
    data.frame->childOfFrame = !topLevel;
    data.id = id.id();
    if (title) widget->setWindowTitle(qt::toQString(title));
    IRectangle place = rectangle.isEmpty() ? IFrameWindow::nextShellRect() : rectangle;
    qt::place(widget, place);
    // Has to follow the placing, because it freezes whatever size the widget has at that moment.
    if (!style.contains(IFrameWindow::sizingBorder)) widget->setFixedSize(widget->size());
    if (style.contains(IFrameWindow::accelerator)) {
        // A frame without a table of its id simply has no accelerators.
        data.frame->accelerators = id.resourceLibrary().findAcceleratorTable(id.id());
        if (data.frame->accelerators) gui::installAcceleratorFilter();
    }
    data.setWidget(widget, true);
    // The flag pairs this call with primaryFrameDestroyed in frameWidgetGone. Child frames are not
    // counted on either side.
    if (topLevel) {
        data.frame->primary = true;
        gui::primaryFrameCreated();
    }
}

void create(IFrameWindow* self, const IResourceId& id, IWindow* parent, IWindow* owner,
            IFrameWindow::FrameSource source, const IFrameWindow::Style& style, const IRectangle& rectangle,
            const char* title)
{
    gui::ensureApplication();
    IWindowData& data = IWindowData::of(*self);
    data.parent = parent ? parent : IWindow::desktopWindow();
    data.owner = owner;
    // The state must exist before either builder runs, as both the style and the accelerator table
    // are written into it.
    data.frame = std::make_unique<FrameState>();
    gui::onGuiThread([&] {
        // noDialogResource skips the search altogether. A null result then means frame resources,
        // except for dialogResource, where it is an error.
        const IDialogTemplate* dialog =
            source == IFrameWindow::noDialogResource ? nullptr : id.resourceLibrary().findDialog(id.id());
        if (!dialog && source == IFrameWindow::dialogResource) {
            std::string text =
                "The dialog template " + std::to_string(id.id()) + " is not in the resource library";
            // NOLINTNEXTLINE(bugprone-lambda-function-name): "operator()" is the report's fixed text
            throwAt(IAccessError(text.c_str()), IEXCEPTION_LOCATION());
        }
        // A template takes precedence over the caller's style, rectangle and title, which are used
        // only for frame resources.
        if (dialog)
            gui::buildFrameFromTemplate(self, data, *dialog, data.parent, owner);
        else
            buildFromFrameResources(self, data, id, data.parent, owner, style, rectangle, title);
    });
}

// Destroys the frame's window: WM_DESTROY through the handlers, then the window goes.
void destroyWindow(IFrameWindow* frame)
{
    IWindowData& data = IWindowData::of(*frame);
    // A second request finds the widget gone or the destruction under way, and ends here.
    if (!data.widget || data.frame->destroying) return;
    // Set before the dispatch: a handler of WM_DESTROY that calls close would otherwise start the
    // destruction again. The widget still exists while the handlers run.
    data.frame->destroying = true;
    IEvent destroy(frame, WM_DESTROY);
    IWindowData::dispatch(*frame, destroy);
    gui::frameWidgetGone(frame, false);
}

} // namespace

namespace gui {

void frameCloseRequested(IFrameWindow* frame)
{
    QWidget* widget = IWindowData::of(*frame).widget;
    guarded(widget, [frame] { frame->close(); });
}

// Parts a frame from its widget, either because Qt is deleting the widget (widgetDeleted) or
// because the frame gives it up. The widget's pointer to the frame is cleared before the release,
// so that its last events do not reach a frame that is going away.
void frameWidgetGone(IFrameWindow* frame, bool widgetDeleted)
{
    IWindowData& data = IWindowData::of(*frame);
    if (widgetDeleted) data.ownsWidget = false; // Qt deletes it already
    QWidget* widget = data.widget;
    if (auto* main = dynamic_cast<MainFrameWidget*>(widget)) main->setFrame(nullptr);
    if (auto* dialog = dynamic_cast<DialogFrameWidget*>(widget)) dialog->setFrame(nullptr);
    // Whoever waits in showModally gets DID_CANCEL; without this the wait would outlast the
    // window.
    if (auto session = std::move(data.frame->modal)) session->finish(DID_CANCEL);
    data.frame->modal = nullptr;
    data.releaseWidget();
    // Clearing the flag first makes sure a frame is reported destroyed once, even if this function
    // is entered again.
    if (data.frame->primary) {
        data.frame->primary = false;
        primaryFrameDestroyed();
    }
}

} // namespace gui

IFrameWindow::IFrameWindow(const IResourceId& id, IWindow* parent, IWindow* owner, FrameSource source,
                           const Style& style)
{
    create(this, id, parent, owner, source, style, IRectangle(), nullptr);
}

IFrameWindow::IFrameWindow(const IResourceId& id, IWindow* parent, IWindow* owner,
                           const IRectangle& rectangle, const Style& style, const char* title)
{
    create(this, id, parent, owner, noDialogResource, style, rectangle, title);
}

IFrameWindow::IFrameWindow(unsigned long id, FrameSource source, const Style& style)
{
    create(this, IResourceId(id), nullptr, nullptr, source, style, IRectangle(), nullptr);
}

IFrameWindow::IFrameWindow(const char* title, const IResourceId& id, const Style& style)
{
    create(this, id, nullptr, nullptr, noDialogResource, style, IRectangle(), title);
}

IFrameWindow::~IFrameWindow()
{
    IWindowData* data = &IWindowData::of(*this);
    IFrameWindow* self = this;
    // Does nothing if the window was closed earlier, since the widget is gone by then. Unlike
    // destroyWindow, this sends no WM_DESTROY.
    auto letGo = [data, self] {
        if (data->widget) gui::frameWidgetGone(self, false);
    };
    try {
        // Blocks until the GUI thread has cut the link, because the widget must not point to this
        // object once the destructor is through.
        gui::invokeBlocking(letGo);
    } catch (...) {
        // Serving no more calls: the window stays to the GUI thread (IWindow's destructor).
        if (auto session = std::move(data->frame->modal)) session->finish(DID_CANCEL);
    }
}

IFrameWindow::Style IFrameWindow::defaultStyle()
{
    std::lock_guard<std::mutex> guard(defaultStyleMutex);
    return classWideStyle;
}

void IFrameWindow::setDefaultStyle(const Style& style)
{
    std::lock_guard<std::mutex> guard(defaultStyleMutex);
    classWideStyle = style;
}

IFrameWindow::Style IFrameWindow::style() const
{
    return IWindowData::of(*this).frame->style;
}

bool IFrameWindow::isFromDialogTemplate() const
{
    return IWindowData::of(*this).frame->fromTemplate;
}

IFrameWindow& IFrameWindow::setClient(IWindow* client)
{
    gui::onGuiThread([&] {
        IWindowData& data = IWindowData::of(*this);
        QWidget* frameWidget = data.requireWidget();
        QWidget* clientWidget = client ? IWindowData::of(*client).requireWidget() : nullptr;
        if (auto* main = dynamic_cast<gui::MainFrameWidget*>(frameWidget)) {
            // setCentralWidget deletes the widget it replaces, though that one may still serve
            // another IWindow. Taking it out first keeps it alive. Setting the same client again
            // leaves it in place.
            if (main->centralWidget() && main->centralWidget() != clientWidget) main->takeCentralWidget();
            if (clientWidget) main->setCentralWidget(clientWidget);
        } else if (auto* dialog = dynamic_cast<gui::DialogFrameWidget*>(frameWidget)) {
            if (clientWidget) {
                // setParent hides a widget, so show is needed afterwards. The geometry is relative
                // to the new parent and therefore must be set after the change.
                clientWidget->setParent(dialog->clientArea());
                clientWidget->setGeometry(dialog->clientArea()->rect());
                clientWidget->show();
            }
        }
        data.frame->client = client;
    });
    return *this;
}

IWindow* IFrameWindow::client() const
{
    return IWindowData::of(*this).frame->client;
}

IFrameWindow& IFrameWindow::close()
{
    gui::onGuiThread([&] {
        IWindowData& data = IWindowData::of(*this);
        if (!data.widget || data.frame->destroying) return;
        IEvent event(this, WM_CLOSE);
        IWindowData::dispatch(*this, event);
    });
    return *this;
}

bool IFrameWindow::defaultProcessing(IEvent& event)
{
    IWindowData& data = IWindowData::of(*this);
    switch (event.eventId()) {
    case WM_CLOSE:
        if (data.frame->fromTemplate) {
            // A dialog closes as if Cancel had been pressed.
            IEvent cancel(this, WM_COMMAND, IEventParameter1(static_cast<unsigned short>(DID_CANCEL), 0),
                          IEventParameter2(CMDSRC_OTHER, 0));
            IWindowData::dispatch(*this, cancel);
        } else {
            destroyWindow(this);
        }
        return true;
    case WM_SYSCOMMAND:
        // Goes by way of close, not straight to destroyWindow, so that handlers get to see
        // WM_CLOSE for a system command too.
        if (ICommandEvent(event).commandId() == SC_CLOSE) {
            close();
            return true;
        }
        return false;
    default:
        return false;
    }
}

unsigned long IFrameWindow::showModally()
{
    IFrameWindow* self = this;
    IWindowData* data = &IWindowData::of(*this);
    // The session's closer can run after this frame is gone, when another window may even have the
    // same address. The serial tells the two apart.
    std::uint64_t serial = data->serial;
    unsigned long result = gui::runModal(
        [self, data, serial](const std::shared_ptr<gui::ModalSession>& session) {
            QWidget* widget = data->requireWidget();
            if (data->frame->modal)
                // NOLINTNEXTLINE(bugprone-lambda-function-name): "operator()" is the report's fixed text
                throwAt(IInvalidRequest("The frame is shown modally already"), IEXCEPTION_LOCATION());
            // From here on isModal answers true, and dismiss and frameWidgetGone can find the
            // session to end it.
            data->frame->modal = session;
            session->setWindow(widget->window());
            // Undoes the modal state when the session is closed from outside: the frame is hidden
            // but not destroyed, and can be shown again.
            session->setCloser([self, serial] {
                if (!IWindowData::isAlive(self, serial)) return;
                IWindowData& frameData = IWindowData::of(*self);
                frameData.frame->modal = nullptr;
                if (frameData.widget) {
                    frameData.widget->hide();
                    frameData.widget->setWindowModality(Qt::NonModal);
                }
            });
            if (widget->isWindow()) {
                // Qt ignores a change of modality while a window is visible, so it is hidden first
                // and shown again below.
                if (widget->isVisible()) widget->hide();
                // Blocking just the owner's window takes both a real owner and a Qt parent; in all
                // other cases the whole application is blocked.
                widget->setWindowModality(isRealWindow(data->owner) && widget->parentWidget()
                                              ? Qt::WindowModal
                                              : Qt::ApplicationModal);
            }
            widget->show();
            if (QGuiApplication::platformName() != QLatin1String("offscreen")) widget->raise();
            if (widget->isWindow()) widget->activateWindow();
        },
        DID_CANCEL);
    return result;
}

IFrameWindow& IFrameWindow::dismiss(unsigned long result)
{
    gui::onGuiThread([&] {
        IWindowData& data = IWindowData::of(*this);
        QWidget* widget = data.requireWidget();
        // Stored for frames not shown modally as well, so result() can be asked later.
        data.frame->result = result;
        // The session is taken out of the state first, and the window is hidden and non-modal
        // before finish lets the waiting caller go on.
        if (auto session = std::move(data.frame->modal)) {
            data.frame->modal = nullptr;
            widget->hide();
            if (widget->isWindow()) widget->setWindowModality(Qt::NonModal);
            session->finish(result);
            return;
        }
        // Asked before hide, which takes the activation away. A child frame is never the active
        // window itself, so it counts as active when the focus lies inside it.
        bool wasActive =
            widget->isWindow() ? widget->isActiveWindow() : widget->isAncestorOf(QApplication::focusWidget());
        widget->hide();
        if (!wasActive) return;
        // The owner comes before the parent, and the first real window that still has a widget
        // gets the focus. If neither qualifies, the choice is left to the window system.
        for (IWindow* next : {data.owner, data.parent}) {
            if (isRealWindow(next) && IWindowData::of(*next).widget) {
                QWidget* target = IWindowData::of(*next).widget;
                target->activateWindow();
                target->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    });
    return *this;
}

bool IFrameWindow::isModal() const
{
    return gui::onGuiThread([&] { return IWindowData::of(*this).frame->modal != nullptr; });
}

unsigned long IFrameWindow::result() const
{
    return gui::onGuiThread([&] { return IWindowData::of(*this).frame->result; });
}

IFrameWindow& IFrameWindow::setFocus()
{
    IWindow::setFocus();
    return *this;
}

IString IFrameWindow::titleText() const
{
    return gui::onGuiThread(
        [&] { return qt::fromQString(IWindowData::of(*this).requireWidget()->windowTitle()); });
}

IRectangle IFrameWindow::nextShellRect()
{
    gui::ensureApplication();
    return gui::onGuiThread([] {
        QScreen* screen = QGuiApplication::primaryScreen();
        QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
        int height = screen ? screen->geometry().height() : 600;
        // Cascade from the upper left, one title bar further for each frame.
        int step = gui::childTitleBarHeight() + 4;
        // Every ninth call starts again at the upper left, as positions run from 0 to 7.
        int position = shellPositions++ % 8;
        // Without a screen the area is 800 by 600, so a frame measures 500 by 375. With a step of
        // 30, position 2 lies at (60, 60) from the top left.
        QRect place(available.x() + position * step, available.y() + position * step,
                    available.width() * 5 / 8, available.height() * 5 / 8);
        // Turns Qt's downward y into the upward one of IRectangle, measured from the bottom of the
        // whole screen and not of the available area. The example above becomes minY 600 - 60 -
        // 375 = 165 and maxY 600 - 60 = 540.
        return IRectangle(place.x(), height - place.y() - place.height(), place.x() + place.width(),
                          height - place.y());
    });
}
