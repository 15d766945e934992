// Alt chords in the edit control: a chord that no menu mnemonic or accelerator takes
// types nothing, while mnemonics, accelerators and AltGr characters work as before.

#include <QApplication>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include "GuiTestSupport.hpp"
#include "IApplication.hpp"
#include "IMenu.hpp"
#include "IMultiLineEdit.hpp"
#include "ParameterRows.hpp"
#include "QtAccess.hpp"
#include "TestHandlers.hpp"
#include "TestResources.hpp"

using namespace testres;

namespace {

// A frame with the test menu (mnemonics F, S, X on its bar) and accelerator table
// (Alt+w), and an edit control as its client that holds "abc" with the cursor at the end.
class AltKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        install();
        frame = std::make_unique<IFrameWindow>(IResourceId(frameId), IWindow::desktopWindow(), nullptr,
                                               IFrameWindow::noDialogResource, acceleratorStyle);
        menu = std::make_unique<IMenuBar>(IResourceId(frameId), frame.get());
        recorder = std::make_unique<CommandRecorder>(log, "frame");
        recorder->handleEventsFor(frame.get());
        editor = std::make_unique<IMultiLineEdit>(5, frame.get(), frame.get());
        frame->setClient(editor.get());
        frame->show();
        editor->setText("abc");
        editor->setCursorPosition(3);
        // Mnemonics work in the active window only.
        frame->setFocus();
        ASSERT_TRUE(
            guitest::waitUntil([this] { return QApplication::activeWindow() == qt::widgetOf(*frame); }));
        editor->setFocus();
    }
    void TearDown() override
    {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        editor.reset();
        recorder.reset();
        menu.reset();
        frame.reset();
        guitest::processEvents();
        ASSERT_FALSE(ICurrentApplication::current().takeEscapedException());
    }

    // A press and release as the keyboard sends them, shortcuts first; then the commands
    // that menus and accelerators posted.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
    {
        QTest::sendKeyEvent(QTest::Click, qt::widgetOf(*editor), key, text, modifiers);
        guitest::processEvents();
    }

    std::vector<std::string> log;
    std::unique_ptr<IFrameWindow> frame;
    std::unique_ptr<IMenuBar> menu;
    std::unique_ptr<CommandRecorder> recorder;
    std::unique_ptr<IMultiLineEdit> editor;
};

struct AltKey : testsupport::NamedRow {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* keyText; // what the keyboard reports the key types
    const char* command; // the command it sends, or null
    const char* text;    // the edit control's text afterwards
};

class AltKeyTest : public AltKeysTest, public ::testing::WithParamInterface<AltKey> {};

} // namespace

TEST_P(AltKeyTest, OnlyAltGrAndPlainKeysType)
{
    const AltKey& row = GetParam();
    press(row.key, row.modifiers, QString::fromUtf8(row.keyText));
    if (row.command)
        EXPECT_EQ(log, (std::vector<std::string>{row.command}));
    else
        EXPECT_TRUE(log.empty());
    EXPECT_EQ(editor->text(), row.text);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AltKeyTest,
    ::testing::Values(
        AltKey{"AltLetterTypesNothing", Qt::Key_Q, Qt::AltModifier, "q", nullptr, "abc"},
        AltKey{"AltShiftLetterTypesNothing", Qt::Key_K, Qt::AltModifier | Qt::ShiftModifier, "K", nullptr,
               "abc"},
        AltKey{"AltDigitTypesNothing", Qt::Key_1, Qt::AltModifier, "1", nullptr, "abc"},
        AltKey{"AltBackspaceDeletesNothing", Qt::Key_Backspace, Qt::AltModifier, "\b", nullptr, "abc"},
        AltKey{"AltReturnBreaksNoLine", Qt::Key_Return, Qt::AltModifier, "\r", nullptr, "abc"},
        AltKey{"AltAcceleratorSendsItsCommand", Qt::Key_W, Qt::AltModifier, "w", "frame:26", "abc"},
        AltKey{"MnemonicOfABarItemSendsItsCommand", Qt::Key_S, Qt::AltModifier, "s", "frame:30", "abc"},
        // Qt's X11 platform reports AltGr as the group switch, without Alt.
        AltKey{"AltGrAsX11ReportsItTypes", Qt::Key_At, Qt::GroupSwitchModifier, "@", nullptr, "abc@"},
        AltKey{"AltGrWithAltAsX11ReportsItTypes", Qt::Key_BraceLeft,
               Qt::GroupSwitchModifier | Qt::AltModifier, "{", nullptr, "abc{"},
        // Windows reports AltGr as Ctrl+Alt.
        AltKey{"AltGrAsWindowsReportsItTypes", Qt::Key_BraceLeft, Qt::ControlModifier | Qt::AltModifier, "{",
               nullptr, "abc{"},
        AltKey{"PlainLetterTypes", Qt::Key_Q, Qt::NoModifier, "q", nullptr, "abcq"},
        AltKey{"ShiftLetterTypes", Qt::Key_Q, Qt::ShiftModifier, "Q", nullptr, "abcQ"}),
    testsupport::rowName);

TEST_F(AltKeysTest, MnemonicOfASubmenuOpensIt)
{
    press(Qt::Key_F, Qt::AltModifier, QStringLiteral("f"));
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr) << "Alt+F opened no menu";
    EXPECT_EQ(popup->title(), QStringLiteral("&File"));
    EXPECT_EQ(editor->text(), "abc");
}

TEST_F(AltKeysTest, ReadOnlyControlAndOneMadeWritableAgainTypeNothingWithAlt)
{
    editor->enableDataUpdate(false);
    editor->setFocus();
    press(Qt::Key_Q, Qt::AltModifier, QStringLiteral("q"));
    EXPECT_EQ(editor->text(), "abc");
    // Writable again, the control is a new editor widget: it passes over Alt chords too.
    editor->enableDataUpdate(true);
    editor->setCursorPosition(3);
    editor->setFocus();
    press(Qt::Key_Q, Qt::AltModifier, QStringLiteral("q"));
    press(Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
    EXPECT_EQ(editor->text(), "abcq");
}
