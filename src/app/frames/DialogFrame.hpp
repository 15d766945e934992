#pragma once
// A command frame loaded from a dialog template and ended by its OK and Cancel
// commands: ids 1 and 2 dismiss it with that id as result (a modeless one is hidden);
// every other command goes on to the next handler. Threads: as CommandFrame.

#include "CommandFrame.hpp"

class DialogFrame : public CommandFrame {
public:
    DialogFrame(const IResourceId& id, IWindow* parent, IWindow* owner);
    ~DialogFrame() override;

    bool command(ICommandEvent& event) override;
};
