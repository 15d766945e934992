#pragma once

namespace gui {

// Keeps a window whose title is empty without a title on X11 as well. Qt names an
// untitled window after the application in _NET_WM_NAME, which is what window
// managers show; this clears that name again whenever such a window is shown or its
// title becomes empty. Call once, on the GUI thread, after the QApplication exists.
void keepEmptyTitlesEmpty();

} // namespace gui
