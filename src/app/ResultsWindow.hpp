#pragma once
// The Results Window: the read-only editor that shows the results file of the last
// query. Created hidden by the query window, which owns it; it does not own the query
// window. It answers only 413, which moves the focus to the query window.
// Threads: as PairedWindow; Run Query threads load and show it.

#include "PairedWindow.hpp"

class ResultsWindow : public PairedWindow {
public:
    ResultsWindow(const IResourceId& frameId, const IResourceId& editId, MLEFrame* partner,
                  const IFrameWindow::Style& frameStyle, IWindow* owner, IWindow* parent);
    ~ResultsWindow() override;

    bool command(ICommandEvent& event) override;
};
