#pragma once
// The multi-line edit control. It keeps line ends as line feeds inside; the files it
// imports and exports have CR LF line ends. Export writes no end-of-file byte (an
// empty text gives an empty file) and writes the text as UTF-8; import drops one
// trailing 0x1A byte if present and loses no other character: it decodes by the tool's
// one UTF-8 rule (a well-formed sequence is its character, any other byte the Latin-1
// character of its own), so a file of valid text is saved back as it came.
// Positions count characters from 0. A read-only control
// shows its text in a viewer that holds it once in memory and lays out only what is
// on the screen, so that a results file of millions of lines loads at once.
// Clipboard operations raise IException when there is nothing to cut, copy or paste.
// Threads: as IWindow.

#include <memory>

#include "IControl.hpp"
#include "IGeometry.hpp"

// The style bits of an edit control (MLS_..., WS_VISIBLE).
class IMultiLineEditStyle {
public:
    constexpr IMultiLineEditStyle(unsigned long bits = 0) : bits_(bits) {}
    constexpr unsigned long asUnsignedLong() const { return bits_; }
    constexpr IMultiLineEditStyle operator|(const IMultiLineEditStyle& other) const
    {
        return IMultiLineEditStyle(bits_ | other.bits_);
    }
    constexpr IMultiLineEditStyle operator&(const IMultiLineEditStyle& other) const
    {
        return IMultiLineEditStyle(bits_ & other.bits_);
    }
    constexpr IMultiLineEditStyle operator~() const { return IMultiLineEditStyle(~bits_); }
    constexpr bool contains(const IMultiLineEditStyle& other) const
    {
        return (bits_ & other.bits_) == other.bits_;
    }
    friend constexpr bool operator==(const IMultiLineEditStyle& a, const IMultiLineEditStyle& b)
    {
        return a.bits_ == b.bits_;
    }

private:
    unsigned long bits_;
};

class IMultiLineEdit : public IControl {
public:
    using Style = IMultiLineEditStyle;

    static constexpr Style visible{WS_VISIBLE};
    static constexpr Style wordWrap{MLS_WORDWRAP};
    static constexpr Style border{MLS_BORDER};
    static constexpr Style verticalScroll{MLS_VSCROLL};
    static constexpr Style horizontalScroll{MLS_HSCROLL};
    static constexpr Style readOnly{MLS_READONLY};
    // visible, word wrap, border, vertical scroll bar
    static constexpr Style classDefaultStyle{0x80000007};

    // Line-end forms of imported and exported files: both read and write CR LF here.
    enum EOLFormat { cfText = 0, noTran = 1, winFormat = 2 };

    // The value of an upper bound that means the end of the text.
    static constexpr long endOfText = -2;

    IMultiLineEdit(unsigned long id, IWindow* parent, IWindow* owner,
                   const IRectangle& rectangle = IRectangle(), const Style& style = defaultStyle());
    ~IMultiLineEdit() override;

    // [thread-safe] The class-wide style that the constructor takes when given none.
    static Style defaultStyle();
    static void setDefaultStyle(const Style& style);

    IString text() const;
    IMultiLineEdit& setText(const char* text);
    unsigned long textLength() const;
    unsigned long numberOfLines() const;

    IMultiLineEdit& cut(unsigned long timeStamp = 0);
    IMultiLineEdit& copy(unsigned long timeStamp = 0);
    IMultiLineEdit& paste(unsigned long timeStamp = 0);
    bool hasSelectedText() const;
    IString selectedText() const;

    // Selects from the lower to the upper bound (endOfText, or any negative bound, is the
    // end of the text); the cursor goes to the upper bound.
    IMultiLineEdit& selectRange(const IRange& range = IRange(0, endOfText), unsigned long timeStamp = 0);
    IRange selectedRange() const;
    unsigned long cursorPosition() const;
    IMultiLineEdit& setCursorPosition(unsigned long position);

    IMultiLineEdit& removeAll();

    // Inserts the file's text at the cursor; returns the number of characters read.
    // The file is read on the calling thread, which may be any thread, and only its text
    // goes to the GUI thread. IAccessError when the file cannot be opened or read; a file
    // that is not a regular file (a FIFO, a device, a folder) is one that cannot be
    // opened, so the call never blocks.
    unsigned long importFromFile(const char* fileName, EOLFormat type = cfText);
    // Writes the whole text; returns the number of bytes written. IAccessError when the
    // file cannot be created or written (an existing file then keeps its content).
    unsigned long exportToFile(const char* fileName, EOLFormat type = cfText);

    IMultiLineEdit& setTop(unsigned long lineNumber);
    unsigned long top() const;

    bool isWordWrap() const;
    IMultiLineEdit& enableWordWrap(bool wrap = true);
    IMultiLineEdit& disableWordWrap();

    bool isWriteable() const;
    bool isReadOnly() const { return !isWriteable(); }
    IMultiLineEdit& enableDataUpdate(bool update = true);
    IMultiLineEdit& disableDataUpdate();

protected:
    bool defaultProcessing(IEvent& event) override;

public:
    // Internal: the widget behind the control (defined with the control).
    struct View;

private:
    std::unique_ptr<View> view_; // GUI thread only
};

constexpr IMultiLineEdit::EOLFormat MLFIE_CFTEXT = IMultiLineEdit::cfText;
constexpr IMultiLineEdit::EOLFormat MLFIE_NOTRANS = IMultiLineEdit::noTran;
constexpr IMultiLineEdit::EOLFormat MLFIE_WINFMT = IMultiLineEdit::winFormat;
