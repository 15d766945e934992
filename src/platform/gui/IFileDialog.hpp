#pragma once
// The file dialog, for opening or saving a file. The constructor shows it modally and
// returns when it has ended. An initial file name with "*" or "?" is a pattern: it
// stands in the name field and filters the files shown ("*.*": every file); any other
// is the proposed name. In the open dialog, choosing a pattern that no file bears
// filters the files by it instead. Threads: as IMessageBox.

#include "IResourceId.hpp"
#include "IString.hpp"

class IWindow;

class IFileDialog {
public:
    class Settings {
    public:
        Settings() = default;
        Settings& setOpenDialog(bool open = true);
        Settings& setSaveAsDialog(bool saveAs = true);
        Settings& setFileName(const char* fileName);
        Settings& setTitle(const char* title);
        Settings& setTitle(const IResourceId& title);
        bool isOpenDialog() const { return !saveAs_; }
        bool isSaveAsDialog() const { return saveAs_; }
        IString fileName() const { return fileName_; }
        IString title() const { return title_; }

    private:
        bool saveAs_ = false;
        IString fileName_;
        IString title_;
    };

    class Style {
    public:
        constexpr Style(unsigned long bits = 0) : bits_(bits) {}
        constexpr unsigned long asUnsignedLong() const { return bits_; }
        constexpr Style operator|(const Style& other) const { return Style(bits_ | other.bits_); }

    private:
        unsigned long bits_;
    };
    static Style defaultStyle() { return Style(); }

    IFileDialog(IWindow* parent, IWindow* owner, const Settings& settings,
                const Style& style = defaultStyle());
    IFileDialog(const IFileDialog&) = delete;
    IFileDialog& operator=(const IFileDialog&) = delete;
    virtual ~IFileDialog();

    bool pressedOK() const { return pressedOK_; }
    // The full name of the chosen file; empty after Cancel.
    IString fileName() const { return fileName_; }

private:
    bool pressedOK_ = false;
    IString fileName_;
};
