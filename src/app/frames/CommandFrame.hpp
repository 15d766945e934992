#pragma once
// A frame window that is its own command handler: every command that reaches the
// frame (menu items, accelerators, push buttons, posted WM_COMMAND) goes to command,
// which each concrete window class implements. The frame is attached to itself from
// the end of its construction to the start of its destruction.
// Threads: as IFrameWindow; command runs on the GUI thread.

#include "ICommandHandler.hpp"
#include "IFrameWindow.hpp"

class CommandFrame : public IFrameWindow, public ICommandHandler {
public:
    // Frame from the dialog template id if there is one, else from frame resources.
    CommandFrame(const IResourceId& id, IWindow* parent, IWindow* owner);
    // Frame from frame resources with that style and rectangle; no title text.
    CommandFrame(IWindow* parent, const IResourceId& id, IWindow* owner, const IFrameWindow::Style& style,
                 const IRectangle& rectangle);
    // Top-level frame with that id in the user resource library.
    explicit CommandFrame(unsigned long id);
    // Top-level frame with that title, the id and the current default style.
    CommandFrame(const char* title, const IResourceId& id);
    ~CommandFrame() override;

    // true: handled.
    bool command(ICommandEvent& event) override = 0;
};
