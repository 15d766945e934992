/*
 * On X11, blanks the window name of top-level widgets whose title is empty. keepEmptyTitlesEmpty
 * installs an application-wide filter, which acts on Show and WindowTitleChange and overwrites
 * both name properties over Qt's own connection. The events themselves go on to their receivers.
 */
#include "EmptyTitles.hpp"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// The names are this file's own short constants; X takes a name's length in 16 bits.
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    const auto length = static_cast<std::uint16_t>(std::strlen(name));
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, length, name), nullptr);
    // A failed request gives a null reply and so XCB_ATOM_NONE; free accepts the null.
    xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

class EmptyTitleFilter : public QObject {
public:
    explicit EmptyTitleFilter(xcb_connection_t* connection)
        : QObject(qApp), connection_(connection), netWmName_(internAtom(connection, "_NET_WM_NAME")),
          utf8String_(internAtom(connection, "UTF8_STRING"))
    {
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::Show && event->type() != QEvent::WindowTitleChange) return false;
        auto* widget = qobject_cast<QWidget*>(object);
        // The test for a created window comes before winId(), which would otherwise create the
        // native window itself.
        if (!widget || !widget->isWindow() || !widget->windowTitle().isEmpty() ||
            !widget->testAttribute(Qt::WA_WState_Created))
            return false;
        // Qt has just written the application's name; both names go empty.
        auto window = static_cast<xcb_window_t>(widget->winId());
        // Zero elements in replace mode leave the property present but empty.
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, netWmName_, utf8String_, 8, 0,
                            nullptr);
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            0, nullptr);
        // xcb buffers requests; without the flush the change could wait until something else sends
        // them.
        xcb_flush(connection_);
        return false;
    }

private:
    xcb_connection_t* connection_;
    xcb_atom_t netWmName_;
    xcb_atom_t utf8String_;
};

} // namespace

namespace gui {

void keepEmptyTitlesEmpty()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return; // other platforms show an empty title as it is
    // The filter becomes a child of qApp, which deletes it; the connection remains Qt's and is not
    // closed here.
    qApp->installEventFilter(new EmptyTitleFilter(x11->connection()));
}

} // namespace gui
