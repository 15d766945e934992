#include "IHandler.hpp"

#include <algorithm>

#include "GuiThread.hpp"
#include "IException.hpp"
#include "WindowData.hpp"

IHandler::IHandler() = default;

IHandler::~IHandler()
{
    auto detach = [this] {
        for (IWindow* window : windows_) {
            auto& handlers = IWindowData::of(*window).handlers;
            handlers.erase(std::remove(handlers.begin(), handlers.end(), this), handlers.end());
        }
        windows_.clear();
    };
    if (windows_.empty()) return;
    try {
        gui::invokeBlocking(detach);
    } catch (...) {
        // The GUI thread serves no more calls and dispatches nothing: detach here.
        detach();
    }
}

IHandler& IHandler::handleEventsFor(IWindow* window)
{
    gui::onGuiThread([&] {
        IWindowData::of(*window).handlers.push_back(this);
        windows_.push_back(window);
    });
    return *this;
}

IHandler& IHandler::stopHandlingEventsFor(IWindow* window)
{
    auto detach = [this, window] {
        auto& handlers = IWindowData::of(*window).handlers;
        auto it = std::find(handlers.rbegin(), handlers.rend(), this);
        if (it != handlers.rend()) handlers.erase(std::next(it).base());
        auto own = std::find(windows_.begin(), windows_.end(), window);
        if (own != windows_.end()) windows_.erase(own);
    };
    // Destructors detach their handlers, also on a worker after the message loop has
    // ended: then the GUI thread dispatches nothing any more, and the worker detaches.
    if (gui::isGuiThread() || gui::acceptsWorkerWindowCalls()) {
        try {
            gui::invokeBlocking(detach);
            return *this;
        } catch (const IInvalidRequest&) {
            if (gui::acceptsWorkerWindowCalls()) throw;
        }
    }
    detach();
    return *this;
}
