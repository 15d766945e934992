#pragma once
// Internal: the Qt windows of frame windows. A frame from frame resources is a
// QMainWindow (menu bar, client window); a frame from a dialog template is a plain
// widget whose controls lie where the template puts them, and which draws its own
// title bar when it lies inside another window. Both hand the window system's close
// request to their IFrameWindow as WM_CLOSE. GUI thread.

#include <QFrame>
#include <QMainWindow>

#include <cstdint>

#include "IGeometry.hpp"

class IFrameWindow;
class QLabel;
class QPushButton;

namespace gui {

// Called by the frame widgets; defined with IFrameWindow.
void frameCloseRequested(IFrameWindow* frame);
// widgetDeleted: the widget is being deleted by Qt (with its parent).
void frameWidgetGone(IFrameWindow* frame, bool widgetDeleted);

// The frame that a frame widget belongs to, and the serial that tells whether that frame
// still lives.
class FrameLink {
public:
    // The frame, while it lives and holds the widget.
    IFrameWindow* live() const;
    void set(IFrameWindow* frame);

private:
    IFrameWindow* frame_ = nullptr;
    std::uint64_t serial_ = 0;
};

class MainFrameWidget : public QMainWindow {
public:
    MainFrameWidget(QWidget* parent, Qt::WindowFlags flags);
    ~MainFrameWidget() override;
    // The frame, while it lives and holds this widget.
    IFrameWindow* liveFrame() const { return frame_.live(); }
    void setFrame(IFrameWindow* frame) { frame_.set(frame); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    FrameLink frame_;
};

class DialogFrameWidget : public QFrame {
public:
    DialogFrameWidget(QWidget* parent, bool insideParent);
    ~DialogFrameWidget() override;
    IFrameWindow* liveFrame() const { return frame_.live(); }
    void setFrame(IFrameWindow* frame) { frame_.set(frame); }

    // The area below the title bar, where the controls lie.
    QWidget* clientArea() const { return area_; }
    void setDefaultButton(QPushButton* button) { defaultButton_ = button; }
    // The size of the area for the controls; the frame adds its title bar and border
    // around it when it lies inside a parent (a top-level window gets them from the
    // window system).
    void setAreaSize(const QSize& size);
    // Inside a parent: keeps the frame's lower left at this point (dialog units from
    // the parent's lower left), also when the parent is resized.
    void anchorInParent(const IPoint& dialogPosition);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeInParent();
    QLabel* title_ = nullptr;
    QWidget* area_ = nullptr;
    QPushButton* defaultButton_ = nullptr;
    FrameLink frame_;
    bool anchored_ = false;
    IPoint anchor_;
};

} // namespace gui
