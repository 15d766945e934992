// The application's resource tables themselves: unique keys, the submenus, the
// accelerator tables and the dialog templates as the windows rely on them, and the
// texts that are easy to get wrong.

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "ApplicationResources.hpp"
#include "ParameterRows.hpp"
#include "ResourceIds.hpp"
#include "IException.hpp"
#include "IResourceLibrary.hpp"

namespace {

// The id must be in the table, as the pointer found is dereferenced unchecked. The library object
// is a temporary, so the reference stays usable only because the template lives in the
// application's tables and not in that object. The same holds for the two functions below.
const IMenuTemplate& menu(unsigned long id)
{
    return *IResourceLibrary(applicationResources()).findMenu(id);
}
const IAcceleratorTableTemplate& keys(unsigned long id)
{
    return *IResourceLibrary(applicationResources()).findAcceleratorTable(id);
}
const IDialogTemplate& dialog(unsigned long id)
{
    return *IResourceLibrary(applicationResources()).findDialog(id);
}

// T is deduced from the argument, and deduction allows no conversions, so a table passed here has
// to be a std::span of const entries already; a vector would not compile.
template <class T> std::vector<unsigned long> ids(std::span<const T> table)
{
    std::vector<unsigned long> result;
    for (const T& entry : table)
        result.push_back(entry.id);
    return result;
}

// Takes its own copy because it sorts. Sorting brings equal values together, where adjacent_find
// sees them: 3, 1, 3 becomes 1, 3, 3 and answers false. An empty list counts as unique.
bool unique(std::vector<unsigned long> values)
{
    std::sort(values.begin(), values.end());
    return std::adjacent_find(values.begin(), values.end()) == values.end();
}

// Either style bit rules an item out: a separator does nothing, and a submenu heading opens its
// menu. System command items such as SC_CLOSE still count.
bool sendsCommand(const IMenuItemTemplate& item)
{
    return !(item.style & (MIS_SEPARATOR | MIS_SUBMENU));
}

} // namespace

TEST(ResourceTables, IdsAreUniquePerKind)
{
    const IResourceModule& module = applicationResources();
    EXPECT_TRUE(unique(ids(module.menus)));
    EXPECT_TRUE(unique(ids(module.acceleratorTables)));
    EXPECT_TRUE(unique(ids(module.dialogs)));
    EXPECT_TRUE(unique(ids(module.strings)));
    for (const IDialogTemplate& each : module.dialogs) {
        // Started afresh for each dialog, since control ids may repeat between dialogs: both
        // frames have the id 100.
        std::vector<unsigned long> controls;
        for (const IDialogItemTemplate& item : each.items)
            controls.push_back(item.id);
        EXPECT_TRUE(unique(controls)) << "dialog " << each.id;
    }
}

TEST(ResourceTables, AcceleratorKeysAreUniquePerTable)
{
    for (const IAcceleratorTableTemplate& table : applicationResources().acceleratorTables) {
        std::set<std::pair<int, int>> seen;
        for (const IAcceleratorEntry& entry : table.entries) {
            // What is pressed: the key and its modifiers (AF_SYSCOMMAND only says how it is sent).
            const int pressed = entry.flags & ~AF_SYSCOMMAND;
            // insert() answers false in its second member when the pair is already there. The same
            // key with other modifiers is another pair and is allowed.
            EXPECT_TRUE(seen.insert({pressed, entry.key}).second)
                << "table " << table.id << " binds key " << entry.key << " twice";
        }
    }
}

TEST(ResourceTables, OnlyFileEditOptionsAndHelpOpenSubmenus)
{
    // The command items themselves are chosen on the real windows in MenuCommandsTest.
    for (const IMenuTemplate& each : applicationResources().menus) {
        std::set<unsigned long> submenus;
        for (const IMenuItemTemplate& item : each.items)
            if (item.style & MIS_SUBMENU) submenus.insert(item.id);
        // Whole sets are compared, so a submenu too many fails as well as one missing. The query
        // window's menu has 414 in addition to the three that both menus share.
        const std::set<unsigned long> expected = each.id == WND_QUERY
                                                     ? std::set<unsigned long>{402, 409, 610, 414}
                                                     : std::set<unsigned long>{402, 409, 610};
        EXPECT_EQ(submenus, expected) << "menu " << each.id;
    }
}

TEST(ResourceTables, EveryKeyHasTheMenuItemOfItsWindow)
{
    for (unsigned long window : {WND_QUERY, WND_RESULTS}) {
        std::set<unsigned long> items;
        for (const IMenuItemTemplate& item : menu(window).items)
            if (sendsCommand(item)) items.insert(item.id);
        // An accelerator without a menu item would be a command the user cannot find in the menu.
        // The reverse is not asked: a menu item may have no key.
        for (const IAcceleratorEntry& entry : keys(window).entries)
            EXPECT_TRUE(items.count(entry.command)) << "table " << window << " command " << entry.command;
    }
}

TEST(ResourceTables, ResultsKeysAreTheQueryKeysWithoutConnectRunOpenCutAndPaste)
{
    const auto& query = keys(WND_QUERY).entries;
    const auto& results = keys(WND_RESULTS).entries;
    // Stops the test if the count is wrong, because the row numbers below index up to the 19th
    // entry without a further check.
    ASSERT_EQ(query.size(), 19u);
    // Rows 6 to 10, 12 and 14 to 19 of the query table, in that order.
    std::vector<std::size_t> rows = {6, 7, 8, 9, 10, 12, 14, 15, 16, 17, 18, 19};
    ASSERT_EQ(results.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The row numbers count from 1, the entries from 0: the first results row is compared with
        // query row 6, which is query[5]. Rows 1 to 5, 11 and 13 are left out, so 12 of the 19
        // remain.
        const IAcceleratorEntry& expected = query[rows[i] - 1];
        EXPECT_EQ(std::tie(results[i].flags, results[i].key, results[i].command),
                  std::tie(expected.flags, expected.key, expected.command))
            << "results row " << i + 1;
    }
}

TEST(ResourceTables, KeysThatDifferFromTheMenuTexts)
{
    // Flags and key must match exactly, letter case included. The result is a long so that -1 can
    // stand for a key that is not bound, apart from the unsigned command ids.
    auto commandFor = [](unsigned long window, unsigned short flags, unsigned short key) -> long {
        for (const IAcceleratorEntry& entry : keys(window).entries)
            if (entry.flags == flags && entry.key == key) return entry.command;
        return -1;
    };
    for (unsigned long window : {WND_QUERY, WND_RESULTS}) {
        // A capital W with Ctrl saves while a small w with Alt toggles word wrap, so changing the
        // case of either entry breaks its lookup.
        EXPECT_EQ(commandFor(window, AF_CHAR | AF_CONTROL, 'W'), static_cast<long>(MI_FILESAVE));
        EXPECT_EQ(commandFor(window, AF_CHAR | AF_ALT, 'w'), static_cast<long>(MI_OPTIONSWORDWRAP));
        EXPECT_EQ(commandFor(window, AF_VIRTUALKEY | AF_SYSCOMMAND, VK_F3), static_cast<long>(SC_CLOSE));
    }
    EXPECT_EQ(commandFor(WND_QUERY, AF_CHAR | AF_CONTROL, 'c'), static_cast<long>(MI_CONNECT));
    // The results window does not bind this key at all, so the search falls through to -1.
    EXPECT_EQ(commandFor(WND_RESULTS, AF_CHAR | AF_CONTROL, 'c'), -1);
}

TEST(ResourceTables, MenuStatesAndOrder)
{
    // Answers null for an id the menu lacks. The checks below dereference the result directly, so
    // the ids they ask for must exist in the menu they name.
    auto item = [](unsigned long window, unsigned long id) -> const IMenuItemTemplate* {
        for (const IMenuItemTemplate& each : menu(window).items)
            if (each.id == id) return &each;
        return nullptr;
    };
    EXPECT_EQ(item(WND_QUERY, MI_RUNQUERY)->attribute, MIA_DISABLED);
    EXPECT_EQ(item(WND_QUERY, MI_SWITCHWINDOW)->attribute, MIA_DISABLED);
    EXPECT_STREQ(item(WND_QUERY, MI_SWITCHWINDOW)->text, "~Results");
    EXPECT_EQ(item(WND_RESULTS, MI_SWITCHWINDOW)->attribute, 0);
    EXPECT_STREQ(item(WND_RESULTS, MI_SWITCHWINDOW)->text, "~Query");
    // Only the check mark bit is tested here, so other attribute bits may change; the attribute
    // checks above compare the whole value.
    EXPECT_EQ(item(WND_QUERY, MI_OPTIONSWORDWRAP)->attribute & MIA_CHECKED, 0);
    EXPECT_EQ(item(WND_QUERY, SC_CLOSE)->style, MIS_SYSCOMMAND);
    EXPECT_STREQ(item(WND_QUERY, MI_EDITDESELECTALL)->text, "~Deselect All\tCtrl+\\");
    // The literal's two backslashes are one character in the text. The first backslash found must
    // also be the last character, which rules out a doubled one in the resource.
    EXPECT_EQ(std::string(item(WND_QUERY, MI_EDITDESELECTALL)->text).find('\\'),
              std::string(item(WND_QUERY, MI_EDITDESELECTALL)->text).size() - 1);
    // Open stands before New; the results window has none of them and no Help.
    auto position = [](unsigned long window, unsigned long id) {
        // The index in the template's list gives the order of the items, which is what the
        // comparison of Open and New needs. It is returned signed to leave room for -1.
        const auto& items = menu(window).items;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].id == id) return static_cast<long>(i);
        return -1L;
    };
    EXPECT_LT(position(WND_QUERY, MI_FILEOPEN), position(WND_QUERY, MI_FILENEW));
    for (unsigned long absent :
         {MI_CONNECT, MI_RUNQUERY, MI_FILENEW, MI_FILEOPEN, MI_EDITCUT, MI_EDITPASTE, MI_HELP})
        EXPECT_EQ(position(WND_RESULTS, absent), -1) << absent;
    EXPECT_EQ(menu(WND_QUERY).items.size(), 24u);
    EXPECT_EQ(menu(WND_RESULTS).items.size(), 15u);
}

// The rows below fill this by position, with the name in front going to the base. Adding, removing
// or reordering a field therefore shifts the values of all rows.
struct DialogItemCase : testsupport::NamedRow {
    unsigned long dialog;
    std::size_t index;
    IWindowClass windowClass;
    const char* text;
    unsigned long style;
    short x, y, cx, cy;
    unsigned short id;
};

class DialogTemplateTest : public ::testing::TestWithParam<DialogItemCase> {};

TEST_P(DialogTemplateTest, ItemIsAsTheWindowsExpect)
{
    const DialogItemCase& c = GetParam();
    const IDialogTemplate& d = dialog(c.dialog);
    // Must end the test on failure, since the next step takes a reference to the item at that
    // index.
    ASSERT_LT(c.index, d.items.size());
    const IDialogItemTemplate& item = d.items[c.index];
    EXPECT_EQ(item.windowClass, c.windowClass);
    EXPECT_STREQ(item.text, c.text);
    EXPECT_EQ(item.style, c.style);
    EXPECT_EQ(std::tie(item.x, item.y, item.cx, item.cy), std::tie(c.x, c.y, c.cx, c.cy));
    EXPECT_EQ(item.id, c.id);
    // These two belong to the dialog and not to the item. They are the same for both dialogs, so
    // they are constants here instead of columns in the rows.
    EXPECT_EQ(d.focusItem, 0xFFFF);
    EXPECT_EQ(d.codePage, 437);
}

// Index 0 is the dialog's frame and the controls follow it. The please-wait numbers are the ones
// PleaseWaitDialogTest measures on the real widgets, 70, 70, 195, 60 and 5, 10, 182, 40, so a
// change to that template has to be made in both tests.
INSTANTIATE_TEST_SUITE_P(
    Items, DialogTemplateTest,
    ::testing::Values(DialogItemCase{"PleaseWaitFrameIsHidden", DLG_PLEASEWAIT, 0, IWindowClass::frame,
                                     "Please Wait", 0x14000080, 70, 70, 195, 60, 100},
                      DialogItemCase{"PleaseWaitText", DLG_PLEASEWAIT, 1, IWindowClass::staticText, "",
                                     0x80014001, 5, 10, 182, 40, 101},
                      DialogItemCase{"DatabaseListFrameIsHidden", DLG_DATABASELIST, 0, IWindowClass::frame,
                                     "List of Available Databases", 0x14000080, 40, 40, 240, 127, 100},
                      DialogItemCase{"DatabaseList", DLG_DATABASELIST, 1, IWindowClass::listBox, "",
                                     0x80020008, 10, 29, 220, 94, 201},
                      DialogItemCase{"OkIsTheDefaultButton", DLG_DATABASELIST, 2, IWindowClass::pushButton,
                                     "OK", 0x80020400, 6, 4, 40, 14, 1},
                      DialogItemCase{"Cancel", DLG_DATABASELIST, 3, IWindowClass::pushButton, "Cancel",
                                     0x80020000, 49, 4, 40, 14, 2}),
    testsupport::rowName);

TEST(ResourceTables, DialogFramesHaveATitleBarOnly)
{
    // Compared for equality, so any further frame flag beside the title bar fails too.
    for (unsigned long id : {DLG_PLEASEWAIT, DLG_DATABASELIST})
        EXPECT_EQ(dialog(id).items[0].controlData, FCF_TITLEBAR);
}

TEST(ResourceTables, StringBundlesAreThoseOfTheResourceFile)
{
    std::set<unsigned long> bundles;
    // A bundle holds 16 consecutive ids and bundles count from 1. Ids 192 to 207 give 192 / 16 + 1
    // = 13 and 207 / 16 + 1 = 13, while 208 starts bundle 14.
    for (const IStringTableEntry& entry : applicationResources().strings)
        bundles.insert(entry.id / 16 + 1);
    EXPECT_EQ(bundles, (std::set<unsigned long>{13, 32, 34, 38, 39, 63, 82, 88}));
    EXPECT_EQ(applicationResources().strings.size(), 22u);
}

TEST(ResourceTables, TextsWithBlanksThatMatter)
{
    IResourceLibrary library(applicationResources());
    // The two blanks after the exclamation mark are part of the text, and the blank before the
    // closing quote joins the two literals.
    EXPECT_EQ(
        library.loadString(STR_NO_QUERY_TEXT),
        "Cannot run Query because no Query Text was entered!  Please load or type a query into the Query "
        "Window");
    // Blanks at both ends count here, and the next three texts end in one. An editor that trims
    // them in the resource makes these checks fail.
    EXPECT_EQ(library.loadString(STR_TITLE_CONNECTED), " connected to Database : ");
    EXPECT_EQ(library.loadString(STR_CONNECTED), "Successfully connected to Database : ");
    EXPECT_EQ(library.loadString(STR_CANNOT_OPEN), "Cannot open file ");
    EXPECT_EQ(library.loadString(STR_CANNOT_SAVE), "Cannot save file ");
    EXPECT_EQ(library.loadString(STR_RESULTS_FILE), "QRESULTS.TXT");
    EXPECT_EQ(library.loadString(STR_QUERY_TITLE), "Query Window");
    EXPECT_EQ(library.loadString(STR_RESULTS_TITLE), "Results Window");
}

TEST(ResourceTables, RegisteredAsTheProgramsResources)
{
    registerApplicationResources();
    // Without an argument the library reads the registered resources, which is why the
    // registration comes first; the other tests hand it the tables directly.
    EXPECT_EQ(IResourceLibrary().loadString(STR_ERROR_TITLE), "Error!");
    // An id without a string raises an exception instead of giving an empty text.
    EXPECT_THROW(IResourceLibrary().loadString(4711), IAccessError);
}
