#include "MessageBoxWidget.hpp"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QScreen>

#include <algorithm>

#include "DialogUnits.hpp"
#include "Minimised.hpp"

namespace gui {

MessageBoxWidget::MessageBoxWidget(QWidget* parent) : QMessageBox(parent)
{
    keepFromStayingMinimised(this);
}

QFont MessageBoxWidget::titleFont()
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return font;
}

int MessageBoxWidget::widthForTitle(const QString& title)
{
    // An icon and up to four buttons, each about a title bar's height wide.
    const int decorations = 5 * childTitleBarHeight();
    return QFontMetrics(titleFont()).horizontalAdvance(title) + decorations;
}

void MessageBoxWidget::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        // Here, since the box's modality sets its window flags anew. Qt gives a window
        // with a close button a window menu as well, so the box has neither: its buttons
        // and Esc end it.
        setWindowFlags((windowFlags() & Qt::WindowType_Mask) | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        reserveTitleWidth();
    }
    QMessageBox::setVisible(visible);
}

// The box takes its width from its layout's (up to a limit of its own, within the
// screen) when it is shown; an empty item as wide as the title needs, across the first
// row, widens the layout and adds no height.
void MessageBoxWidget::reserveTitleWidth()
{
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (!grid) return;
    const QMargins margins = grid->contentsMargins();
    const int available = screen() ? screen()->availableGeometry().width() : widthForTitle(windowTitle());
    const int room = windowTitle().isEmpty() ? 0
                                             : std::min(widthForTitle(windowTitle()), available) -
                                                   margins.left() - margins.right();
    if (titleRoom_ && grid->indexOf(titleRoom_) >= 0) {
        titleRoom_->changeSize(std::max(room, 0), 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        grid->invalidate();
        return;
    }
    titleRoom_ = new QSpacerItem(std::max(room, 0), 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    grid->addItem(titleRoom_, 0, 0, 1, grid->columnCount());
}

} // namespace gui
