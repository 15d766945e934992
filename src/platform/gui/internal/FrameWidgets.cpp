/*
 * Connects Qt's frame windows to their IFrameWindow objects: close requests, widget destruction
 * and dialog keys go to the frame, provided that FrameLink still finds it alive. DialogFrameWidget
 * also does its own layout. With a title label it draws title bar and border around the control
 * area and keeps its lower left corner fixed in the parent; without one the area fills the whole
 * widget.
 */
#include "FrameWidgets.hpp"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "DialogUnits.hpp"
#include "IWindowConstants.hpp"
#include "WindowData.hpp"

namespace gui {

// A pointer alone cannot tell whether the frame was destroyed, so callers go through this check
// each time instead of keeping the result.
IFrameWindow* FrameLink::live() const
{
    return frame_ && IWindowData::isAlive(frame_, serial_) ? frame_ : nullptr;
}

void FrameLink::set(IFrameWindow* frame)
{
    frame_ = frame;
    serial_ = frame ? IWindowData::of(*frame).serial : 0;
}

MainFrameWidget::MainFrameWidget(QWidget* parent, Qt::WindowFlags flags) : QMainWindow(parent, flags) {}

// Runs the notice only while the frame is alive and still linked; a frame that has cleared its
// link hears nothing.
MainFrameWidget::~MainFrameWidget()
{
    if (IFrameWindow* frame = liveFrame()) frameWidgetGone(frame, true);
}

// An accepted close event would make Qt hide the window before the frame has decided. The widget
// is not touched after the request, since handling it may destroy the frame.
void MainFrameWidget::closeEvent(QCloseEvent* event)
{
    // The frame decides through its handlers; default processing destroys it.
    event->ignore();
    if (IFrameWindow* frame = liveFrame()) frameCloseRequested(frame);
}

DialogFrameWidget::DialogFrameWidget(QWidget* parent, bool insideParent) : QFrame(parent)
{
    // Requires a parent when insideParent is set, as the event filter is installed on it. title_
    // stays null otherwise, and the other methods use that to tell the two layouts apart.
    if (insideParent) {
        setFrameShape(QFrame::Panel);
        setFrameShadow(QFrame::Raised);
        setLineWidth(2);
        setAutoFillBackground(true);
        title_ = new QLabel(this);
        title_->setAlignment(Qt::AlignCenter);
        title_->setAutoFillBackground(true);
        QPalette palette = title_->palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::Highlight));
        palette.setColor(QPalette::WindowText, palette.color(QPalette::HighlightedText));
        title_->setPalette(palette);
        parent->installEventFilter(this);
    }
    area_ = new QWidget(this);
}

DialogFrameWidget::~DialogFrameWidget()
{
    if (IFrameWindow* frame = liveFrame()) frameWidgetGone(frame, true);
}

// With a border of 2 and a title bar of, say, 20 pixels, an area of 200 x 100 gives a widget of
// 204 x 124, and the area then lies at (2, 22).
void DialogFrameWidget::setAreaSize(const QSize& size)
{
    if (title_) {
        int border = lineWidth();
        resize(size.width() + 2 * border, size.height() + 2 * border + childTitleBarHeight());
    } else {
        resize(size);
    }
    // Qt delays the resize event of a hidden widget until it is shown. Laying out at once gives
    // clientArea its real height before controls are placed in it; the null event is fine because
    // resizeEvent does not read it.
    resizeEvent(nullptr);
}

void DialogFrameWidget::anchorInParent(const IPoint& dialogPosition)
{
    anchored_ = true;
    anchor_ = dialogPosition;
    placeInParent();
}

void DialogFrameWidget::placeInParent()
{
    if (!anchored_ || !parentWidget()) return;
    DialogUnits units = DialogUnits::current();
    // In a parent 600 pixels high, a y of 50 pixels and a dialog 124 high put the top edge at 600
    // - 50 - 124 = 426.
    move(units.toPixelsX(anchor_.x()), parentWidget()->height() - units.toPixelsY(anchor_.y()) - height());
}

bool DialogFrameWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The origin is the parent's lower left, so the dialog moves when the parent's height changes.
    if (watched == parentWidget() && event->type() == QEvent::Resize) placeInParent();
    // False lets the parent go on to handle its own event.
    return false;
}

void DialogFrameWidget::resizeEvent(QResizeEvent*)
{
    int border = title_ ? lineWidth() : 0;
    int titleHeight = title_ ? childTitleBarHeight() : 0;
    if (title_) title_->setGeometry(border, border, width() - 2 * border, titleHeight);
    area_->setGeometry(border, border + titleHeight, width() - 2 * border,
                       height() - 2 * border - titleHeight);
}

void DialogFrameWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowTitleChange && title_) title_->setText(windowTitle());
    QFrame::changeEvent(event);
}

void DialogFrameWidget::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (IFrameWindow* frame = liveFrame()) frameCloseRequested(frame);
}

void DialogFrameWidget::keyPressEvent(QKeyEvent* event)
{
    // A dialog's own keys: Escape is Cancel, Enter presses the default push button.
    Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    IFrameWindow* frame = liveFrame();
    if (modifiers == Qt::NoModifier && frame) {
        if (event->key() == Qt::Key_Escape) {
            frame->postEvent(WM_COMMAND, IEventParameter1(static_cast<unsigned short>(DID_CANCEL), 0),
                             IEventParameter2(CMDSRC_OTHER, 0));
            return;
        }
        // A disabled or hidden default button is not pressed; the key then goes on to QFrame like
        // any other. click emits the button's signal, so Enter takes the same path as the mouse.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && defaultButton_ &&
            defaultButton_->isEnabled() && defaultButton_->isVisible()) {
            defaultButton_->click();
            return;
        }
    }
    QFrame::keyPressEvent(event);
}

} // namespace gui
