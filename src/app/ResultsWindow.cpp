/*
 * Makes the shared editor window read-only and leaves ownership with the query window.
 */
#include "ResultsWindow.hpp"

#include "ResourceIds.hpp"

ResultsWindow::ResultsWindow(const IResourceId& frameId, const IResourceId& editId, MLEFrame* partner,
                             const IFrameWindow::Style& frameStyle, IWindow* owner, IWindow* parent)
    : PairedWindow(frameId, editId, partner, frameStyle, owner, parent)
{
    // The partner here is the query window, which owns this one; with auto-delete on, destroying
    // this window would delete its own owner.
    partnerPointer().setAutoDelete(0);
    mle().sendEvent(MLM_SETREADONLY, 1);
}

ResultsWindow::~ResultsWindow() = default;

bool ResultsWindow::command(ICommandEvent& event)
{
    if (event.commandId() != MI_SWITCHWINDOW) return false;
    activatePartner();
    return true;
}
