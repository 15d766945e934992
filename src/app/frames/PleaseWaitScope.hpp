#pragma once
// Shows the please-wait dialog with one progress text for as long as a worker thread
// waits for the database, and hides it when the scope ends, also when an exception
// passes. Worker threads; the dialog outlives the scope.

#include "PleaseWaitDialog.hpp"

class PleaseWaitScope {
public:
    // Sets the text, shows the dialog and gives it the focus; a failure of these throws
    // and leaves no scope to end.
    PleaseWaitScope(PleaseWaitDialog& dialog, const char* text);
    PleaseWaitScope(const PleaseWaitScope&) = delete;
    PleaseWaitScope& operator=(const PleaseWaitScope&) = delete;
    // Hides the dialog unless end() did. A failure to hide throws, as end() does, unless
    // the scope ends for another exception: that one goes on.
    ~PleaseWaitScope() noexcept(false);

    // Hides the dialog now, for a window call that must follow the hiding within the scope.
    void end();

private:
    PleaseWaitDialog& dialog_;
    int exceptionsAtStart_;
    bool ended_ = false;
};
