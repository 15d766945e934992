#pragma once
// The editor window's command handler: turns the editor command ids 601 to 612 (New,
// Open, Save, Save as, Cut, Copy, Paste, Select All, Deselect All, Font, Word Wrap)
// into virtual calls of its MLEFrame's command operations and answers true for them.
// Every other id, the Options submenu 610 among them, answers false and goes on to the
// window's other handlers. GUI thread.

#include "ICommandHandler.hpp"

class MLEFrame;

class MLECommandHandler : public ICommandHandler {
public:
    explicit MLECommandHandler(MLEFrame* owner);
    ~MLECommandHandler() override;

protected:
    bool command(ICommandEvent& event) override;

private:
    MLEFrame* owner_; // not owned
};
