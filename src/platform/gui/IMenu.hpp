#pragma once
// Menus. An IMenuBar loads a menu template from the resource library and makes it its
// frame's menu bar. Choosing an item sends WM_COMMAND with the item's id (source
// CMDSRC_MENU) through the frame's handlers, or WM_SYSCOMMAND for an item with
// MIS_SYSCOMMAND. "~" in a text marks the mnemonic; the text after "\t" is shown as
// the key text at the right; no key binding comes from the menu itself.
// Item operations act on every item with that id (submenus included) and throw
// IInvalidParameter when the menu has none. Threads: as IWindow.

#include <memory>

#include "IResourceId.hpp"
#include "IString.hpp"

class IFrameWindow;
struct IMenuData;

class IMenu {
public:
    IMenu(const IMenu&) = delete;
    IMenu& operator=(const IMenu&) = delete;
    virtual ~IMenu();

    IMenu& enableItem(unsigned long itemId, bool enable = true);
    IMenu& disableItem(unsigned long itemId);
    bool isItemEnabled(unsigned long itemId) const;
    IMenu& checkItem(unsigned long itemId, bool check = true);
    IMenu& uncheckItem(unsigned long itemId);
    bool isItemChecked(unsigned long itemId) const;
    // The item's text as the template gives it ("~" and "\t" included).
    IString itemText(unsigned long itemId) const;
    bool containsItem(unsigned long itemId) const;

protected:
    IMenu();
    std::unique_ptr<IMenuData> data_;
};

class IMenuBar : public IMenu {
public:
    // IAccessError when the library holds no menu with that id.
    IMenuBar(const IResourceId& menuId, IFrameWindow* frame);
    ~IMenuBar() override;
};
