#include "MessageBoxWidget.hpp"

#include "Minimised.hpp"

namespace gui {

MessageBoxWidget::MessageBoxWidget(QWidget* parent) : QMessageBox(parent)
{
    keepFromStayingMinimised(this);
}

void MessageBoxWidget::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        // Here, since the box's modality sets its window flags anew. Qt gives a window
        // with a close button a window menu as well, so the box has neither: its buttons
        // and Esc end it.
        setWindowFlags((windowFlags() & Qt::WindowType_Mask) | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }
    QMessageBox::setVisible(visible);
}

} // namespace gui
