/*
 * Builds a window title from its stored parts and writes it to the Qt widget that carries the
 * title bar. The constructors and the setters of single parts store their values and then call
 * apply(), which joins them and hands the result to setText. The parts are kept here, while text()
 * reads the title back from the widget.
 */
#include "ITitle.hpp"

#include "GuiThread.hpp"
#include "QtAccess.hpp"
#include "WindowData.hpp"

namespace {
IString stringOrEmpty(const IResourceId& id)
{
    return id.id() == 0 ? IString() : id.resourceLibrary().loadString(id.id());
}
} // namespace

ITitle::ITitle(IWindow* frame, const IResourceId& objectText, const IResourceId& viewText,
               unsigned long viewNumber)
    : frame_(frame), objectText_(stringOrEmpty(objectText)), viewText_(stringOrEmpty(viewText)),
      viewNumber_(viewNumber)
{
    apply();
}

ITitle::ITitle(IWindow* frame, const char* objectText, const char* viewText, unsigned long viewNumber)
    : frame_(frame), objectText_(objectText), viewText_(viewText), viewNumber_(viewNumber)
{
    apply();
}

ITitle::~ITitle() = default;

void ITitle::apply()
{
    // Object "Log", view "Main" and number 2 give "Log - Main:2"; without a view the same gives
    // "Log:2". Number 0 adds nothing.
    IString text = objectText_;
    if (!viewText_.isEmpty()) text += IString(" - ") + viewText_;
    if (viewNumber_ != 0) text += IString(":") + IString::fromUnsigned(viewNumber_);
    setText(text);
}

// Leaves the stored parts alone, so the next change of a part replaces this text with the joined
// one.
ITitle& ITitle::setText(const char* text)
{
    IString copy(text);
    gui::onGuiThread([&] {
        QWidget* widget = titleWidgetOf(frame_);
        // Reached when the frame has no title widget; requireWidget then raises the exception that
        // says why.
        if (!widget) widget = IWindowData::of(*frame_).requireWidget()->window();
        widget->setWindowTitle(qt::toQString(copy));
    });
    return *this;
}

ITitle& ITitle::setText(const IResourceId& text)
{
    return setText(text.resourceLibrary().loadString(text.id()));
}

IString ITitle::text() const
{
    return gui::onGuiThread([&] {
        QWidget* widget = titleWidgetOf(frame_);
        return widget ? qt::fromQString(widget->windowTitle()) : IString();
    });
}

ITitle& ITitle::setObjectText(const char* objectText)
{
    objectText_ = objectText;
    apply();
    return *this;
}

ITitle& ITitle::setViewText(const char* viewText)
{
    viewText_ = viewText;
    apply();
    return *this;
}

ITitle& ITitle::setTitleText(const char* objectText, const char* viewText, unsigned long viewNumber)
{
    objectText_ = objectText;
    viewText_ = viewText;
    viewNumber_ = viewNumber;
    apply();
    return *this;
}
