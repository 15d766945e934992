#pragma once
// The base of controls: windows inside a frame or dialog. A control built with a
// window id and a parent wraps the control of that id that a dialog template made
// (its owner is then the parent); it does not own that window.

#include "IWindow.hpp"

class IControl : public IWindow {
protected:
    IControl() = default;
};
