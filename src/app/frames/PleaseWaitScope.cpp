#include "PleaseWaitScope.hpp"

#include <exception>

PleaseWaitScope::PleaseWaitScope(PleaseWaitDialog& dialog, const char* text)
    : dialog_(dialog), exceptionsAtStart_(std::uncaught_exceptions())
{
    dialog_.setText(text);
    dialog_.show();
    dialog_.setFocus();
}

PleaseWaitScope::~PleaseWaitScope() noexcept(false)
{
    if (ended_) return;
    if (std::uncaught_exceptions() == exceptionsAtStart_) {
        dialog_.hide();
        return;
    }
    // A destructor cannot replace the exception that unwinds it: a dialog that cannot be
    // hidden (its window gone at shut-down) is left to that exception's handler.
    try {
        dialog_.hide();
    } catch (...) {
    }
}

void PleaseWaitScope::end()
{
    ended_ = true;
    dialog_.hide();
}
