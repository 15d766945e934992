#pragma once
// Internal: the frames that keep the message loop running. GUI thread only.

namespace gui {
// A top-level frame that is not a dialog was created / destroyed; when the last one
// goes, run's loop ends.
void primaryFrameCreated();
void primaryFrameDestroyed();
} // namespace gui
