#pragma once
// The font dialog. The constructor shows it modally; after OK the chosen font has been
// written into the IFont given to the settings. With bitmapOnly (FNTS_BITMAPONLY) it
// offers fixed-pitch fonts only. Threads: as IMessageBox.

#include "IResourceId.hpp"
#include "IWindowConstants.hpp"
#include "IString.hpp"

class IFont;
class IWindow;

// The style bits of a font dialog (FNTS_...).
class IFontDialogStyle {
public:
    constexpr IFontDialogStyle(unsigned long bits = 0) : bits_(bits) {}
    constexpr unsigned long asUnsignedLong() const { return bits_; }
    constexpr IFontDialogStyle operator|(const IFontDialogStyle& other) const
    {
        return IFontDialogStyle(bits_ | other.bits_);
    }
    constexpr bool contains(const IFontDialogStyle& other) const
    {
        return (bits_ & other.bits_) == other.bits_;
    }

private:
    unsigned long bits_;
};

class IFontDialog {
public:
    class Settings {
    public:
        explicit Settings(IFont* font);
        Settings& setTitle(const char* title);
        Settings& setTitle(const IResourceId& title);
        IFont* font() const { return font_; }
        IString title() const { return title_; }

    private:
        IFont* font_;
        IString title_;
    };

    using Style = IFontDialogStyle;
    static constexpr Style bitmapOnly{FNTS_BITMAPONLY};
    static Style defaultStyle() { return Style(); }

    IFontDialog(IWindow* parent, IWindow* owner, const Style& style, const Settings& settings);
    IFontDialog(IWindow* parent, IWindow* owner, const Settings& settings,
                const Style& style = defaultStyle());
    IFontDialog(const IFontDialog&) = delete;
    IFontDialog& operator=(const IFontDialog&) = delete;
    virtual ~IFontDialog();

    bool pressedOK() const { return pressedOK_; }

private:
    void run(IWindow* owner, const Style& style, const Settings& settings);
    bool pressedOK_ = false;
};
