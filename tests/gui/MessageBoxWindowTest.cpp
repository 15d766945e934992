// The window of a message box: a title bar and a border like a dialog frame's, wide
// enough to show its whole title within the screen, and never left minimised.

#include <QApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>

#include <gtest/gtest.h>

#include "GuiTestSupport.hpp"
#include "IApplication.hpp"
#include "IFrameWindow.hpp"
#include "IMessageBox.hpp"
#include "ITitle.hpp"
#include "MessageBoxWidget.hpp"
#include "ParameterRows.hpp"
#include "QtAccess.hpp"
#include "TestResources.hpp"

using namespace testres;

namespace {

// Fixture with a visible plain frame as owner of the boxes. Tests hand showBox a function that
// examines the box while it is open; the box is then answered with OK.
class MessageBoxWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        install();
        owner = std::make_unique<IFrameWindow>(IResourceId(plainFrameId), IWindow::desktopWindow(), nullptr,
                                               IFrameWindow::noDialogResource, plainStyle);
        owner->show();
    }
    void TearDown() override
    {
        owner.reset();
        guitest::processEvents();
        ASSERT_FALSE(ICurrentApplication::current().takeEscapedException());
    }

    // Shows a box with that title and text, hands it to look at and answers it.
    void showBox(const char* title, const char* text, const std::function<void(QMessageBox*)>& look)
    {
        // Arranged before the box is shown, because show() returns only when the box has been
        // answered. Capturing by reference works for the same reason: the arguments are still
        // alive when this runs.
        guitest::answerNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box) look(box);
            // Pressed even if the modal window is not a QMessageBox. Otherwise show() would go on
            // waiting and the test would hang instead of failing at the next check.
            guitest::pressButton(modal, "OK");
            EXPECT_NE(box, nullptr);
        });
        IMessageBox box(owner.get());
        box.setTitle(title);
        box.show(text, IMessageBox::information);
    }

    std::unique_ptr<IFrameWindow> owner;
};

// A constant of the file and not a temporary, because the test row keeps just the pointer from
// c_str().
const std::string titleWiderThanTheScreen(400, 'W');

// A box's title and text, both UTF-8.
struct TitleCase : testsupport::NamedRow {
    const char* title;
    const char* text;
};

class MessageBoxTitleTest : public MessageBoxWindowTest, public ::testing::WithParamInterface<TitleCase> {};

} // namespace

TEST_P(MessageBoxTitleTest, TheBoxIsWideEnoughForItsTitleWithinTheScreen)
{
    const QString title = QString::fromUtf8(GetParam().title);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Measured in the font the widget itself names for titles. The width asked for must exceed the
    // text by more than four font heights: with a text of 300 pixels and a height of 16, it must
    // be over 364.
    const int titleWidth = QFontMetrics(gui::MessageBoxWidget::titleFont()).horizontalAdvance(title);
    // A title bar holds the title and the window manager's icon and buttons beside it.
    ASSERT_GT(gui::MessageBoxWidget::widthForTitle(title),
              titleWidth + 4 * QFontMetrics(gui::MessageBoxWidget::titleFont()).height());
    showBox(GetParam().title, GetParam().text, [&](QMessageBox* box) {
        EXPECT_EQ(box->windowTitle(), title);
        // For a title wider than the screen the lower bound becomes the screen's width. Together
        // with the next check that forces the box to be exactly as wide as the screen.
        EXPECT_GE(box->width(), std::min(gui::MessageBoxWidget::widthForTitle(title), screen.width()));
        EXPECT_LE(box->width(), screen.width());
        EXPECT_GE(box->x(), screen.left());
        // Left plus width is used on both sides, because QRect::right() is one pixel less than
        // that.
        EXPECT_LE(box->x() + box->width(), screen.left() + screen.width());
        // The text still fits the box it lies in.
        EXPECT_GE(box->height(), box->layout()->totalMinimumSize().height());
    });
}

// The rows differ in what drives the size: an ordinary title longer than its text, a title of 400
// letters that has to be cut off at the screen, and a short title over a path without spaces,
// where the text decides.
INSTANTIATE_TEST_SUITE_P(
    Titles, MessageBoxTitleTest,
    ::testing::Values(TitleCase{"TheConnectBox", "Query Window connected to Database : SAMPLE",
                                "Successfully connected to Database : SAMPLE"},
                      TitleCase{"ATitleWiderThanTheScreen", titleWiderThanTheScreen.c_str(), "Text"},
                      TitleCase{"ALongTextUnderAShortTitle", "Error!",
                                "Cannot open file /a/very/long/path/name/that/runs/on/and/on/and/on/and/on/"
                                "and/on/and/on/and/on/and/on/and/on/and/on/and/on/query.sql"}),
    testsupport::rowName);

TEST_F(MessageBoxWindowTest, TheBoxOffersNoMinimiseMaximiseOrWindowMenu)
{
    showBox("Title", "Text", [](QMessageBox* box) {
        const Qt::WindowFlags flags = box->windowFlags();
        EXPECT_TRUE(flags & Qt::WindowTitleHint);
        // The flags are tested as a group, so either button alone is enough to fail.
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_FALSE(flags & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint));
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    });
}

TEST_F(MessageBoxWindowTest, TheBoxAndItsOwnerDoNotStayMinimised)
{
    QWidget* ownerWidget = qt::widgetOf(*owner);
    // Starts as false, so the test also fails if the box is never handed over.
    bool cameBack = false;
    showBox("Title", "Text", [&](QMessageBox* box) {
        ownerWidget->showMinimized();
        box->showMinimized();
        // The wait serves events, which lets both windows be restored while the box is still open.
        // It gives up after ten seconds.
        cameBack =
            guitest::waitUntil([&] { return !box->isMinimized() && !ownerWidget->isMinimized(); }, 10000);
    });
    EXPECT_TRUE(cameBack);
}
