#pragma once
// A frame window: a top-level window (or, when its parent is another frame, a child
// window inside it) with its title bar, menu bar, client window and accelerator table.
// Built from frame resources or from a dialog template of the resource library.
//
// Its handlers see WM_COMMAND and WM_SYSCOMMAND from menu items, accelerators, push
// buttons and posted events; closing sends WM_CLOSE, whose default processing
// destroys the window (a dialog-template frame gets WM_COMMAND DID_CANCEL instead);
// destroying sends WM_DESTROY. SC_CLOSE's default processing closes the frame.
// A top-level frame from a dialog template has a title bar and a dialog border (a
// window menu only where the template has a system menu, never minimise or maximise),
// and it never stays minimised.
// Threads: as IWindow. showModally from a worker thread blocks only that worker.

#include "IResourceId.hpp"
#include "IWindow.hpp"

// A frame style: the first word holds frame styles (FS_...), the second the frame
// controls (FCF_...).
class IFrameWindowStyle {
public:
    constexpr IFrameWindowStyle(unsigned long first = 0, unsigned long second = 0)
        : first_(first), second_(second)
    {
    }
    constexpr unsigned long asUnsignedLong() const { return first_; }
    constexpr unsigned long asExtendedUnsignedLong() const { return second_; }
    constexpr IFrameWindowStyle operator|(const IFrameWindowStyle& other) const
    {
        return IFrameWindowStyle(first_ | other.first_, second_ | other.second_);
    }
    constexpr IFrameWindowStyle operator&(const IFrameWindowStyle& other) const
    {
        return IFrameWindowStyle(first_ & other.first_, second_ & other.second_);
    }
    constexpr IFrameWindowStyle operator~() const { return IFrameWindowStyle(~first_, ~second_); }
    IFrameWindowStyle& operator|=(const IFrameWindowStyle& other) { return *this = *this | other; }
    constexpr bool contains(const IFrameWindowStyle& other) const { return (*this & other) == other; }
    friend constexpr bool operator==(const IFrameWindowStyle& a, const IFrameWindowStyle& b)
    {
        return a.first_ == b.first_ && a.second_ == b.second_;
    }

private:
    unsigned long first_;
    unsigned long second_;
};

class IFrameWindow : public IWindow {
public:
    using Style = IFrameWindowStyle;

    static constexpr Style accelerator{FS_ACCELTABLE, 0};
    static constexpr Style windowList{FS_TASKLIST, 0};
    static constexpr Style dialogBorder{FS_DLGBORDER, 0};
    static constexpr Style border{FS_BORDER, 0};
    static constexpr Style sizingBorder{FS_SIZEBORDER, 0};
    static constexpr Style appDBCSStatus{FS_DBE_APPSTAT, 0};
    static constexpr Style titleBarStyle{0, FCF_TITLEBAR};
    static constexpr Style systemMenu{0, FCF_SYSMENU};
    static constexpr Style minimizeButton{0, FCF_MINBUTTON};
    static constexpr Style maximizeButton{0, FCF_MAXBUTTON};
    // windowList, sizingBorder, appDBCSStatus; title bar, system menu, minimize and maximize.
    static constexpr Style classDefaultStyle{0x8808, 0x33};

    // Where a frame built from a resource id comes from.
    enum FrameSource { noDialogResource = 0, dialogResource = 1, tryDialogResource = 2 };

    // From the dialog template id (dialogResource, tryDialogResource), else from frame
    // resources at the next shell position. A missing template is an error only for
    // dialogResource.
    IFrameWindow(const IResourceId& id, IWindow* parent, IWindow* owner,
                 FrameSource source = tryDialogResource, const Style& style = defaultStyle());
    // From frame resources with that rectangle (an empty one: the next shell rectangle).
    IFrameWindow(const IResourceId& id, IWindow* parent, IWindow* owner, const IRectangle& rectangle,
                 const Style& style = defaultStyle(), const char* title = nullptr);
    // Top-level frame with that id in the user resource library.
    explicit IFrameWindow(unsigned long id, FrameSource source = tryDialogResource,
                          const Style& style = defaultStyle());
    // Top-level frame with that title at the next shell position.
    IFrameWindow(const char* title, const IResourceId& id, const Style& style = defaultStyle());
    ~IFrameWindow() override;

    // [thread-safe] The class-wide style that constructors take when given none.
    static Style defaultStyle();
    static void setDefaultStyle(const Style& style);

    Style style() const;
    bool isFromDialogTemplate() const;

    IFrameWindow& setClient(IWindow* client);
    IWindow* client() const;

    // Sends WM_CLOSE through the handlers; nothing when the window no longer exists.
    virtual IFrameWindow& close();

    // Shows the frame modally and returns the result given to dismiss. From a worker
    // thread only that worker waits; after the message loop has ended (or when the
    // frame is destroyed meanwhile) it returns DID_CANCEL.
    virtual unsigned long showModally();
    // Ends showModally with result; a frame not shown modally is hidden instead, and
    // if it was active the focus goes to its owner, or to its parent.
    virtual IFrameWindow& dismiss(unsigned long result);
    bool isModal() const;
    unsigned long result() const;

    IFrameWindow& setFocus() override;

    // The title-bar text (ITitle sets it).
    IString titleText() const;

    // The rectangle where the next top-level frame goes, cascading from the upper left.
    static IRectangle nextShellRect();

protected:
    bool defaultProcessing(IEvent& event) override;
};
