#pragma once
// Internal: builds a frame's window and its controls (static texts, list boxes, push
// buttons) from a dialog template. GUI thread only.

class IFrameWindow;
class IWindow;
struct IDialogTemplate;
struct IWindowData;

namespace gui {

// Creates the frame's widget from the template's first item, inside the parent frame
// when the parent is one, else as a top-level dialog placed from the screen's lower
// left, then the template's controls. Throws IAccessError when the template has no
// frame item.
void buildFrameFromTemplate(IFrameWindow* frame, IWindowData& data, const IDialogTemplate& dialog,
                            IWindow* parent, IWindow* owner);

} // namespace gui
