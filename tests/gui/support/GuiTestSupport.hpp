#pragma once
// Test helpers for the window layer (test code only). They run on the GUI thread.

#include <QString>

#include <functional>

class QWidget;

namespace guitest {

// Spins the GUI thread's events (posted commands, deferred deletes) for a moment.
void processEvents(int milliseconds = 0);
// Spins events until condition holds or the time is up; returns the condition.
bool waitUntil(const std::function<bool()>& condition, int milliseconds = 5000);

// Answers the next modal widget that appears (a dialog or message box, opened on
// the GUI thread or for a worker): answer gets it once it is the active modal widget.
// Queue it before the action that opens the dialog.
void answerNextModal(const std::function<void(QWidget*)>& answer, int milliseconds = 5000);

// Presses the button with that text in a message box or dialog.
void pressButton(QWidget* dialog, const QString& text);

} // namespace guitest
