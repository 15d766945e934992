#pragma once
// The modeless dialog that shows one progress text while a worker thread waits for
// the database. Loaded hidden from its dialog template; its one control is the static
// text 101. Commands 1 and 2 hide it (DialogFrame). Created and destroyed on the main
// thread; the worker threads set its text, show, focus and hide it.

#include "DialogFrame.hpp"
#include "IStaticText.hpp"

class PleaseWaitDialog : public DialogFrame {
public:
    // A null or empty text leaves the template's (empty) text.
    PleaseWaitDialog(const IResourceId& id, IWindow* parent, IWindow* owner, const char* text = nullptr);
    ~PleaseWaitDialog() override;

    // Replaces the text; returns the text now shown.
    IString setText(const char* text);
    IString text() const;
    IStaticText& staticText() { return staticText_; }

private:
    IStaticText staticText_;
};
