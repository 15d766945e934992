#include "AltKeys.hpp"

#include <QKeyEvent>
#include <QWidget>

namespace gui {

namespace {

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
        return true;
    default:
        return false;
    }
}

// Alt held without Ctrl and without AltGr, on a key that is not itself a modifier.
bool isAltChord(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return (modifiers & Qt::AltModifier) && !(modifiers & (Qt::ControlModifier | Qt::GroupSwitchModifier)) &&
           !isModifierKey(event.key());
}

class AltChordFilter : public QObject {
public:
    explicit AltChordFilter(QObject* parent) : QObject(parent) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !isAltChord(*static_cast<QKeyEvent*>(event))) return false;
        // Taken, so that it reaches neither the editor nor the windows around it.
        event->accept();
        return true;
    }
};

} // namespace

void ignoreAltChords(QWidget* editor)
{
    editor->installEventFilter(new AltChordFilter(editor));
}

} // namespace gui
