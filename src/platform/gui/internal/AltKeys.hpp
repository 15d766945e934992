#pragma once
// Internal: Alt chords are commands, not text. A key pressed with Alt (and neither
// Ctrl nor AltGr) that no menu mnemonic or accelerator took would otherwise type its
// character into Qt's editor, so Alt+Q puts a "q" into the statement. AltGr still
// types: X11 reports it as Qt::GroupSwitchModifier, Windows as Ctrl+Alt.
// GUI thread.

class QWidget;

namespace gui {

// Makes the editor widget pass over Alt chords: they change nothing in its text.
void ignoreAltChords(QWidget* editor);

} // namespace gui
