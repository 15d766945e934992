#include "IMultiLineEdit.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextBlock>

#include <algorithm>
#include <climits>
#include <mutex>
#include <string>

#include "AltKeys.hpp"
#include "GuiThread.hpp"
#include "IException.hpp"
#include "QtAccess.hpp"
#include "TextFileView.hpp"
#include "WindowData.hpp"

// The widget behind the edit control. Everything the control does to its text goes
// through this seam. A writable control is Qt's plain-text editor; a read-only one (the
// results window's) is a view of its text held once in memory, which lays out only
// what is on the screen, so that a file of millions of lines loads at once. Switching
// read-only on or off puts the other widget in place, with the text, selection, top
// line, word wrap and font. Positions count characters; line ends are "\n". GUI thread.
struct IMultiLineEdit::View {
    virtual ~View() = default;
    virtual QAbstractScrollArea* widget() const = 0;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    virtual void insertAtCursor(const QString& text) = 0;
    virtual long length() const = 0;
    virtual long lineCount() const = 0;
    virtual long anchor() const = 0;
    virtual long cursor() const = 0;
    virtual void setSelection(long anchor, long cursor) = 0;
    virtual QString selectedText() const = 0;
    virtual void removeSelectedText() = 0;
    virtual void setTopLine(long line) = 0;
    virtual long topLine() const = 0;
    virtual void setWordWrap(bool wrap) = 0;
    virtual bool wordWrap() const = 0;
    virtual bool readOnly() const = 0;
    // Inserts a file's text, read on the caller's thread, at the cursor; returns the
    // characters inserted. IAccessError when it does not fit in memory.
    virtual unsigned long insertFileText(FileText&& text) = 0;
    // Writes the whole text with CR LF line ends; returns the bytes written. IAccessError
    // when the file cannot be created or written.
    virtual unsigned long exportFile(const QString& fileName) const = 0;
};

namespace {

std::mutex defaultStyleMutex;
IMultiLineEdit::Style classWideStyle = IMultiLineEdit::classDefaultStyle;

// The document's paragraph and line separators are the control's line feeds.
QString withLineFeeds(QString text)
{
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

[[noreturn]] void fail(const std::string& text)
{
    throwAt(IAccessError(text.c_str()), IEXCEPTION_LOCATION());
}

[[noreturn]] void refuse(const char* text)
{
    throwAt(IInvalidRequest(text), IEXCEPTION_LOCATION());
}

// The writable control: Qt's plain-text editor.
class PlainTextView : public IMultiLineEdit::View {
public:
    explicit PlainTextView(QWidget* parent) : edit_(new QPlainTextEdit(parent)) {}

    QAbstractScrollArea* widget() const override { return edit_; }
    QString text() const override { return withLineFeeds(edit_->document()->toRawText()); }
    void setText(const QString& text) override { edit_->setPlainText(text); }
    void insertAtCursor(const QString& text) override { edit_->textCursor().insertText(text); }
    long length() const override { return std::max(0, edit_->document()->characterCount() - 1); }
    long lineCount() const override { return edit_->document()->blockCount(); }
    long anchor() const override { return edit_->textCursor().anchor(); }
    long cursor() const override { return edit_->textCursor().position(); }
    void setSelection(long anchor, long cursor) override
    {
        QTextCursor c = edit_->textCursor();
        c.setPosition(static_cast<int>(anchor));
        c.setPosition(static_cast<int>(cursor), QTextCursor::KeepAnchor);
        edit_->setTextCursor(c);
    }
    QString selectedText() const override { return withLineFeeds(edit_->textCursor().selectedText()); }
    void removeSelectedText() override { edit_->textCursor().removeSelectedText(); }
    void setTopLine(long line) override
    {
        edit_->verticalScrollBar()->setValue(static_cast<int>(std::min<long>(line, INT_MAX)));
    }
    long topLine() const override { return edit_->verticalScrollBar()->value(); }
    void setWordWrap(bool wrap) override
    {
        edit_->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        edit_->setWordWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    }
    bool wordWrap() const override { return edit_->lineWrapMode() != QPlainTextEdit::NoWrap; }
    bool readOnly() const override { return false; }
    unsigned long insertFileText(FileText&& file) override
    {
        // The read text is valid UTF-8, its bytes of their own already their characters;
        // a byte-order mark at its start is a character like any other.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        const QString text = decoder.decode(file.content.text);
        file.content = TextFileContent(); // its memory back before the editor takes the text
        insertAtCursor(text);
        return static_cast<unsigned long>(text.size());
    }
    unsigned long exportFile(const QString& name) const override
    {
        QString content = text();
        content.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        QByteArray bytes = content.toUtf8();
        // Written beside the file and then renamed over it, so a failed save leaves
        // the old content; where that is not possible, written in place.
        QSaveFile file(name);
        file.setDirectWriteFallback(true);
        if (!file.open(QIODevice::WriteOnly))
            fail("Cannot create the file " + name.toStdString() + ": " + file.errorString().toStdString());
        if (file.write(bytes) != bytes.size() || !file.commit())
            fail("Cannot write the file " + name.toStdString() + ": " + file.errorString().toStdString());
        return static_cast<unsigned long>(bytes.size());
    }

private:
    QPlainTextEdit* edit_;
};

// The read-only control: the text held once in memory and laid out only where it is
// shown. Its positions are bytes of UTF-8; the view converts them to characters.
class FileTextView : public IMultiLineEdit::View {
public:
    explicit FileTextView(QWidget* parent) : view_(new TextFileView(parent)) {}

    QAbstractScrollArea* widget() const override { return view_; }
    QString text() const override { return QString::fromUtf8(view_->text()); }
    void setText(const QString& text) override { view_->setText(text.toUtf8()); }
    void insertAtCursor(const QString& text) override
    {
        // Only a writable control inserts typed or pasted text; this keeps the seam whole.
        const qint64 at = view_->cursorPosition();
        const qint64 top = view_->topLine();
        const QByteArray inserted = text.toUtf8();
        QByteArray whole = view_->text();
        whole.insert(at, inserted);
        view_->setText(whole);
        view_->setSelection(at + inserted.size(), at + inserted.size());
        view_->setTopLine(top);
    }
    long length() const override { return static_cast<long>(view_->characterCount()); }
    long lineCount() const override { return static_cast<long>(view_->lineCount()); }
    long anchor() const override { return static_cast<long>(view_->characterOf(view_->anchorPosition())); }
    long cursor() const override { return static_cast<long>(view_->characterOf(view_->cursorPosition())); }
    void setSelection(long anchor, long cursor) override
    {
        view_->setSelection(view_->positionOfCharacter(anchor), view_->positionOfCharacter(cursor));
        view_->ensureCursorVisible();
    }
    QString selectedText() const override { return QString::fromUtf8(view_->selectedText()); }
    void removeSelectedText() override
    {
        const qint64 from = view_->selectionStart();
        QByteArray whole = view_->text();
        whole.remove(from, view_->selectionEnd() - from);
        const qint64 top = view_->topLine();
        view_->setText(whole);
        view_->setSelection(from, from);
        view_->setTopLine(top);
    }
    void setTopLine(long line) override { view_->setTopLine(line); }
    long topLine() const override { return static_cast<long>(view_->topLine()); }
    void setWordWrap(bool wrap) override { view_->setWordWrap(wrap); }
    bool wordWrap() const override { return view_->wordWrap(); }
    bool readOnly() const override { return true; }
    unsigned long insertFileText(FileText&& file) override
    {
        const qint64 before = view_->characterCount();
        QString error;
        if (!view_->insertFileText(std::move(file), &error)) fail(error.toStdString());
        return static_cast<unsigned long>(view_->characterCount() - before);
    }
    unsigned long exportFile(const QString& name) const override
    {
        QString error;
        if (!view_->exportFile(name, &error)) fail(error.toStdString());
        // Each line feed went out as CR LF.
        return static_cast<unsigned long>(view_->textLength() + view_->lineCount() - 1);
    }

private:
    TextFileView* view_;
};

std::unique_ptr<IMultiLineEdit::View> makeView(bool readOnly, QWidget* parent)
{
    if (readOnly) return std::make_unique<FileTextView>(parent);
    auto view = std::make_unique<PlainTextView>(parent);
    gui::ignoreAltChords(view->widget());
    return view;
}

// Puts a new view in the place of the control's current one: the same Qt parent, place
// in the frame, geometry, look, window id, text, selection, top line, word wrap, font,
// visibility and focus. The old widget goes with the window's release of it.
void replaceView(IMultiLineEdit& edit, std::unique_ptr<IMultiLineEdit::View>& view, bool readOnly)
{
    IWindowData& data = IWindowData::of(edit);
    QAbstractScrollArea* old = view->widget();
    QWidget* parent = old->parentWidget();
    std::unique_ptr<IMultiLineEdit::View> next = makeView(readOnly, parent);
    QAbstractScrollArea* widget = next->widget();
    // The window layer keeps what it knows of a widget (window id, font name) in properties.
    for (const QByteArray& name : old->dynamicPropertyNames())
        widget->setProperty(name.constData(), old->property(name.constData()));
    widget->setFrameShape(old->frameShape());
    widget->setVerticalScrollBarPolicy(old->verticalScrollBarPolicy());
    widget->setHorizontalScrollBarPolicy(old->horizontalScrollBarPolicy());
    widget->setFont(old->font());
    widget->setEnabled(old->isEnabled());
    widget->setGeometry(old->geometry());
    next->setWordWrap(view->wordWrap());
    next->setText(view->text());
    const long anchor = view->anchor();
    const long cursor = view->cursor();
    const long top = view->topLine();
    next->setSelection(anchor, cursor);
    next->setTopLine(top);
    const bool hidden = old->isHidden();
    const bool focused = old->hasFocus();

    if (auto* main = qobject_cast<QMainWindow*>(parent); main && main->centralWidget() == old) {
        main->takeCentralWidget(); // the frame's client: the new widget takes its place
        main->setCentralWidget(widget);
    } else if (parent && parent->layout() && parent->layout()->indexOf(old) >= 0) {
        delete parent->layout()->replaceWidget(old, widget);
    }
    data.releaseWidget();
    data.setWidget(widget, true, {widget->viewport()});
    view = std::move(next);
    widget->setVisible(!hidden);
    if (focused) widget->setFocus();
}

} // namespace

IMultiLineEdit::IMultiLineEdit(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle,
                               const Style& style)
{
    gui::ensureApplication();
    gui::onGuiThread([&] {
        bool topLevel = false;
        std::unique_ptr<View> view =
            makeView(style.contains(readOnly), qtParentFor(parent, owner, &topLevel));
        QAbstractScrollArea* edit = view->widget();
        QWidget* widget = edit;
        if (!style.contains(border)) edit->setFrameShape(QFrame::NoFrame);
        edit->setVerticalScrollBarPolicy(style.contains(verticalScroll) ? Qt::ScrollBarAsNeeded
                                                                        : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(style.contains(horizontalScroll) ? Qt::ScrollBarAsNeeded
                                                                            : Qt::ScrollBarAlwaysOff);
        view->setWordWrap(style.contains(wordWrap));
        adoptNewControl(this, widget, id, parent, owner, rectangle, {edit->viewport()});
        view_ = std::move(view);
        widget->setVisible(style.contains(visible));
    });
}

// The view does not own its widget: that goes with the window (IWindow's destructor).
IMultiLineEdit::~IMultiLineEdit() = default;

IMultiLineEdit::Style IMultiLineEdit::defaultStyle()
{
    std::lock_guard<std::mutex> guard(defaultStyleMutex);
    return classWideStyle;
}

void IMultiLineEdit::setDefaultStyle(const Style& style)
{
    std::lock_guard<std::mutex> guard(defaultStyleMutex);
    classWideStyle = style;
}

namespace {
template <class F>
auto withView(const IMultiLineEdit& edit, const std::unique_ptr<IMultiLineEdit::View>& view, F&& function)
{
    return gui::onGuiThread([&] {
        IWindowData::of(edit).requireWidget();
        return function(*view);
    });
}
} // namespace

IString IMultiLineEdit::text() const
{
    return withView(*this, view_, [](View& v) { return qt::fromQString(v.text()); });
}

IMultiLineEdit& IMultiLineEdit::setText(const char* text)
{
    QString copy = qt::toQString(text);
    copy.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    withView(*this, view_, [&](View& v) {
        v.setText(copy);
        return 0;
    });
    return *this;
}

unsigned long IMultiLineEdit::textLength() const
{
    return withView(*this, view_, [](View& v) { return static_cast<unsigned long>(v.length()); });
}

unsigned long IMultiLineEdit::numberOfLines() const
{
    return withView(*this, view_, [](View& v) { return static_cast<unsigned long>(v.lineCount()); });
}

bool IMultiLineEdit::hasSelectedText() const
{
    return withView(*this, view_, [](View& v) { return v.anchor() != v.cursor(); });
}

IString IMultiLineEdit::selectedText() const
{
    return withView(*this, view_, [](View& v) { return qt::fromQString(v.selectedText()); });
}

IMultiLineEdit& IMultiLineEdit::copy(unsigned long)
{
    withView(*this, view_, [](View& v) {
        if (v.anchor() == v.cursor()) refuse("No text is selected");
        QGuiApplication::clipboard()->setText(v.selectedText());
        return 0;
    });
    return *this;
}

IMultiLineEdit& IMultiLineEdit::cut(unsigned long)
{
    withView(*this, view_, [](View& v) {
        if (v.anchor() == v.cursor()) refuse("No text is selected");
        if (v.readOnly()) refuse("The text is read-only");
        QGuiApplication::clipboard()->setText(v.selectedText());
        v.removeSelectedText();
        return 0;
    });
    return *this;
}

IMultiLineEdit& IMultiLineEdit::paste(unsigned long)
{
    withView(*this, view_, [](View& v) {
        QString text = QGuiApplication::clipboard()->text();
        if (text.isEmpty()) refuse("The clipboard holds no text");
        if (v.readOnly()) refuse("The text is read-only");
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        v.insertAtCursor(text);
        return 0;
    });
    return *this;
}

IMultiLineEdit& IMultiLineEdit::selectRange(const IRange& range, unsigned long)
{
    withView(*this, view_, [&](View& v) {
        long length = v.length();
        auto clamp = [length](long position) {
            return position < 0 ? length : std::min<long>(position, length);
        };
        v.setSelection(clamp(range.lowerBound()), clamp(range.upperBound()));
        return 0;
    });
    return *this;
}

IRange IMultiLineEdit::selectedRange() const
{
    return withView(*this, view_, [](View& v) {
        return IRange(std::min(v.anchor(), v.cursor()), std::max(v.anchor(), v.cursor()));
    });
}

unsigned long IMultiLineEdit::cursorPosition() const
{
    return withView(*this, view_, [](View& v) { return static_cast<unsigned long>(v.cursor()); });
}

IMultiLineEdit& IMultiLineEdit::setCursorPosition(unsigned long position)
{
    return selectRange(IRange(static_cast<long>(position), static_cast<long>(position)));
}

IMultiLineEdit& IMultiLineEdit::removeAll()
{
    withView(*this, view_, [](View& v) {
        v.setText(QString());
        return 0;
    });
    return *this;
}

unsigned long IMultiLineEdit::importFromFile(const char* fileName, EOLFormat type)
{
    if (type != cfText && type != noTran && type != winFormat)
        throwAt(IInvalidParameter("Unknown line-end format"), IEXCEPTION_LOCATION());
    // Opened and read on the calling thread (the Open or the Run Query thread): a file
    // that is slow to read holds up only that thread, and the GUI thread takes in the
    // text alone. Only a regular file is read, so opening never blocks.
    FileText text;
    QString error;
    if (!TextStore::read(qt::toQString(fileName), text, &error)) fail(error.toStdString());
    return withView(*this, view_, [&](View& v) { return v.insertFileText(std::move(text)); });
}

unsigned long IMultiLineEdit::exportToFile(const char* fileName, EOLFormat type)
{
    if (type != cfText && type != noTran && type != winFormat)
        throwAt(IInvalidParameter("Unknown line-end format"), IEXCEPTION_LOCATION());
    QString name = qt::toQString(fileName);
    return withView(*this, view_, [&](View& v) { return v.exportFile(name); });
}

IMultiLineEdit& IMultiLineEdit::setTop(unsigned long lineNumber)
{
    withView(*this, view_, [&](View& v) {
        v.setTopLine(static_cast<long>(lineNumber));
        return 0;
    });
    return *this;
}

unsigned long IMultiLineEdit::top() const
{
    return withView(*this, view_, [](View& v) { return static_cast<unsigned long>(v.topLine()); });
}

bool IMultiLineEdit::isWordWrap() const
{
    return withView(*this, view_, [](View& v) { return v.wordWrap(); });
}

IMultiLineEdit& IMultiLineEdit::enableWordWrap(bool wrap)
{
    withView(*this, view_, [&](View& v) {
        v.setWordWrap(wrap);
        return 0;
    });
    return *this;
}

IMultiLineEdit& IMultiLineEdit::disableWordWrap()
{
    return enableWordWrap(false);
}

bool IMultiLineEdit::isWriteable() const
{
    return withView(*this, view_, [](View& v) { return !v.readOnly(); });
}

IMultiLineEdit& IMultiLineEdit::enableDataUpdate(bool update)
{
    withView(*this, view_, [&](View& v) {
        if (v.readOnly() == update) replaceView(*this, view_, !update);
        return 0;
    });
    return *this;
}

IMultiLineEdit& IMultiLineEdit::disableDataUpdate()
{
    return enableDataUpdate(false);
}

bool IMultiLineEdit::defaultProcessing(IEvent& event)
{
    if (event.eventId() != MLM_SETREADONLY) return IControl::defaultProcessing(event);
    bool wasReadOnly = view_->readOnly();
    bool becomesReadOnly = event.parameter1().asUnsignedLong() != 0;
    if (IWindowData::of(*this).widget && becomesReadOnly != wasReadOnly)
        replaceView(*this, view_, becomesReadOnly);
    event.setResult(wasReadOnly ? 1 : 0);
    return true;
}
