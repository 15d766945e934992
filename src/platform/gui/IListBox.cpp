#include "IListBox.hpp"

#include <QListWidget>

#include <string>

#include "GuiThread.hpp"
#include "IException.hpp"
#include "QtAccess.hpp"
#include "WindowData.hpp"

namespace {

QListWidget* listOf(const IWindow& window)
{
    auto* list = qobject_cast<QListWidget*>(IWindowData::of(window).requireWidget());
    if (!list) throwAt(IInvalidRequest("The window is not a list box"), IEXCEPTION_LOCATION());
    return list;
}

QListWidgetItem* itemAt(const IWindow& window, unsigned long index)
{
    QListWidget* list = listOf(window);
    if (index >= static_cast<unsigned long>(list->count())) {
        std::string text = "The list box has no item " + std::to_string(index);
        throwAt(IAccessError(text.c_str()), IEXCEPTION_LOCATION());
    }
    return list->item(static_cast<int>(index));
}

} // namespace

unsigned long IBaseListBox::count() const
{
    return gui::onGuiThread([&] { return static_cast<unsigned long>(listOf(*this)->count()); });
}

IString IBaseListBox::itemText(unsigned long index) const
{
    return gui::onGuiThread([&] { return qt::fromQString(itemAt(*this, index)->text()); });
}

IBaseListBox& IBaseListBox::select(unsigned long index, bool select)
{
    gui::onGuiThread([&] {
        QListWidgetItem* item = itemAt(*this, index);
        QListWidget* list = listOf(*this);
        if (select && list->selectionMode() == QAbstractItemView::SingleSelection) list->setCurrentItem(item);
        item->setSelected(select);
    });
    return *this;
}

IBaseListBox& IBaseListBox::deselect(unsigned long index)
{
    return select(index, false);
}

bool IBaseListBox::isSelected(unsigned long index) const
{
    return gui::onGuiThread([&] { return itemAt(*this, index)->isSelected(); });
}

long IBaseListBox::selection() const
{
    return gui::onGuiThread([&] {
        QListWidget* list = listOf(*this);
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->isSelected()) return static_cast<long>(i);
        return LIT_NONE;
    });
}

IBaseListBox& IBaseListBox::remove(unsigned long index)
{
    gui::onGuiThread([&] { delete itemAt(*this, index); });
    return *this;
}

IBaseListBox& IBaseListBox::removeAll()
{
    gui::onGuiThread([&] { listOf(*this)->clear(); });
    return *this;
}

IListBox::IListBox(unsigned long id, IWindow* parent)
{
    gui::onGuiThread([&] {
        auto* list = qobject_cast<QListWidget*>(findControl(parent, id));
        // NOLINTNEXTLINE(bugprone-lambda-function-name): "operator()" is the report's fixed text
        if (!list) throwAt(IInvalidRequest("The control is not a list box"), IEXCEPTION_LOCATION());
        // Clicks land on the list's viewport.
        wrapControl(this, id, parent, {list->viewport()});
    });
}

IListBox::IListBox(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle)
{
    gui::ensureApplication();
    gui::onGuiThread([&] {
        bool topLevel = false;
        auto* list = new QListWidget(qtParentFor(parent, owner, &topLevel));
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        adoptNewControl(this, list, id, parent, owner, rectangle, {list->viewport()});
        list->show();
    });
}

IListBox::~IListBox() = default;

unsigned long IListBox::add(long index, const char* text)
{
    IString copy(text);
    return gui::onGuiThread([&] {
        QListWidget* list = listOf(*this);
        int count = list->count();
        int at = count;
        if (index == LIT_SORTASCENDING || index == LIT_SORTDESCENDING) {
            // Sorted by the texts' bytes, as the program's sorted string sets are.
            const std::string& key = copy.str();
            at = 0;
            while (at < count) {
                std::string other = list->item(at)->text().toUtf8().toStdString();
                bool before = index == LIT_SORTASCENDING ? key < other : key > other;
                if (before) break;
                ++at;
            }
        } else if (index >= 0 && index <= count) {
            at = static_cast<int>(index);
        } else if (index != LIT_END) {
            std::string message = "The list box cannot insert at " + std::to_string(index);
            // NOLINTNEXTLINE(bugprone-lambda-function-name): "operator()" is the report's fixed text
            throwAt(IInvalidParameter(message.c_str()), IEXCEPTION_LOCATION());
        }
        list->insertItem(at, qt::toQString(copy));
        return static_cast<unsigned long>(at);
    });
}
