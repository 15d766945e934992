#pragma once
// A list box of a dialog that turns a double click (any mouse button) into the
// dialog's OK command: it posts WM_COMMAND DID_OK to its owner, the dialog, and still
// lets the list box handle the click, so the double-clicked item is the selected one
// by the time the command arrives. The handler runs on the GUI thread.

#include "IListBox.hpp"
#include "IMouseClickHandler.hpp"

class DoubleClickListBox : public IListBox, public IMouseClickHandler {
public:
    // Wraps the list box with that id inside the dialog parent.
    DoubleClickListBox(unsigned long id, IWindow* parent);
    ~DoubleClickListBox() override;

protected:
    bool mouseClicked(IMouseClickEvent& event) override;
};
