// Run Query (command 403) of the query window: runs on the Run Query thread.
#include "CLIDatabase.hpp"
#include "IApplication.hpp"
#include "IMessageBox.hpp"
#include "MessageBoxes.hpp"
#include "PleaseWaitScope.hpp"
#include "QueryWindow.hpp"
#include "ResourceIds.hpp"
#include "StatementText.hpp"

void QueryWindow::runQueryThread()
{
    try {
        const IString statement = statementText(mle().text());
        if (statement.isEmpty()) {
            IMessageBox box(this);
            box.setTitle(IResourceId(STR_WARNING_TITLE));
            box.show(IResourceId(STR_NO_QUERY_TEXT), IMessageBox::information);
            return;
        }

        IResourceLibrary resources(ICurrentApplication::current().userResourceLibrary());
        const IString fileName = resources.loadString(STR_RESULTS_FILE);
        const IString waitText = resources.loadString(STR_WAIT_QUERY);
        PleaseWaitScope wait(pleaseWait_, waitText);

        // From writing the results file to the end of loading it into the results window
        // no other run may empty or rewrite it.
        IResourceLock resultsFile(resultsFileLock_);
        connection_->runQueryToFile(statement, fileName);
        wait.end();

        menuBar().enableItem(MI_SWITCHWINDOW, true);
        MLEFrame& results = *partner();
        results.mle().removeAll();
        results.mle().importFromFile(fileName, MLFIE_WINFMT);
        results.mle().setTop(0);
        results.show();
        results.setFocus();
    } catch (const IException& exception) {
        showException(exception);
    }
}
