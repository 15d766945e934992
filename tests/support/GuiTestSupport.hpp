#pragma once
// Helpers of the window-layer and application tests (test code only). They run on the
// GUI thread, the test's main thread, which the shared test main (GuiTestMain.cpp) gives
// its QApplication.

#include <QByteArray>
#include <QString>

#include <functional>
#include <ostream>

#include "TemporaryFolder.hpp"

class QWidget;

// Readable QStrings in the tests' failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace guitest {

// Spins the GUI thread's events (posted commands, deferred deletes) for a moment.
void processEvents(int milliseconds = 0);
// Serves events until condition holds or the time is up; returns the condition. The one
// way the tests wait for something the windows or their threads do.
bool waitUntil(const std::function<bool()>& condition, int milliseconds = 30000);
// Serves events until every event posted before the call has been served (a call queued
// now runs after them); returns whether that came in time. A command given before the
// call has then run, with the events it posted.
bool servePostedEvents(int milliseconds = 30000);

// Answers the next modal widget that appears (a dialog or message box, opened on
// the GUI thread or for a worker): answer gets it once it is the active modal widget.
// Queue it before the action that opens the dialog.
void answerNextModal(const std::function<void(QWidget*)>& answer, int milliseconds = 5000);

// Clicks the button with that text (mnemonic '&' left out) in a message box or dialog, as
// the mouse does. A missing dialog or button fails the test, naming the button and the
// buttons there are; the result says whether it was clicked.
bool pressButton(QWidget* dialog, const QString& text);

// The shared file helpers (FileContents.hpp) with Qt's file names and bytes.
QString fileIn(const testsupport::TemporaryFolder& folder, const QString& name);
void writeFile(const QString& file, const QByteArray& content);
QByteArray readFile(const QString& file);

} // namespace guitest
