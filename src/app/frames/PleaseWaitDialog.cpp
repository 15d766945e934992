/*
 * Keeps no copy of the progress text: it is written to and read back from the static text control.
 */
#include "PleaseWaitDialog.hpp"

#include "ResourceIds.hpp"
#include "StringFunctions.hpp"

PleaseWaitDialog::PleaseWaitDialog(const IResourceId& id, IWindow* parent, IWindow* owner, const char* text)
    : DialogFrame(id, parent, owner), staticText_(DID_PLEASEWAIT_TEXT, this)
{
    if (hasText(text)) setText(text);
}

PleaseWaitDialog::~PleaseWaitDialog() = default;

IString PleaseWaitDialog::setText(const char* text)
{
    staticText_.setText(text);
    // The parameter hides the method of the same name, hence this->.
    return this->text();
}

IString PleaseWaitDialog::text() const
{
    return staticText_.text();
}
