#pragma once
// Internal: windows that come back from minimised. A frame that is shown or given the
// focus is restored (IWindow); a dialog window (a frame from a dialog template, a
// message box, the file and font dialogs) never stays minimised. Its window hints offer no minimise, but some
// window managers offer it anyway (openbox keeps its minimise button whatever the
// hints say), and minimising a dialog there minimises the window it belongs to with it:
// both come back at once, so that a dialog that waits for an answer stays on the screen.
// GUI thread.

class QWidget;

namespace gui {

// Restores a top-level window that is minimised, keeping its other states (maximised);
// true when it was minimised. Anything else is left as it is.
bool restoreFromMinimised(QWidget* window);

// Brings the dialog window (and the window it belongs to) back whenever it is minimised.
void keepFromStayingMinimised(QWidget* dialog);

} // namespace gui
