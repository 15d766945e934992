#pragma once
// Handlers that record what they see, for the window-layer tests.

#include <string>
#include <vector>

#include "ICommandHandler.hpp"
#include "IFrameWindow.hpp"

namespace testres {

// Logs "name:id" for each command ("name:sys id" for system commands) and answers
// as told; dismisses the frame on DID_OK and DID_CANCEL when asked to.
class CommandRecorder : public ICommandHandler {
public:
    CommandRecorder(std::vector<std::string>& log, std::string name, bool handles = false)
        : log_(log), name_(std::move(name)), handles_(handles)
    {
    }
    bool dismissOnOkCancel = false;
    IFrameWindow* frame = nullptr;

protected:
    bool command(ICommandEvent& event) override
    {
        log_.push_back(name_ + ":" + std::to_string(event.commandId()));
        if (dismissOnOkCancel && frame && (event.commandId() == DID_OK || event.commandId() == DID_CANCEL)) {
            frame->dismiss(event.commandId());
            return true;
        }
        return handles_;
    }
    bool systemCommand(ICommandEvent& event) override
    {
        log_.push_back(name_ + ":sys " + std::to_string(event.commandId()));
        return false;
    }

private:
    std::vector<std::string>& log_;
    std::string name_;
    bool handles_;
};

// Logs every event id it sees and handles none.
class EventRecorder : public IHandler {
public:
    std::vector<unsigned long> events;
    bool dispatchHandlerEvent(IEvent& event) override
    {
        events.push_back(event.eventId());
        return false;
    }
    bool saw(unsigned long eventId) const
    {
        for (unsigned long id : events)
            if (id == eventId) return true;
        return false;
    }
};

} // namespace testres
