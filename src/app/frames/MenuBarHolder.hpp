#pragma once
// Holds a frame's menu bar, loaded from the menu resource with the frame's id.
// Threads: as IMenu.

#include "IMenu.hpp"

class MenuBarHolder {
public:
    MenuBarHolder(const IResourceId& menuId, IFrameWindow* frame);
    ~MenuBarHolder();

    IMenuBar& menuBar() { return menuBar_; }
    const IMenuBar& menuBar() const { return menuBar_; }

private:
    IMenuBar menuBar_;
};
