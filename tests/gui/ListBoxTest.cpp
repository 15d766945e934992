// List boxes: sorted adds, selection, item texts, and clicks for mouse handlers.

#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "GuiTestSupport.hpp"
#include "IException.hpp"
#include "IFrameWindow.hpp"
#include "IListBox.hpp"
#include "IMouseClickHandler.hpp"
#include "QtAccess.hpp"
#include "TestResources.hpp"

using namespace testres;

namespace {

// Fixture with a dialog frame from the dialog template and an IListBox wrapped round its control
// 201. The wrapper is released before the dialog, and the events left over are served before the
// next test starts.
class ListBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        install();
        dialog = std::make_unique<IFrameWindow>(IResourceId(dialogId), IWindow::desktopWindow(), nullptr);
        list = std::make_unique<IListBox>(201, dialog.get());
    }
    void TearDown() override
    {
        list.reset();
        dialog.reset();
        guitest::processEvents();
    }
    std::unique_ptr<IFrameWindow> dialog;
    std::unique_ptr<IListBox> list;
};

// Keeps the action of each click it is given, then returns the base class's answer, so that
// recording does not itself claim the click.
class ClickRecorder : public IMouseClickHandler {
public:
    std::vector<IMouseClickEvent::MouseAction> actions;

protected:
    bool mouseClicked(IMouseClickEvent& event) override
    {
        actions.push_back(event.mouseAction());
        return IMouseClickHandler::mouseClicked(event);
    }
};

} // namespace

TEST_F(ListBoxTest, WrapsTheTemplatesControlWithTheDialogAsOwner)
{
    EXPECT_EQ(list->id(), 201u);
    EXPECT_EQ(list->owner(), dialog.get());
    EXPECT_THROW(IListBox(999, dialog.get()), IAccessError);
}

TEST_F(ListBoxTest, SortedAddKeepsByteOrder)
{
    // Each result is the index the item got: "alpha" goes before "delta" (0), "charlie" between
    // them (1), and "Zulu" before both because 'Z' (0x5A) is less than 'a' (0x61). LIT_END ignores
    // the order and appends at 4.
    EXPECT_EQ(list->add(LIT_SORTASCENDING, "delta"), 0u);
    EXPECT_EQ(list->add(LIT_SORTASCENDING, "alpha"), 0u);
    EXPECT_EQ(list->add(LIT_SORTASCENDING, "charlie"), 1u);
    EXPECT_EQ(list->add(LIT_SORTASCENDING, "Zulu"), 0u); // upper case sorts first
    EXPECT_EQ(list->add(LIT_END, "last"), 4u);
    ASSERT_EQ(list->count(), 5u);
    EXPECT_EQ(list->itemText(0), "Zulu");
    EXPECT_EQ(list->itemText(1), "alpha");
    EXPECT_EQ(list->itemText(3), "delta");
    EXPECT_EQ(list->itemText(4), "last");
}

TEST_F(ListBoxTest, SelectionIsNoneUntilAnItemIsSelected)
{
    list->add(LIT_END, "one");
    list->add(LIT_END, "two");
    EXPECT_EQ(list->selection(), LIT_NONE);
    list->select(1);
    EXPECT_EQ(list->selection(), 1);
    EXPECT_TRUE(list->isSelected(1));
    list->deselect(1);
    EXPECT_EQ(list->selection(), LIT_NONE);
}

TEST_F(ListBoxTest, SelectingAnItemOfAnEmptyListRaises)
{
    EXPECT_THROW(list->select(0), IAccessError);
    EXPECT_THROW(list->itemText(0), IAccessError);
}

TEST_F(ListBoxTest, DoubleClickReachesTheMouseClickHandler)
{
    ClickRecorder clicks;
    clicks.handleEventsFor(list.get());
    list->add(LIT_END, "first line");
    dialog->show();
    auto* widget = static_cast<QListWidget*>(qt::widgetOf(*list));
    // Item rectangles are in viewport coordinates, so the double click goes to the viewport, not
    // to the list widget itself.
    QRect itemRect = widget->visualItemRect(widget->item(0));
    QTest::mouseDClick(widget->viewport(), Qt::LeftButton, Qt::NoModifier, itemRect.center());
    guitest::processEvents();
    // Searched for, not compared with a whole list: a double click also brings single presses and
    // releases, which may be recorded too.
    EXPECT_NE(std::find(clicks.actions.begin(), clicks.actions.end(), IMouseClickEvent::doubleClick),
              clicks.actions.end());
    // The list still handled the click itself.
    EXPECT_EQ(list->selection(), 0);
    // The recorder is a local and dies before the fixture's list, so it is detached first.
    clicks.stopHandlingEventsFor(list.get());
}
