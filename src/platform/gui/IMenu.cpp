#include "IMenu.hpp"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <string>
#include <vector>

#include "FrameWidgets.hpp"
#include "GuiThread.hpp"
#include "IException.hpp"
#include "IFrameWindow.hpp"
#include "MenuText.hpp"
#include "QtAccess.hpp"
#include "WindowData.hpp"

struct IMenuData {
    struct Item {
        unsigned long id;
        QPointer<QAction> action;
        const char* text;
        bool checked;
    };
    QPointer<QMenuBar> bar;
    std::vector<Item> items; // GUI thread

    std::vector<Item*> itemsWithId(unsigned long id)
    {
        std::vector<Item*> found;
        for (Item& item : items)
            if (item.id == id) found.push_back(&item);
        if (found.empty()) {
            std::string text = "The menu has no item " + std::to_string(id);
            throwAt(IInvalidParameter(text.c_str()), IEXCEPTION_LOCATION());
        }
        return found;
    }
};

namespace {

// Posts the item's command to the frame: a menu choice arrives like any other
// command, after the menu has closed.
void connectItem(QAction* action, IFrameWindow* frame, IMenuData* data, std::size_t index,
                 const IMenuItemTemplate& item)
{
    unsigned long eventId = (item.style & MIS_SYSCOMMAND) ? WM_SYSCOMMAND : WM_COMMAND;
    unsigned short id = item.id;
    std::uint64_t serial = IWindowData::of(*frame).serial;
    QObject::connect(action, &QAction::triggered, action, [action, frame, serial, data, index, eventId, id] {
        // The check mark is the program's to set, not the click's.
        action->setChecked(data->items[index].checked);
        if (IWindowData::isAlive(frame, serial))
            frame->postEvent(eventId, IEventParameter1(id, 0), IEventParameter2(CMDSRC_MENU, 1));
    });
}

} // namespace

IMenu::IMenu() : data_(std::make_unique<IMenuData>()) {}

IMenu::~IMenu()
{
    QPointer<QMenuBar> bar = data_->bar;
    gui::invokeFromDestructor([bar] {
        if (bar) delete bar.data();
    });
}

IMenu& IMenu::enableItem(unsigned long itemId, bool enable)
{
    gui::onGuiThread([&] {
        for (auto* item : data_->itemsWithId(itemId))
            if (item->action) item->action->setEnabled(enable);
    });
    return *this;
}

IMenu& IMenu::disableItem(unsigned long itemId)
{
    return enableItem(itemId, false);
}

bool IMenu::isItemEnabled(unsigned long itemId) const
{
    return gui::onGuiThread([&] {
        auto items = data_->itemsWithId(itemId);
        return items.front()->action && items.front()->action->isEnabled();
    });
}

IMenu& IMenu::checkItem(unsigned long itemId, bool check)
{
    gui::onGuiThread([&] {
        for (auto* item : data_->itemsWithId(itemId)) {
            item->checked = check;
            if (!item->action) continue;
            // An unchecked item is not checkable, so it draws no empty box and looks
            // as it did before it was first checked.
            item->action->setCheckable(check);
            item->action->setChecked(check);
        }
    });
    return *this;
}

IMenu& IMenu::uncheckItem(unsigned long itemId)
{
    return checkItem(itemId, false);
}

bool IMenu::isItemChecked(unsigned long itemId) const
{
    return gui::onGuiThread([&] { return data_->itemsWithId(itemId).front()->checked; });
}

IString IMenu::itemText(unsigned long itemId) const
{
    return gui::onGuiThread([&] { return IString(data_->itemsWithId(itemId).front()->text); });
}

bool IMenu::containsItem(unsigned long itemId) const
{
    return gui::onGuiThread([&] {
        for (const auto& item : data_->items)
            if (item.id == itemId) return true;
        return false;
    });
}

IMenuBar::IMenuBar(const IResourceId& menuId, IFrameWindow* frame)
{
    gui::onGuiThread([&] {
        const IMenuTemplate* menu = menuId.resourceLibrary().findMenu(menuId.id());
        if (!menu) {
            std::string text = "The menu " + std::to_string(menuId.id()) + " is not in the resource library";
            // NOLINTNEXTLINE(bugprone-lambda-function-name): "operator()" is the report's fixed text
            throwAt(IAccessError(text.c_str()), IEXCEPTION_LOCATION());
        }
        auto* mainFrame = dynamic_cast<gui::MainFrameWidget*>(IWindowData::of(*frame).requireWidget());
        // NOLINTNEXTLINE(bugprone-lambda-function-name): "operator()" is the report's fixed text
        if (!mainFrame) throwAt(IInvalidRequest("A dialog frame has no menu bar"), IEXCEPTION_LOCATION());
        auto* bar = new QMenuBar(mainFrame);
        // The submenu that each level's items go into; level 0 is the bar.
        std::vector<QMenu*> open;
        data_->items.reserve(menu->items.size());
        for (const IMenuItemTemplate& item : menu->items) {
            open.resize(item.level);
            QWidget* container = open.empty() ? static_cast<QWidget*>(bar) : open.back();
            QAction* action = nullptr;
            if (item.style & MIS_SEPARATOR) {
                action = new QAction(container);
                action->setSeparator(true);
                container->addAction(action);
            } else if (item.style & MIS_SUBMENU) {
                auto* submenu = new QMenu(menuText::toQtMnemonic(item.text), container);
                container->addAction(submenu->menuAction());
                action = submenu->menuAction();
                open.push_back(submenu);
            } else {
                action = new QAction(menuText::toQtMnemonic(item.text), container);
                container->addAction(action);
            }
            action->setProperty("menuItemId", static_cast<qulonglong>(item.id));
            action->setEnabled(!(item.attribute & MIA_DISABLED));
            bool checked = (item.attribute & MIA_CHECKED) != 0;
            if (checked) {
                action->setCheckable(true);
                action->setChecked(true);
            }
            data_->items.push_back({item.id, action, item.text, checked});
            if (!(item.style & (MIS_SEPARATOR | MIS_SUBMENU)))
                connectItem(action, frame, data_.get(), data_->items.size() - 1, item);
        }
        mainFrame->setMenuBar(bar);
        data_->bar = bar;
    });
}

IMenuBar::~IMenuBar() = default;

namespace {
// Reaches a menu's data for qt::actionsOf.
struct MenuAccess : IMenu {
    static constexpr auto member = &MenuAccess::data_;
};
} // namespace

namespace qt {
QList<QAction*> actionsOf(const IMenu& menu, unsigned long itemId)
{
    QList<QAction*> found;
    for (const auto& item : (menu.*MenuAccess::member)->items)
        if (item.id == itemId && item.action) found.append(item.action);
    return found;
}
} // namespace qt
