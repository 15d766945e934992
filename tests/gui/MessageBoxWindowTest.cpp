// The window of a message box: a title bar and a border like a dialog frame's, never
// left minimised.

#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

#include "GuiTestSupport.hpp"
#include "IApplication.hpp"
#include "IFrameWindow.hpp"
#include "IMessageBox.hpp"
#include "QtAccess.hpp"
#include "TestResources.hpp"

using namespace testres;

namespace {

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
        guitest::answerNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box) look(box);
            guitest::pressButton(modal, "OK");
            EXPECT_NE(box, nullptr);
        });
        IMessageBox box(owner.get());
        box.setTitle(title);
        box.show(text, IMessageBox::information);
    }

    std::unique_ptr<IFrameWindow> owner;
};

} // namespace

TEST_F(MessageBoxWindowTest, TheBoxOffersNoMinimiseMaximiseOrWindowMenu)
{
    showBox("Title", "Text", [](QMessageBox* box) {
        const Qt::WindowFlags flags = box->windowFlags();
        EXPECT_TRUE(flags & Qt::WindowTitleHint);
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_FALSE(flags & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint));
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    });
}

TEST_F(MessageBoxWindowTest, TheBoxAndItsOwnerDoNotStayMinimised)
{
    QWidget* ownerWidget = qt::widgetOf(*owner);
    bool cameBack = false;
    showBox("Title", "Text", [&](QMessageBox* box) {
        ownerWidget->showMinimized();
        box->showMinimized();
        cameBack =
            guitest::waitUntil([&] { return !box->isMinimized() && !ownerWidget->isMinimized(); }, 10000);
    });
    EXPECT_TRUE(cameBack);
}
