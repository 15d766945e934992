#pragma once
// A command frame with a menu bar and a title: a window with resource id N gets menu
// N, title string N and, when its style has FS_ACCELTABLE, accelerator table N.
// Abstract: the concrete window supplies command. Threads: as CommandFrame.

#include "CommandFrame.hpp"
#include "MenuBarHolder.hpp"
#include "TitleHolder.hpp"

class MenuFrame : public CommandFrame, public MenuBarHolder, public TitleHolder {
public:
    MenuFrame(IWindow* owner, const IResourceId& id, IWindow* parent, const IFrameWindow::Style& style,
              const IRectangle& rectangle);
    MenuFrame(const IResourceId& id, IWindow* parent, IWindow* owner);
    explicit MenuFrame(unsigned long id);
    // The title is the given text, not a string resource.
    MenuFrame(const char* title, const IResourceId& id);
    ~MenuFrame() override;
};
