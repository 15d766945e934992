#pragma once
// The modal "List of Available Databases" dialog of Connect: one line per catalogued
// database, in ascending order, the first one selected. OK (the default button, or a
// double click on a line) takes the selected line as the selection; Cancel leaves the
// selection "". Both end the dialog with the result 0, so the selection alone tells
// which button ended it.
// Threads: built, shown and destroyed on the Connect thread; its window runs on the GUI
// thread, where command is called.

#include "DialogFrame.hpp"
#include "DoubleClickListBox.hpp"
#include "IString.hpp"

class SortedIStrings;

class DatabaseListDialog : public DialogFrame {
public:
    DatabaseListDialog(const IResourceId& id, IWindow* parent, IWindow* owner);
    ~DatabaseListDialog() override;

    // Fills the list with lines, selects the first one and runs the dialog modally.
    // An empty list cannot select its first line: that failure is thrown instead.
    DatabaseListDialog& fillAndShow(const SortedIStrings& lines);

    const char* selection() const { return selection_; }
    const char* setSelection(const char* text);
    DoubleClickListBox& listBox() { return listBox_; }

    bool command(ICommandEvent& event) override;

private:
    DoubleClickListBox listBox_;
    IString selection_;
};
