#pragma once
// Internal: accelerator tables. One application-wide event filter sees every key
// before the window with the focus does; when the frame that the focused window lies
// in (within its top-level window) has a table with an entry for the key, the key is
// consumed and the entry's command is posted to that frame as WM_COMMAND (source
// CMDSRC_ACCELERATOR), or WM_SYSCOMMAND with AF_SYSCOMMAND. Other keys go on as usual.
// GUI thread.

#include <QString>
#include <Qt>

#include "IResourceData.hpp"

namespace gui {

void installAcceleratorFilter();

// The entry of table that a key press with this Qt key, modifiers and text matches, or null.
const IAcceleratorEntry* findAccelerator(const IAcceleratorTableTemplate& table, int key,
                                         Qt::KeyboardModifiers modifiers, const QString& text);

} // namespace gui
