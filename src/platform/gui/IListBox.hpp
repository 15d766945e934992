#pragma once
// List boxes. Indexes count from 0. Threads: as IWindow.

#include "IControl.hpp"

// Positions for add, and the "no item" index.
constexpr long LIT_END = -1;
constexpr long LIT_SORTASCENDING = -2;
constexpr long LIT_SORTDESCENDING = -3;
constexpr long LIT_NONE = -1;
constexpr long LIT_FIRST = -1;

class IBaseListBox : public IControl {
public:
    unsigned long count() const;
    bool isEmpty() const { return count() == 0; }
    // IInvalidParameter for an index that is not an item's.
    IString itemText(unsigned long index) const;
    IBaseListBox& select(unsigned long index, bool select = true);
    IBaseListBox& deselect(unsigned long index);
    bool isSelected(unsigned long index) const;
    // The first selected item, or LIT_NONE.
    long selection() const;
    IBaseListBox& remove(unsigned long index);
    IBaseListBox& removeAll();

protected:
    IBaseListBox() = default;
};

class IListBox : public IBaseListBox {
public:
    // Wraps the list box with that id inside parent (a dialog), which stays its owner.
    IListBox(unsigned long id, IWindow* parent);
    // Creates a new single-selection list box.
    IListBox(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle = IRectangle());
    ~IListBox() override;

    // Adds text at index, at the end (LIT_END) or at its sorted place (LIT_SORTASCENDING,
    // LIT_SORTDESCENDING; texts compare by their bytes); returns the new item's index.
    unsigned long add(long index, const char* text);
};
