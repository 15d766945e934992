/*
 * Fills the list box, runs the dialog modally and keeps the chosen line in selection_. The command
 * handler changes selection_ only for OK with a selected line, then dismisses the dialog, which
 * lets fillAndShow return.
 */
#include "DatabaseListDialog.hpp"

#include "ResourceIds.hpp"
#include "SortedIStrings.hpp"
#include "SystemMonospacedFont.hpp"

DatabaseListDialog::DatabaseListDialog(const IResourceId& id, IWindow* parent, IWindow* owner)
    : DialogFrame(id, parent, owner), listBox_(DID_DATABASE_LIST, this), selection_("")
{
    listBox_.setFont(systemMonospacedFont);
}

DatabaseListDialog::~DatabaseListDialog() = default;

DatabaseListDialog& DatabaseListDialog::fillAndShow(const SortedIStrings& lines)
{
    // Clears the choice of an earlier showing, so that Cancel cannot return it.
    setSelection("");
    for (const IString& line : lines)
        listBox_.add(LIT_SORTASCENDING, line);
    listBox_.select(0, true);
    showModally();
    return *this;
}

const char* DatabaseListDialog::setSelection(const char* text)
{
    selection_ = IString(text);
    // The pointer reads from selection_, so it must not be kept past the next change.
    return selection_;
}

bool DatabaseListDialog::command(ICommandEvent& event)
{
    switch (event.commandId()) {
    case DID_OK: {
        const long selected = listBox_.selection();
        // With no line selected the selection stays "", which the caller cannot tell from Cancel.
        if (selected != LIT_NONE) setSelection(listBox_.itemText(static_cast<unsigned long>(selected)));
        dismiss(0);
        return true;
    }
    case DID_CANCEL:
        dismiss(0);
        return true;
    default:
        return false;
    }
}
