#pragma once
// The forms in which a program's resources are compiled into it: menu templates,
// accelerator tables, dialog templates and the string table, gathered in one
// IResourceModule. The program hands its module to the user resource library
// (IResourceLibrary::setProgramResources); the windows load them from there by id.
// Constant data: any thread.

#include <span>

#include "IWindowConstants.hpp"

// One menu item. Level 0 is the action bar; an item with MIS_SUBMENU is followed by
// the items of its submenu, one level deeper. Separators have no text.
struct IMenuItemTemplate {
    unsigned short level;
    unsigned short id;
    const char* text;         // "~" marks the mnemonic, the text after "\t" is the key text
    unsigned short style;     // MIS_...
    unsigned short attribute; // MIA_...
};

struct IMenuTemplate {
    unsigned long id;
    unsigned short codePage;
    std::span<const IMenuItemTemplate> items;
};

// One accelerator: with AF_CHAR the key is the character typed, with AF_VIRTUALKEY
// a VK_ number. AF_SYSCOMMAND sends WM_SYSCOMMAND instead of WM_COMMAND.
struct IAcceleratorEntry {
    unsigned short flags;
    unsigned short key;
    unsigned short command;
};

struct IAcceleratorTableTemplate {
    unsigned long id;
    unsigned short codePage;
    std::span<const IAcceleratorEntry> entries;
};

enum class IWindowClass { frame, staticText, listBox, pushButton };

// One window of a dialog template. Positions and sizes are dialog units; x and y
// are the lower-left corner, relative to the lower left of the parent (for the
// frame item: the dialog's parent window; for the controls: the dialog frame).
struct IDialogItemTemplate {
    IWindowClass windowClass;
    const char* text;
    unsigned long style; // WS_..., FS_..., SS_/DT_/LS_/BS_...
    short x, y, cx, cy;
    unsigned short id;
    unsigned long controlData; // frame creation flags (FCF_...) for the frame item
};

// items[0] is the dialog frame, the other items are its controls.
struct IDialogTemplate {
    unsigned long id;
    unsigned short type;
    unsigned short codePage;
    unsigned short status;
    unsigned short focusItem; // 0xFFFF: none
    std::span<const IDialogItemTemplate> items;
};

struct IStringTableEntry {
    unsigned long id;
    const char* text;
};

struct IResourceModule {
    std::span<const IMenuTemplate> menus;
    std::span<const IAcceleratorTableTemplate> acceleratorTables;
    std::span<const IDialogTemplate> dialogs;
    std::span<const IStringTableEntry> strings;
};
