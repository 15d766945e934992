#pragma once
// An editor window that knows its partner, the other editor window: the query window
// and the results window are a pair. Destroying either window's frame asks the partner
// to close, so closing one closes both; activatePartner moves the focus to the partner
// (command 413). The derived window answers its own commands in command, which serves
// both as the frame handler's command hook and as the command handler's operation.
//
// The partner pointer deletes the partner when it is destroyed while its auto-delete
// flag is set: the query window owns the results window, not the other way round.
// Threads: GUI thread; worker threads read the partner pointer, which is set while the
// windows are built and never changed afterwards.

#include "IFrameHandler.hpp"
#include "MLEFrame.hpp"
#include "TemplatePointer.hpp"

class PairedWindow : public IFrameHandler, public MLEFrame {
public:
    // The frame goes to the next shell position; the edit control takes the class-wide
    // default style, the system monospaced font and no word wrap.
    PairedWindow(const IResourceId& frameId, const IResourceId& editId, MLEFrame* partner,
                 const IFrameWindow::Style& frameStyle, IWindow* owner, IWindow* parent);
    ~PairedWindow() override;

    MLEFrame* partner() { return partner_.get(); }
    const MLEFrame* partner() const { return partner_.get(); }
    // For a partner pointer that is still empty.
    void setPartner(MLEFrame* window) { partner_.assign(window); }

    // Offered every event through each of the window's handler attachments.
    bool dispatchHandlerEvent(IEvent& event) override;

    // The partner's frame, then its edit control, gets the focus.
    virtual void activatePartner();

    bool command(ICommandEvent& event) override = 0;

protected:
    TemplatePointer<MLEFrame>& partnerPointer() { return partner_; }

private:
    TemplatePointer<MLEFrame> partner_;
};
