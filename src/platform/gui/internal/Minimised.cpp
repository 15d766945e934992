#include "Minimised.hpp"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace gui {

namespace {

void bringBack(QWidget* dialog)
{
    if (!dialog->isVisible()) return;
    // The owner first: a window manager that restores a dialog's whole group on the
    // dialog's return then finds the dialog last.
    if (QWidget* owner = dialog->parentWidget()) restoreFromMinimised(owner->window());
    if (!restoreFromMinimised(dialog)) return;
    dialog->raise();
    dialog->activateWindow();
}

class StayRestoredFilter : public QObject {
public:
    explicit StayRestoredFilter(QObject* parent) : QObject(parent) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::WindowStateChange) return false;
        auto* dialog = static_cast<QWidget*>(watched);
        // After the change has been delivered, not inside it.
        if (dialog->isMinimized()) QTimer::singleShot(0, dialog, [dialog] { bringBack(dialog); });
        return false;
    }
};

} // namespace

bool restoreFromMinimised(QWidget* window)
{
    if (!window->isWindow() || !(window->windowState() & Qt::WindowMinimized)) return false;
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    return true;
}

void keepFromStayingMinimised(QWidget* dialog)
{
    dialog->installEventFilter(new StayRestoredFilter(dialog));
}

} // namespace gui
