/*
 * Ends the dialog on OK or Cancel with the command id as result; any other id returns false.
 */
#include "DialogFrame.hpp"

DialogFrame::DialogFrame(const IResourceId& id, IWindow* parent, IWindow* owner)
    : CommandFrame(id, parent, owner)
{
}

DialogFrame::~DialogFrame() = default;

bool DialogFrame::command(ICommandEvent& event)
{
    unsigned long id = event.commandId();
    if (id != DID_OK && id != DID_CANCEL) return false;
    dismiss(id);
    return true;
}
