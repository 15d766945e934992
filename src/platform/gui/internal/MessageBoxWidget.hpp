#pragma once
// Internal: the window of a message box. Its frame is a title bar and a border, as a
// dialog frame's: no minimise, no maximise, no window menu, and it never stays
// minimised (Minimised.hpp). GUI thread.

#include <QMessageBox>

namespace gui {

class MessageBoxWidget : public QMessageBox {
public:
    explicit MessageBoxWidget(QWidget* parent);

    void setVisible(bool visible) override;
};

} // namespace gui
