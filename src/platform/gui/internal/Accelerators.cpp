/*
 * Matches key presses against the accelerator tables of frames and turns a hit into a posted
 * command. The filter walks from the widget that receives the key up to its top-level window and
 * hands each table it meets to findAccelerator, which translates an entry's virtual key or
 * compares the character typed. Tables are read from the frames' data at every key, and the filter
 * keeps no state between events.
 */
#include "Accelerators.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "WindowData.hpp"

namespace gui {

namespace {

int qtKeyOfVirtualKey(unsigned short key)
{
    // VK_F1 to VK_F24 and Qt's function keys both run without gaps, so the offset carries over:
    // VK_F5 is 0x24, 4 past VK_F1, which gives Qt::Key_F5.
    if (key >= VK_F1 && key <= VK_F24) return Qt::Key_F1 + (key - VK_F1);
    switch (key) {
    case VK_BACKSPACE:
        return Qt::Key_Backspace;
    case VK_TAB:
        return Qt::Key_Tab;
    case VK_NEWLINE:
        return Qt::Key_Return;
    case VK_ESC:
        return Qt::Key_Escape;
    case VK_SPACE:
        return Qt::Key_Space;
    case VK_PAGEUP:
        return Qt::Key_PageUp;
    case VK_PAGEDOWN:
        return Qt::Key_PageDown;
    case VK_END:
        return Qt::Key_End;
    case VK_HOME:
        return Qt::Key_Home;
    case VK_LEFT:
        return Qt::Key_Left;
    case VK_UP:
        return Qt::Key_Up;
    case VK_RIGHT:
        return Qt::Key_Right;
    case VK_DOWN:
        return Qt::Key_Down;
    case VK_INSERT:
        return Qt::Key_Insert;
    case VK_DELETE:
        return Qt::Key_Delete;
    case VK_ENTER:
        return Qt::Key_Enter;
    default:
        return 0;
    }
}

// The character a key press types. With Ctrl held the text is a control character,
// so the character comes from the key and the Shift state.
QChar typedCharacter(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    if (text.size() == 1 && text[0].isPrint()) return text[0];
    // Ctrl+S arrives with the text 0x13, which is not printable; Qt::Key_S then yields 's', or 'S'
    // with Shift.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        char c = static_cast<char>('a' + (key - Qt::Key_A));
        return QChar((modifiers & Qt::ShiftModifier) ? c - 'a' + 'A' : c);
    }
    if (key >= 0x20 && key < 0x7F) return QChar(key);
    return QChar();
}

class AcceleratorFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
        if (!watched->isWidgetType()) return false;
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        IFrameWindow* frame = nullptr;
        const IAcceleratorEntry* entry = nullptr;
        // The nearest frame with a table, within the focused window's top-level window.
        for (const QWidget* w = static_cast<QWidget*>(watched); w && !entry; w = w->parentWidget()) {
            IWindow* window = IWindowData::windowFor(w);
            // A table without a match does not end the walk: the next frame outward is tried.
            if (window && IWindowData::of(*window).frame && IWindowData::of(*window).frame->accelerators) {
                frame = static_cast<IFrameWindow*>(window);
                entry = findAccelerator(*IWindowData::of(*window).frame->accelerators, keyEvent->key(),
                                        keyEvent->modifiers(), keyEvent->text());
            }
            // The top-level window itself is still searched, but not its owner, so a key pressed
            // in a dialog leaves the owner's accelerators alone.
            if (w->isWindow()) break;
        }
        if (!entry) return false;
        // Claim the key from Qt's shortcuts, then consume the press itself.
        event->accept();
        // Qt sends ShortcutOverride ahead of the KeyPress; posting here too would run the command
        // twice.
        if (event->type() == QEvent::ShortcutOverride) return true;
        unsigned long eventId = (entry->flags & AF_SYSCOMMAND) ? WM_SYSCOMMAND : WM_COMMAND;
        frame->postEvent(eventId, IEventParameter1(entry->command, 0),
                         IEventParameter2(CMDSRC_ACCELERATOR, 0));
        return true;
    }
};

} // namespace

// Returns the first match in table order as a pointer into the table, valid only while the entries
// stay in place.
const IAcceleratorEntry* findAccelerator(const IAcceleratorTableTemplate& table, int key,
                                         Qt::KeyboardModifiers modifiers, const QString& text)
{
    bool control = modifiers & Qt::ControlModifier;
    bool alt = modifiers & Qt::AltModifier;
    bool shift = modifiers & Qt::ShiftModifier;
    for (const IAcceleratorEntry& entry : table.entries) {
        // Ctrl and Alt must agree both ways: Ctrl+Alt+S does not match an entry with AF_CONTROL
        // alone.
        if (control != ((entry.flags & AF_CONTROL) != 0) || alt != ((entry.flags & AF_ALT) != 0)) continue;
        if (entry.flags & AF_VIRTUALKEY) {
            if (shift == ((entry.flags & AF_SHIFT) != 0) && qtKeyOfVirtualKey(entry.key) == key)
                return &entry;
        } else if (entry.flags & AF_CHAR) {
            // The character carries the Shift state (upper and lower case).
            QChar typed = typedCharacter(key, modifiers, text);
            if (!typed.isNull() && typed.unicode() == entry.key) return &entry;
        }
    }
    return nullptr;
}

void installAcceleratorFilter()
{
    static AcceleratorFilter* filter = nullptr;
    if (filter) return;
    filter = new AcceleratorFilter();
    // Qt ignores an event filter that lives in another thread than the object it watches, so the
    // filter moves to the application's thread first.
    filter->moveToThread(qApp->thread());
    qApp->installEventFilter(filter);
}

} // namespace gui
