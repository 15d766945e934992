/*
 * Puts a QLabel behind the static text control, either by wrapping the label a dialog already has
 * or by creating one. Both constructors and the text methods do their widget work on the GUI
 * thread, and labelOf checks the widget's type at each access.
 */
#include "IStaticText.hpp"

#include <QLabel>

#include "GuiThread.hpp"
#include "IException.hpp"
#include "QtAccess.hpp"
#include "WindowData.hpp"

namespace {
QLabel* labelOf(const IWindow& window)
{
    auto* label = qobject_cast<QLabel*>(IWindowData::of(window).requireWidget());
    if (!label) throwAt(IInvalidRequest("The window is not a static text"), IEXCEPTION_LOCATION());
    return label;
}
} // namespace

IStaticText::IStaticText(unsigned long id, IWindow* parent)
{
    gui::onGuiThread([&] {
        wrapControl(this, id, parent);
        // Called only for its check: an id that names another kind of widget fails here, not at
        // the first use of the text.
        labelOf(*this);
    });
}

IStaticText::IStaticText(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle)
{
    gui::ensureApplication();
    gui::onGuiThread([&] {
        bool topLevel = false;
        auto* label = new QLabel(qtParentFor(parent, owner, &topLevel));
        // Without this Qt would guess the format, and text that looks like markup would be
        // rendered instead of shown.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        adoptNewControl(this, label, id, parent, owner, rectangle);
        label->show();
    });
}

IStaticText::~IStaticText() = default;

IStaticText& IStaticText::setText(const char* text)
{
    IString copy(text);
    gui::onGuiThread([&] { labelOf(*this)->setText(qt::toQString(copy)); });
    return *this;
}

IStaticText& IStaticText::setText(const IResourceId& text)
{
    return setText(text.resourceLibrary().loadString(text.id()));
}

IString IStaticText::text() const
{
    return gui::onGuiThread([&] { return qt::fromQString(labelOf(*this)->text()); });
}
