/*
 * Gives each window of the pair the same font and no wrapping, and turns the destruction of one
 * into a close request to the other.
 */
#include "PairedWindow.hpp"

#include "SystemMonospacedFont.hpp"

PairedWindow::PairedWindow(const IResourceId& frameId, const IResourceId& editId, MLEFrame* partner,
                           const IFrameWindow::Style& frameStyle, IWindow* owner, IWindow* parent)
    : MLEFrame(frameId, editId, owner, parent, frameStyle, IMultiLineEdit::defaultStyle(),
               IFrameWindow::nextShellRect()),
      partner_(partner)
{
    mle().setFont(systemMonospacedFont);
    mle().enableWordWrap(false);
}

PairedWindow::~PairedWindow() = default;

bool PairedWindow::dispatchHandlerEvent(IEvent& event)
{
    // The event still goes on to IFrameHandler below, so the close request comes on top of the
    // normal handling; an empty partner pointer skips it.
    if (event.eventId() == WM_DESTROY && partner_.get()) partner_->close();
    return IFrameHandler::dispatchHandlerEvent(event);
}

void PairedWindow::activatePartner()
{
    if (partner_.get()) partner_->setFocus();
}
