/*
 * Builds the menus, accelerators, dialogs and strings as constants and joins them into one module.
 * Single items come first, the arrays for each window copy them, and the template tables then pair
 * each array with the id it is looked up by. The module at the end names the four tables.
 * registerApplicationResources hands that module to the resource library, and applicationResources
 * returns the same object, so both give the same data.
 */
#include "ApplicationResources.hpp"

// The application's resources. Each menu item and accelerator is written once and
// the two windows' tables are put together from them; all texts are the program's own.

namespace {

// ---- Menu items (level, id, text, style, attribute) -------------------------------

constexpr unsigned short bar = 0;
// The menus are flat arrays, so the level carries the nesting: a sub item belongs to the nearest
// bar item before it.
constexpr unsigned short sub = 1;

// The tilde marks the mnemonic letter. Text after the tab is only displayed; the key works through
// its own entry in the accelerator tables.
constexpr IMenuItemTemplate fileMenu{bar, MI_FILE, "~File", MIS_TEXT | MIS_SUBMENU, 0};
constexpr IMenuItemTemplate fileConnect{sub, MI_CONNECT, "~Connect\tCtrl+C", MIS_TEXT, 0};
constexpr IMenuItemTemplate fileRunQuery{sub, MI_RUNQUERY, "~Run Query\tF10", MIS_TEXT, MIA_DISABLED};
// One separator constant can stand several times in a menu, as separator4 does in queryMenu, so a
// separator's id need not pick out a single item.
constexpr IMenuItemTemplate separator430{sub, 430, nullptr, MIS_SEPARATOR, 0};
constexpr IMenuItemTemplate separator4{sub, 4, nullptr, MIS_SEPARATOR, 0};
constexpr IMenuItemTemplate fileOpen{sub, MI_FILEOPEN, "~Open\tCtrl+O", MIS_TEXT, 0};
constexpr IMenuItemTemplate fileNew{sub, MI_FILENEW, "~New", MIS_TEXT, 0};
constexpr IMenuItemTemplate fileSave{sub, MI_FILESAVE, "~Save\tCtrl+W", MIS_TEXT, 0};
constexpr IMenuItemTemplate fileSaveAs{sub, MI_FILESAVEAS, "Save ~as\tCtrl+A", MIS_TEXT, 0};
// MIS_SYSCOMMAND makes the item send a system command instead of an ordinary one, which is how
// SC_CLOSE reaches the frame's own close processing.
constexpr IMenuItemTemplate fileExit{sub, SC_CLOSE, "E~xit\tF3", MIS_SYSCOMMAND, 0};
constexpr IMenuItemTemplate editMenu{bar, MI_EDIT, "~Edit", MIS_TEXT | MIS_SUBMENU, 0};
constexpr IMenuItemTemplate editCut{sub, MI_EDITCUT, "Cu~t\tCtrl+Del", MIS_TEXT, 0};
constexpr IMenuItemTemplate editCopy{sub, MI_EDITCOPY, "~Copy\tCtrl+Ins", MIS_TEXT, 0};
constexpr IMenuItemTemplate editPaste{sub, MI_EDITPASTE, "~Paste\tShift+Ins", MIS_TEXT, 0};
constexpr IMenuItemTemplate editSelectAll{sub, MI_EDITSELECTALL, "~Select All\tCtrl+/", MIS_TEXT, 0};
constexpr IMenuItemTemplate editDeselectAll{sub, MI_EDITDESELECTALL, "~Deselect All\tCtrl+\\", MIS_TEXT, 0};
constexpr IMenuItemTemplate optionsMenu{bar, MI_OPTIONS, "~Options", MIS_TEXT | MIS_SUBMENU, 0};
constexpr IMenuItemTemplate optionsFont{sub, MI_OPTIONSFONT, "~Font\tCtrl+F", MIS_TEXT, 0};
// The key text names Ctrl+W, but the key bound to Word Wrap is Alt+W (Ctrl+W saves).
constexpr IMenuItemTemplate optionsWordWrap{sub, MI_OPTIONSWORDWRAP, "~Word Wrap\tCtrl+W", MIS_TEXT, 0};
// Shares its command id with barQuery. Each menu holds just one of the two, so the id stays unique
// within a menu but does not itself tell which way to switch.
constexpr IMenuItemTemplate barResults{bar, MI_SWITCHWINDOW, "~Results", MIS_TEXT, MIA_DISABLED};
constexpr IMenuItemTemplate barQuery{bar, MI_SWITCHWINDOW, "~Query", MIS_TEXT, 0};
constexpr IMenuItemTemplate barExit{bar, SC_CLOSE, "E~xit", MIS_SYSCOMMAND, 0};
constexpr IMenuItemTemplate helpMenu{bar, MI_HELP, "~Help", MIS_TEXT | MIS_SUBMENU, 0};
constexpr IMenuItemTemplate helpAbout{sub, MI_ABOUT, "~About", MIS_TEXT, 0};

// Split by level, this is File with 9 entries, Edit with 6, Options with 2, the plain items
// Results and Exit, and Help with 1: 24 in all with the bar items. Moving a sub item past a bar
// item moves it to another submenu.
constexpr IMenuItemTemplate queryMenu[] = {
    fileMenu,    fileConnect,     fileRunQuery, separator430,  fileOpen,        fileNew,
    fileSave,    fileSaveAs,      separator4,   fileExit,      editMenu,        editCut,
    editCopy,    editPaste,       separator4,   editSelectAll, editDeselectAll, optionsMenu,
    optionsFont, optionsWordWrap, barResults,   barExit,       helpMenu,        helpAbout,
};

// Leaves out Connect, Run Query, New, Open, Cut, Paste and Help. SC_CLOSE occurs twice, in
// fileExit and barExit, as it does in queryMenu.
constexpr IMenuItemTemplate resultsMenu[] = {
    fileMenu,    fileSave,    fileSaveAs,      separator430,  fileExit,
    editMenu,    editCopy,    separator430,    editSelectAll, editDeselectAll,
    optionsMenu, optionsFont, optionsWordWrap, barQuery,      barExit,
};

constexpr IMenuTemplate menus[] = {
    {WND_QUERY, 437, queryMenu},
    {WND_RESULTS, 437, resultsMenu},
};

// ---- Accelerators (flags, key, command) --------------------------------------------

constexpr unsigned short ctrlChar = AF_CHAR | AF_CONTROL;
constexpr unsigned short altChar = AF_CHAR | AF_ALT;

constexpr IAcceleratorEntry connectLower{ctrlChar, 'c', MI_CONNECT};
constexpr IAcceleratorEntry connectUpper{ctrlChar, 'C', MI_CONNECT};
constexpr IAcceleratorEntry runQuery{AF_VIRTUALKEY, VK_F10, MI_RUNQUERY};
constexpr IAcceleratorEntry openLower{ctrlChar, 'o', MI_FILEOPEN};
constexpr IAcceleratorEntry openUpper{ctrlChar, 'O', MI_FILEOPEN};
constexpr IAcceleratorEntry saveLower{ctrlChar, 'w', MI_FILESAVE};
constexpr IAcceleratorEntry saveUpper{ctrlChar, 'W', MI_FILESAVE};
constexpr IAcceleratorEntry saveAsLower{ctrlChar, 'a', MI_FILESAVEAS};
constexpr IAcceleratorEntry saveAsUpper{ctrlChar, 'A', MI_FILESAVEAS};
// AF_SYSCOMMAND must accompany SC_CLOSE, as MIS_SYSCOMMAND does in the menu; without it F3 would
// send an ordinary command.
constexpr IAcceleratorEntry exitKey{AF_VIRTUALKEY | AF_SYSCOMMAND, VK_F3, SC_CLOSE};
constexpr IAcceleratorEntry cutKey{AF_VIRTUALKEY | AF_CONTROL, VK_DELETE, MI_EDITCUT};
// Shares the Insert key with pasteKey; only the modifier, Ctrl or Shift, tells them apart.
constexpr IAcceleratorEntry copyKey{AF_VIRTUALKEY | AF_CONTROL, VK_INSERT, MI_EDITCOPY};
constexpr IAcceleratorEntry pasteKey{AF_VIRTUALKEY | AF_SHIFT, VK_INSERT, MI_EDITPASTE};
constexpr IAcceleratorEntry selectAllKey{ctrlChar, '/', MI_EDITSELECTALL};
constexpr IAcceleratorEntry deselectAllKey{ctrlChar, '\\', MI_EDITDESELECTALL};
constexpr IAcceleratorEntry fontLower{ctrlChar, 'f', MI_OPTIONSFONT};
constexpr IAcceleratorEntry fontUpper{ctrlChar, 'F', MI_OPTIONSFONT};
constexpr IAcceleratorEntry wordWrapLower{altChar, 'w', MI_OPTIONSWORDWRAP};
constexpr IAcceleratorEntry wordWrapUpper{altChar, 'W', MI_OPTIONSWORDWRAP};

// Letters are bound in both cases because a character accelerator matches the character typed.
constexpr IAcceleratorEntry queryKeys[] = {
    connectLower,   connectUpper, runQuery,  openLower,     openUpper,     saveLower, saveUpper,
    saveAsLower,    saveAsUpper,  exitKey,   cutKey,        copyKey,       pasteKey,  selectAllKey,
    deselectAllKey, fontLower,    fontUpper, wordWrapLower, wordWrapUpper,
};

// Follows resultsMenu: commands that menu lacks have no key here either, so Ctrl+O or F10 yields
// no command from this table. A command added to the menu needs its key added here separately.
constexpr IAcceleratorEntry resultsKeys[] = {
    saveLower,    saveUpper,      saveAsLower, saveAsUpper, exitKey,       copyKey,
    selectAllKey, deselectAllKey, fontLower,   fontUpper,   wordWrapLower, wordWrapUpper,
};

constexpr IAcceleratorTableTemplate acceleratorTables[] = {
    {WND_QUERY, 437, queryKeys},
    {WND_RESULTS, 437, resultsKeys},
};

// ---- Dialog templates (class, text, style, x, y, cx, cy, id, control data) --------------

constexpr unsigned long dialogFrameStyle = WS_CLIPSIBLINGS | WS_SAVEBITS | FS_DLGBORDER; // hidden

// The first entry is the frame and the other is its child. The frame lacks WS_VISIBLE and the text
// has it, so the text appears once the frame is shown. DT_WORDBREAK wraps a long message inside
// the 182 by 40 area.
constexpr IDialogItemTemplate pleaseWaitItems[] = {
    {IWindowClass::frame, "Please Wait", dialogFrameStyle, 70, 70, 195, 60, DLG_FRAME_ID, FCF_TITLEBAR},
    {IWindowClass::staticText, "", WS_VISIBLE | WS_GROUP | SS_TEXT | DT_LEFT | DT_TOP | DT_WORDBREAK, 5, 10,
     182, 40, DID_PLEASEWAIT_TEXT, 0},
};

// Presentation Manager counts y upward from the bottom: the buttons cover 4 to 18 and the list box
// 29 to 123, inside a frame 127 high. BS_DEFAULT lets Enter press OK.
constexpr IDialogItemTemplate databaseListItems[] = {
    {IWindowClass::frame, "List of Available Databases", dialogFrameStyle, 40, 40, 240, 127, DLG_FRAME_ID,
     FCF_TITLEBAR},
    {IWindowClass::listBox, "", WS_VISIBLE | WS_TABSTOP | LS_HORZSCROLL, 10, 29, 220, 94, DID_DATABASE_LIST,
     0},
    {IWindowClass::pushButton, "OK", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT, 6, 4, 40, 14,
     DID_OK, 0},
    {IWindowClass::pushButton, "Cancel", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 49, 4, 40, 14, DID_CANCEL,
     0},
};

constexpr unsigned short noFocusItem = 0xFFFF;

// Dialogs are found by the first id, 100 or 200; the frame window inside carries DLG_FRAME_ID in
// both.
constexpr IDialogTemplate dialogs[] = {
    {DLG_PLEASEWAIT, 0, 437, 1, noFocusItem, pleaseWaitItems},
    {DLG_DATABASELIST, 0, 437, 1, noFocusItem, databaseListItems},
};

// ---- String table ------------------------------------------------------------------

constexpr IStringTableEntry strings[] = {
    {STR_COURIER, "Courier"},
    {STR_COURIER_SIZE, "8"},
    {STR_RESULTS_FILE, "QRESULTS.TXT"},
    {STR_CONNECTED, "Successfully connected to Database : "},
    {STR_NOT_CONNECTED, "Could not connect to Database : "},
    {STR_TITLE_CONNECTED, " connected to Database : "},
    {STR_WAIT_DATABASE_LIST, "Attempting to retrieve the Names of all the available Databases"},
    {STR_WAIT_CONNECT, "Attempting to connect to Database : "},
    {STR_WAIT_QUERY, "Running Query"},
    {STR_NO_QUERY_TEXT, "Cannot run Query because no Query Text was entered!  Please load or type a query "
                        "into the Query Window"},
    {STR_ERROR_TITLE, "Error!"},
    {STR_WARNING_TITLE, "Warning!"},
    {STR_CANNOT_EMPTY, "Cannot empty contents of MLE"},
    {STR_CANNOT_OPEN, "Cannot open file "},
    {STR_CANNOT_SAVE, "Cannot save file "},
    {STR_CANNOT_COPY, "Cannot copy to Clipboard, please make sure that some Text is selected"},
    {STR_CANNOT_CUT, "Cannot cut to Clipboard, please make sure that some Text is selected"},
    {STR_CANNOT_PASTE, "Cannot paste from Clipboard, Clipboard is probably empty"},
    {STR_FONT_DIALOG_TITLE, "Please select a Font for the current Window"},
    {STR_QUERY_TITLE, "Query Window"},
    {STR_MLE_QUERY, "MLE Query"},
    {STR_RESULTS_TITLE, "Results Window"},
};

constexpr IResourceModule module{menus, acceleratorTables, dialogs, strings};

} // namespace

const IResourceModule& applicationResources()
{
    return module;
}

void registerApplicationResources()
{
    IResourceLibrary::setProgramResources(module);
}
