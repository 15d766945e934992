#pragma once
// A modal message box. The severity chooses icon and buttons:
//   0 information: information icon, OK        1 warning: warning icon, Enter and Cancel
//   2 actionQuery: query icon, Retry and Cancel 3 error: error icon, Retry and Cancel
//   4 unrecoverable: error icon, OK             any other value raises IInvalidParameter
// Title: a title that was set and is not empty; else, when the owner is a real window
// (not absent, the desktop or the object window), the text its title bar shows when
// the box opens; else empty. The box's parent is the desktop, its owner the given one.
// Its window is a title bar and a border (no minimise, maximise or window menu), wide
// enough for the whole title within the screen, and it never stays minimised.
// Threads: any; from a worker only that worker waits (IApplication.hpp). After the
// message loop has ended show throws IInvalidRequest.

#include "IResourceId.hpp"
#include "IString.hpp"

class IWindow;

class IMessageBox {
public:
    enum Severity { information = 0, warning = 1, actionQuery = 2, error = 3, unrecoverable = 4 };
    enum Response { unknown = 0, enter, ok, cancel, retry };

    explicit IMessageBox(IWindow* owner);
    IMessageBox(const IMessageBox&) = delete;
    IMessageBox& operator=(const IMessageBox&) = delete;
    virtual ~IMessageBox();

    IMessageBox& setTitle(const char* title);
    IMessageBox& setTitle(const IResourceId& title);
    IString title() const { return title_; }
    IWindow* owner() const { return owner_; }

    // Shows the box and returns when the user has closed it. helpId is not used.
    virtual Response show(const char* text, Severity severity, unsigned long helpId = 0);
    virtual Response show(const IResourceId& text, Severity severity, unsigned long helpId = 0);

private:
    IWindow* owner_;
    IString title_;
};
