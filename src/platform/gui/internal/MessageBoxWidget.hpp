#pragma once
// Internal: the window of a message box. Its frame is a title bar and a border, as a
// dialog frame's: no minimise, no maximise, no window menu, and it never stays
// minimised (Minimised.hpp). It is wide enough for the window manager's title bar to
// show its whole title, within the screen; Qt's own box allows the title less room than
// title bars take, so the title was cut. GUI thread.

#include <QFont>
#include <QMessageBox>

class QSpacerItem;

namespace gui {

class MessageBoxWidget : public QMessageBox {
public:
    explicit MessageBoxWidget(QWidget* parent);

    // The font that title bars are taken to show a title in: the title-bar font of the
    // application, bold, as window managers draw titles.
    static QFont titleFont();
    // The width a window needs for its title bar to show the whole title: the title in
    // the title font, with room for the window manager's icon and buttons beside it.
    static int widthForTitle(const QString& title);

    void setVisible(bool visible) override;

private:
    void reserveTitleWidth();
    QSpacerItem* titleRoom_ = nullptr;
};

} // namespace gui
