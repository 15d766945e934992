#pragma once
// The Query Window, the window main creates: the editor for the SQL text, with Connect
// (401), Run Query (403) and the switch to the results window (413). It holds the one
// database object (not owned), owns the please-wait dialog and the results window,
// which it creates hidden and read-only.
//
// Threads: built, destroyed and commanded on the GUI thread. Connect and Run Query each
// run on a worker thread of their own (startConnect, startRunQuery return at once);
// those threads use this window, its please-wait dialog and the results window
// directly, never while they hold the connection lock. Run Query runs hold the results
// file lock from opening the results file to the end of loading it into the results
// window, so overlapping runs never write, empty or load the file at the same time.

#include "IFrameWindow.hpp"
#include "IResource.hpp"
#include "PairedWindow.hpp"
#include "PleaseWaitDialog.hpp"

class CLIDatabase;
class SortedIStrings;

// The results window's frame style: that of the query window without the window-list
// entry (accelerator table, sizing border, title bar, system menu, minimize, maximize).
extern const IFrameWindow::Style resultsFrameStyle;

class QueryWindow : public PairedWindow {
public:
    // Shows the window and gives its edit control the focus; the results window is
    // created hidden.
    QueryWindow(const IResourceId& frameId, const IResourceId& editId, CLIDatabase* connection);
    ~QueryWindow() override;

    CLIDatabase* connection() { return connection_; }
    PleaseWaitDialog& pleaseWait() { return pleaseWait_; }

    // True for 401, 403 and 413, also when nothing was done; false for every other id.
    bool command(ICommandEvent& event) override;

    // Connect: the database list dialog, then a connect to the chosen alias.
    void startConnect();
    void connectThread();
    // Fills lines with the database list, the please-wait dialog shown meanwhile.
    void loadDatabaseList(SortedIStrings& lines);
    // Connects to alias, the please-wait dialog shown meanwhile; reports a failure itself.
    void connectTo(const char* alias);

    // Run Query: the edit control's text as one statement, its outcome in the results window.
    void startRunQuery();
    void runQueryThread();

private:
    CLIDatabase* connection_; // not owned
    PleaseWaitDialog pleaseWait_;
    IPrivateResource resultsFileLock_;
};
