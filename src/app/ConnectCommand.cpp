// Connect (command 401) of the query window: runs on the Connect thread.
#include "CLIDatabase.hpp"
#include "DatabaseListDialog.hpp"
#include "IApplication.hpp"
#include "MessageBoxes.hpp"
#include "PleaseWaitScope.hpp"
#include "QueryWindow.hpp"
#include "ResourceIds.hpp"
#include "SortedIStrings.hpp"

void QueryWindow::connectThread()
{
    try {
        IResourceLibrary resources(ICurrentApplication::current().userResourceLibrary());
        IString alias("");
        SortedIStrings lines;
        loadDatabaseList(lines);

        DatabaseListDialog dialog(DLG_DATABASELIST, IWindow::desktopWindow(), this);
        dialog.fillAndShow(lines);
        // The list line's second word is the alias (the first is the database name).
        alias = IString(dialog.selection()).word(2);
        if (alias.isEmpty()) return; // Cancel, or OK without a selected line

        connectTo(alias);
        if (connection_->isConnected()) {
            const IString message = resources.loadString(STR_CONNECTED) + alias;
            const IString title =
                resources.loadString(STR_QUERY_TITLE) + resources.loadString(STR_TITLE_CONNECTED) + alias;
            menuBar().enableItem(MI_RUNQUERY, true);
            titleBar().setText(title);
            // No title of its own: the box shows the new title of the query window.
            showMessage(this, message, static_cast<const char*>(nullptr), IMessageBox::information);
        } else {
            const IString message = resources.loadString(STR_NOT_CONNECTED) + alias;
            menuBar().disableItem(MI_RUNQUERY);
            showMessage(this, message, static_cast<const char*>(nullptr), IMessageBox::information);
        }
    } catch (const IException& exception) {
        showException(exception);
    }
    setFocus();
}

void QueryWindow::loadDatabaseList(SortedIStrings& lines)
{
    IResourceLibrary resources(ICurrentApplication::current().userResourceLibrary());
    const IString waitText = resources.loadString(STR_WAIT_DATABASE_LIST);
    lines.removeAll();
    const PleaseWaitScope wait(pleaseWait_, waitText);
    connection_->getDatabaseList(lines);
}

void QueryWindow::connectTo(const char* alias)
{
    IResourceLibrary resources(ICurrentApplication::current().userResourceLibrary());
    const IString waitText = resources.loadString(STR_WAIT_CONNECT) + alias;
    PleaseWaitScope wait(pleaseWait_, waitText);
    try {
        connection_->setDatabaseName(alias);
        connection_->connect();
    } catch (const IException& exception) {
        wait.end(); // the report comes after the dialog has gone
        showException(exception);
    }
}
