/*
 * Builds the query window together with its results window and turns menu commands into work on
 * other threads. command only decides and starts: connectThread and runQueryThread do the work, so
 * the GUI thread gets back to its message loop.
 */
#include "QueryWindow.hpp"

#include "CLIDatabase.hpp"
#include "ResourceIds.hpp"
#include "ResultsWindow.hpp"
#include "WorkerThread.hpp"

const IFrameWindow::Style resultsFrameStyle = IFrameWindow::accelerator | IFrameWindow::sizingBorder |
                                              IFrameWindow::appDBCSStatus | IFrameWindow::titleBarStyle |
                                              IFrameWindow::systemMenu | IFrameWindow::minimizeButton |
                                              IFrameWindow::maximizeButton;

QueryWindow::QueryWindow(const IResourceId& frameId, const IResourceId& editId, CLIDatabase* connection)
    : PairedWindow(frameId, editId, nullptr, IFrameWindow::defaultStyle(), IWindow::desktopWindow(),
                   IWindow::desktopWindow()),
      connection_(connection), pleaseWait_(DLG_PLEASEWAIT, this, this)
{
    IFrameHandler::handleEventsFor(this);
    // The results window needs this window as its partner, so it can only be created here, after
    // the base class was built with a null partner; setPartner then closes the circle.
    setPartner(new ResultsWindow(WND_RESULTS, WND_RESULTS_MLE, this, resultsFrameStyle,
                                 IWindow::desktopWindow(), IWindow::desktopWindow()));
    show();
    mle().setFocus();
}

QueryWindow::~QueryWindow()
{
    // Detached while this is still a complete QueryWindow, before its members and bases are
    // destroyed.
    IFrameHandler::stopHandlingEventsFor(this);
}

bool QueryWindow::command(ICommandEvent& event)
{
    switch (event.commandId()) {
    case MI_CONNECT:
        startConnect();
        return true;
    case MI_RUNQUERY:
        // Waits for the connection lock while a connect or a statement runs.
        if (connection_->isConnected()) startRunQuery();
        return true;
    case MI_SWITCHWINDOW:
        // Before the first query has shown the results window the focus stays here, yet the
        // command counts as handled.
        if (partner()->isVisible()) activatePartner();
        return true;
    default:
        return false;
    }
}

void QueryWindow::startConnect()
{
    startWorkerThread(*this, &QueryWindow::connectThread);
}

void QueryWindow::startRunQuery()
{
    startWorkerThread(*this, &QueryWindow::runQueryThread);
}
