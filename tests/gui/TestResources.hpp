/*
 * Holds constant tables for a menu, accelerators, dialogs and strings, ties them together in one
 * module object, and has install hand that object to the resource library. Tests call install
 * first and then create windows and controls by the numeric ids defined here. One id can be a key
 * in several tables: 10 finds a menu, an accelerator table and a title. Tests compare against the
 * texts and ids in these rows, so a changed row can break an expectation elsewhere.
 */
#pragma once
// A small resource module of the tests' own: one menu, one accelerator table, two
// dialog templates and a few strings. TestResources::install makes it the program's
// resources for the test that calls it.

#include <string>
#include <vector>

#include "IFrameWindow.hpp"
#include "IResourceData.hpp"
#include "IResourceLibrary.hpp"

namespace testres {

constexpr unsigned long frameId = 10;       // menu, accelerator table and title string
constexpr unsigned long plainFrameId = 11;  // title string only: no menu, no table
constexpr unsigned long dialogId = 50;      // top-level dialog
constexpr unsigned long childDialogId = 60; // dialog that lies inside its parent frame

// None of these equals 1 or 2, the ids of the dialog's OK and Cancel buttons.
constexpr unsigned short cmdOpen = 21;
constexpr unsigned short cmdAmpersand = 22;
constexpr unsigned short cmdChecked = 23;
constexpr unsigned short cmdDisabled = 24;
constexpr unsigned short cmdCopy = 25;
constexpr unsigned short cmdWrap = 26;
constexpr unsigned short cmdFile = 20;
constexpr unsigned short cmdSwitch = 30;

// The tables are function-local statics, built on the first call and kept until the program ends,
// so the returned reference stays valid and each call gives the same object.
inline const IResourceModule& module()
{
    // The leading number is the nesting depth: the rows with 1 after "~File" lie in its submenu,
    // and the last two rows return to the bar.
    static const IMenuItemTemplate menu[] = {
        {0, cmdFile, "~File", MIS_TEXT | MIS_SUBMENU, 0},
        {1, cmdOpen, "~Open\tCtrl+O", MIS_TEXT, 0},
        {1, 4, nullptr, MIS_SEPARATOR, 0},
        {1, cmdAmpersand, "Tom & ~Jerry", MIS_TEXT, 0},
        {1, cmdChecked, "~Checked", MIS_TEXT, MIA_CHECKED},
        {1, cmdDisabled, "~Disabled", MIS_TEXT, MIA_DISABLED},
        {1, SC_CLOSE, "E~xit\tF3", MIS_SYSCOMMAND, 0},
        {0, cmdSwitch, "~Switch", MIS_TEXT, 0},
        {0, SC_CLOSE, "E~xit", MIS_SYSCOMMAND, 0},
    };
    static const IMenuTemplate menus[] = {{frameId, 437, menu}};
    // Ctrl+O has a row for each letter case, both giving cmdOpen.
    static const IAcceleratorEntry keys[] = {
        {AF_CHAR | AF_CONTROL, 'o', cmdOpen},
        {AF_CHAR | AF_CONTROL, 'O', cmdOpen},
        {AF_VIRTUALKEY | AF_SYSCOMMAND, VK_F3, SC_CLOSE},
        {AF_VIRTUALKEY | AF_CONTROL, VK_INSERT, cmdCopy},
        {AF_CHAR | AF_ALT, 'w', cmdWrap},
        {AF_CHAR | AF_CONTROL, '/', cmdSwitch},
    };
    static const IAcceleratorTableTemplate tables[] = {{frameId, 437, keys}};
    // The first row is the dialog frame, the rest are its controls.
    static const IDialogItemTemplate dialogItems[] = {
        {IWindowClass::frame, "Test Dialog", WS_CLIPSIBLINGS | WS_SAVEBITS | FS_DLGBORDER, 40, 40, 240, 127,
         100, FCF_TITLEBAR},
        {IWindowClass::listBox, "", WS_VISIBLE | WS_TABSTOP | LS_HORZSCROLL, 10, 29, 220, 94, 201, 0},
        {IWindowClass::pushButton, "OK", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT, 6, 4, 40, 14,
         1, 0},
        {IWindowClass::pushButton, "Cancel", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 49, 4, 40, 14, 2, 0},
    };
    static const IDialogItemTemplate childItems[] = {
        {IWindowClass::frame, "Child Dialog", WS_CLIPSIBLINGS | WS_SAVEBITS | FS_DLGBORDER, 70, 70, 195, 60,
         100, FCF_TITLEBAR},
        {IWindowClass::staticText, "initial", WS_VISIBLE | WS_GROUP | SS_TEXT | DT_WORDBREAK, 5, 10, 182, 40,
         101, 0},
    };
    static const IDialogTemplate dialogs[] = {
        {dialogId, 0, 437, 1, 0xFFFF, dialogItems},
        {childDialogId, 0, 437, 1, 0xFFFF, childItems},
    };
    static const IStringTableEntry strings[] = {
        {frameId, "Test Frame"},
        {plainFrameId, "Plain Frame"},
        {1, "Box Title"},
        {2, "Box Text"},
    };
    static const IResourceModule resources{menus, tables, dialogs, strings};
    return resources;
}

// Must run before a window is built from the ids above.
inline void install()
{
    IResourceLibrary::setProgramResources(module());
}

// A top-level frame style without accelerators and one with.
constexpr IFrameWindow::Style plainStyle = IFrameWindow::classDefaultStyle;
constexpr IFrameWindow::Style acceleratorStyle = IFrameWindow::classDefaultStyle | IFrameWindow::accelerator;

} // namespace testres
