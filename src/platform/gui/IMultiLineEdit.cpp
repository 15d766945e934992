#include "IMultiLineEdit.hpp"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextBlock>

#include <algorithm>
#include <mutex>
#include <string>

#include "GuiThread.hpp"
#include "IException.hpp"
#include "QtAccess.hpp"
#include "WindowData.hpp"

// The widget behind the edit control. Everything the control does to its text goes
// through this seam, so another widget (a read-only view of a large file) can stand
// in for the plain-text editor. Positions count characters; line ends are "\n".
// GUI thread.
struct IMultiLineEdit::View {
    virtual ~View() = default;
    virtual QWidget* widget() const = 0;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    virtual void insertAtCursor(const QString& text) = 0;
    virtual int length() const = 0;
    virtual int lineCount() const = 0;
    virtual int anchor() const = 0;
    virtual int cursor() const = 0;
    virtual void setSelection(int anchor, int cursor) = 0;
    virtual QString selectedText() const = 0;
    virtual void removeSelectedText() = 0;
    virtual void setTopLine(int line) = 0;
    virtual int topLine() const = 0;
    virtual void setWordWrap(bool wrap) = 0;
    virtual bool wordWrap() const = 0;
    virtual void setReadOnly(bool readOnly) = 0;
    virtual bool readOnly() const = 0;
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

class PlainTextView : public IMultiLineEdit::View {
public:
    explicit PlainTextView(QWidget* parent) : edit_(new QPlainTextEdit(parent)) {}

    QWidget* widget() const override { return edit_; }
    QString text() const override { return withLineFeeds(edit_->document()->toRawText()); }
    void setText(const QString& text) override { edit_->setPlainText(text); }
    void insertAtCursor(const QString& text) override { edit_->textCursor().insertText(text); }
    int length() const override { return std::max(0, edit_->document()->characterCount() - 1); }
    int lineCount() const override { return edit_->document()->blockCount(); }
    int anchor() const override { return edit_->textCursor().anchor(); }
    int cursor() const override { return edit_->textCursor().position(); }
    void setSelection(int anchor, int cursor) override
    {
        QTextCursor c = edit_->textCursor();
        c.setPosition(anchor);
        c.setPosition(cursor, QTextCursor::KeepAnchor);
        edit_->setTextCursor(c);
    }
    QString selectedText() const override { return withLineFeeds(edit_->textCursor().selectedText()); }
    void removeSelectedText() override { edit_->textCursor().removeSelectedText(); }
    void setTopLine(int line) override { edit_->verticalScrollBar()->setValue(line); }
    int topLine() const override { return edit_->verticalScrollBar()->value(); }
    void setWordWrap(bool wrap) override
    {
        edit_->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        edit_->setWordWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    }
    bool wordWrap() const override { return edit_->lineWrapMode() != QPlainTextEdit::NoWrap; }
    void setReadOnly(bool readOnly) override
    {
        edit_->setReadOnly(readOnly);
        // Read-only text can still be selected and copied with the keyboard.
        if (readOnly)
            edit_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    bool readOnly() const override { return edit_->isReadOnly(); }

private:
    QPlainTextEdit* edit_;
};

[[noreturn]] void fail(const std::string& text)
{
    throwAt(IAccessError(text.c_str()), IEXCEPTION_LOCATION());
}

[[noreturn]] void refuse(const char* text)
{
    throwAt(IInvalidRequest(text), IEXCEPTION_LOCATION());
}

// A file's text: UTF-8, or, where the bytes are not UTF-8, one character per byte,
// so that no byte of the file is lost.
QString decodeFileText(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) return QString::fromLatin1(bytes);
    return text;
}

} // namespace

IMultiLineEdit::IMultiLineEdit(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle,
                               const Style& style)
{
    gui::ensureApplication();
    gui::onGuiThread([&] {
        bool topLevel = false;
        auto view = std::make_unique<PlainTextView>(qtParentFor(parent, owner, &topLevel));
        QWidget* widget = view->widget();
        auto* edit = static_cast<QPlainTextEdit*>(widget);
        if (!style.contains(border)) edit->setFrameShape(QFrame::NoFrame);
        edit->setVerticalScrollBarPolicy(style.contains(verticalScroll) ? Qt::ScrollBarAsNeeded
                                                                        : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(style.contains(horizontalScroll) ? Qt::ScrollBarAsNeeded
                                                                            : Qt::ScrollBarAlwaysOff);
        view->setWordWrap(style.contains(wordWrap));
        view->setReadOnly(style.contains(readOnly));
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
        int length = v.length();
        auto clamp = [length](long position) {
            return position < 0 ? length : static_cast<int>(std::min<long>(position, length));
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
    QString name = qt::toQString(fileName);
    return withView(*this, view_, [&](View& v) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            fail("Cannot open the file " + name.toStdString() + ": " + file.errorString().toStdString());
        QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            fail("Cannot read the file " + name.toStdString() + ": " + file.errorString().toStdString());
        // One end-of-file byte is not text.
        if (!bytes.isEmpty() && bytes.back() == '\x1A') bytes.chop(1);
        QString text = decodeFileText(bytes);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        v.insertAtCursor(text);
        return static_cast<unsigned long>(text.size());
    });
}

unsigned long IMultiLineEdit::exportToFile(const char* fileName, EOLFormat type)
{
    if (type != cfText && type != noTran && type != winFormat)
        throwAt(IInvalidParameter("Unknown line-end format"), IEXCEPTION_LOCATION());
    QString name = qt::toQString(fileName);
    return withView(*this, view_, [&](View& v) {
        QString text = v.text();
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        QByteArray bytes = text.toUtf8();
        // Written beside the file and then renamed over it, so a failed save leaves
        // the old content; where that is not possible, written in place.
        QSaveFile file(name);
        file.setDirectWriteFallback(true);
        if (!file.open(QIODevice::WriteOnly))
            fail("Cannot create the file " + name.toStdString() + ": " + file.errorString().toStdString());
        if (file.write(bytes) != bytes.size() || !file.commit())
            fail("Cannot write the file " + name.toStdString() + ": " + file.errorString().toStdString());
        return static_cast<unsigned long>(bytes.size());
    });
}

IMultiLineEdit& IMultiLineEdit::setTop(unsigned long lineNumber)
{
    withView(*this, view_, [&](View& v) {
        v.setTopLine(static_cast<int>(lineNumber));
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
        v.setReadOnly(!update);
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
    if (IWindowData::of(*this).widget) view_->setReadOnly(event.parameter1().asUnsignedLong() != 0);
    event.setResult(wasReadOnly ? 1 : 0);
    return true;
}
