// Message boxes (icons, buttons, titles), the file dialog and the font dialog.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "GuiTestSupport.hpp"
#include "IException.hpp"
#include "IFileDialog.hpp"
#include "IFont.hpp"
#include "IFontDialog.hpp"
#include "IFrameWindow.hpp"
#include "IMessageBox.hpp"
#include "ITitle.hpp"
#include "ParameterRows.hpp"
#include "QtAccess.hpp"
#include "TestResources.hpp"

using namespace testres;

namespace {

// What a message box showed, read when it opened.
struct Shown {
    // Starts as NoIcon, a value that no severity case expects, so a box that was not read can't
    // pass for a right one.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The labels are appended and not cleared first, so a test that checks them needs a fresh
    // Shown for each box. Tests that reuse one object read only its title or no field at all.
    QStringList buttons;
    QString text;
    QString title;
};

// Reads the next box and presses its first button.
void readAndAnswer(Shown& shown, const QString& press = QString())
{
    // Only arranges the answer. The callback runs later, while the box is open, so press is
    // captured by value and shown by reference: the caller's Shown has to live until show() has
    // returned.
    guitest::answerNextModal([&shown, press](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // A failed ASSERT ends the callback only, not the test that arranged it.
        ASSERT_NE(box, nullptr);
        shown.icon = box->icon();
        shown.text = box->text();
        shown.title = box->windowTitle();
        for (QAbstractButton* button : box->buttons())
            shown.buttons << button->text();
        // An empty label takes the first button in the box's own order; any other is looked up by
        // its text.
        if (press.isEmpty())
            box->buttons().first()->click();
        else
            guitest::pressButton(box, press);
    });
}

// One row for each severity. The labels are compared as a list, so their order counts as well.
struct SeverityCase : testsupport::NamedRow {
    IMessageBox::Severity severity;
    QMessageBox::Icon icon;
    QStringList buttons;
};

class MessageBoxSeverityTest : public ::testing::TestWithParam<SeverityCase> {
protected:
    void SetUp() override { install(); }
};

} // namespace

TEST_P(MessageBoxSeverityTest, SeverityChoosesIconAndButtons)
{
    IMessageBox box(IWindow::desktopWindow());
    Shown shown;
    // Must come before show(), which returns only once the box has been answered.
    readAndAnswer(shown);
    box.show("the text\nsecond line", GetParam().severity);
    EXPECT_EQ(shown.icon, GetParam().icon);
    EXPECT_EQ(shown.buttons, GetParam().buttons);
    EXPECT_EQ(shown.text, QStringLiteral("the text\nsecond line"));
}

// Error and Unrecoverable share the Critical icon, so only the buttons tell them apart: Retry and
// Cancel against a single OK.
INSTANTIATE_TEST_SUITE_P(
    Severities, MessageBoxSeverityTest,
    ::testing::Values(
        SeverityCase{"Information", IMessageBox::information, QMessageBox::Information, {"OK"}},
        SeverityCase{"Warning", IMessageBox::warning, QMessageBox::Warning, {"Enter", "Cancel"}},
        SeverityCase{"Query", IMessageBox::actionQuery, QMessageBox::Question, {"Retry", "Cancel"}},
        SeverityCase{"Error", IMessageBox::error, QMessageBox::Critical, {"Retry", "Cancel"}},
        SeverityCase{"Unrecoverable", IMessageBox::unrecoverable, QMessageBox::Critical, {"OK"}}),
    testsupport::rowName);

TEST(MessageBoxTest, SeverityAboveFourIsAnError)
{
    IMessageBox box(IWindow::desktopWindow());
    // No answer is arranged here, so the exception has to come before a box opens; an open box
    // would wait for a button.
    EXPECT_THROW(box.show("text", static_cast<IMessageBox::Severity>(5)), IInvalidParameter);
}

TEST(MessageBoxTest, ResponseNamesTheButtonPressed)
{
    IMessageBox box(IWindow::desktopWindow());
    Shown shown;
    // Cancel is named because the default would press the first button, which for a warning is
    // Enter.
    readAndAnswer(shown, "Cancel");
    EXPECT_EQ(box.show("text", IMessageBox::warning), IMessageBox::cancel);
    readAndAnswer(shown, "OK");
    EXPECT_EQ(box.show("text", IMessageBox::information), IMessageBox::ok);
}

// The cases follow the order in which a title is chosen: the box's own if it isn't empty, then the
// owner's title-bar text, and nothing for a box owned by the desktop.
TEST(MessageBoxTest, TitleRules)
{
    install();
    IFrameWindow owner(IResourceId(plainFrameId), IWindow::desktopWindow(), nullptr,
                       IFrameWindow::noDialogResource, plainStyle);
    ITitle title(&owner, "Query Window");
    owner.show();
    Shown shown;

    // 1. A title that was set.
    IMessageBox titled(&owner);
    titled.setTitle("Warning!");
    readAndAnswer(shown);
    titled.show("text", IMessageBox::information);
    EXPECT_EQ(shown.title, QStringLiteral("Warning!"));

    // 2. No title: the owner's title-bar text when the box opens.
    IMessageBox untitled(&owner);
    // Changed after the box object was made but before it is shown. Reading the title in the box's
    // constructor would give "Query Window" and fail the check below.
    title.setText("Query Window connected to Database : SAMPLE");
    readAndAnswer(shown);
    untitled.show("text", IMessageBox::information);
    EXPECT_EQ(shown.title, QStringLiteral("Query Window connected to Database : SAMPLE"));

    // An empty title counts as none.
    IMessageBox emptyTitle(&owner);
    emptyTitle.setTitle("");
    readAndAnswer(shown);
    emptyTitle.show("text", IMessageBox::information);
    EXPECT_EQ(shown.title, QStringLiteral("Query Window connected to Database : SAMPLE"));

    // 3. Owned by the desktop: empty.
    IMessageBox desktop(IWindow::desktopWindow());
    readAndAnswer(shown);
    desktop.show("text", IMessageBox::unrecoverable);
    EXPECT_EQ(shown.title, QString());
}

TEST(MessageBoxTest, TextsFromTheStringTable)
{
    install();
    IMessageBox box(IWindow::desktopWindow());
    // Resource ids take the place of texts here: 1 is looked up for the title and 2 for the
    // message.
    box.setTitle(IResourceId(1));
    Shown shown;
    readAndAnswer(shown);
    box.show(IResourceId(2), IMessageBox::information);
    EXPECT_EQ(shown.title, QStringLiteral("Box Title"));
    EXPECT_EQ(shown.text, QStringLiteral("Box Text"));
}

// The names of the files the dialog lists, once it has read its folder.
QStringList shownFiles(QFileDialog* dialog, const QStringList& expected)
{
    // This is the object name inside Qt's own file dialog; a native dialog has no such child.
    // Without the view the list comes back empty, and the caller's comparison fails.
    auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
    QStringList names;
    if (!view) return names;
    // Qt reads a folder in the background, so the rows may arrive late. The list is built again on
    // each try until it matches or 5 seconds have passed; after a timeout the names last seen are
    // returned, so the failure shows them.
    guitest::waitUntil(
        [&] {
            names.clear();
            // Fetched on each try, because the root changes when the dialog moves to another
            // folder.
            const QModelIndex root = view->rootIndex();
            for (int row = 0; row < view->model()->rowCount(root); ++row)
                names << view->model()->index(row, 0, root).data().toString();
            // Makes the result independent of the view's order. The sort goes by character code,
            // capitals first, so callers must give expected as "README", "query.sql", "sub".
            names.sort();
            return names == expected;
        },
        5000);
    return names;
}

// "*.*" stands in the name field and lists every file, with a dot or without; a pattern
// chosen there filters the list, and a name chosen there is the dialog's answer.
TEST(FileDialogTest, OpenDialogStartsWithStarDotStarAndFiltersByAChosenPattern)
{
    testsupport::TemporaryFolder directory{"talmoran-dialog"};
    QString current = QDir::currentPath();
    // The dialog gets no folder, just "*.*", so the test folder is made the current one. The
    // relative names of the files created below depend on it too.
    QDir::setCurrent(QString::fromStdString(directory.path().string()));
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("sub")));
    for (const char* name : {"query.sql", "README", "sub/notes.txt", "sub/other.sql"}) {
        QFile file(QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QString initialName;
    QStringList initialFiles, filteredFiles, subFolderFiles;
    bool openAfterPattern = false;
    bool refused = false;
    // The whole callback runs inside the IFileDialog constructor further down, while the dialog is
    // open. It stores what it sees in the locals above, which are checked after the dialog has
    // closed.
    guitest::answerNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        initialName = edit->text();
        initialFiles = shownFiles(dialog, {"README", "query.sql", "sub"});
        // Typed into the name field and chosen, as a user would.
        edit->setText(QStringLiteral("*.sql"));
        // Qt's own dialog would refuse the name in a box of its own: closed, and noted.
        QTimer::singleShot(0, dialog, [&refused] {
            // The timer is set before Return is pressed, because a refusal box would hold up
            // keyClick until it is closed. The timer would fire while that box is open; if the
            // active modal widget is no message box, it changes nothing.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                refused = true;
                box->reject();
            }
        });
        QTest::keyClick(edit, Qt::Key_Return);
        // Read right after Return: a pattern must filter the list and leave the dialog open.
        openAfterPattern = dialog->isVisible();
        filteredFiles = shownFiles(dialog, {"query.sql", "sub"}); // folders stay, to go to
        // A pattern in a folder goes there.
        edit->setText(QStringLiteral("sub/*.txt"));
        QTest::keyClick(edit, Qt::Key_Return);
        // The dialog has moved into "sub" and lists by "*.txt", so "other.sql" in the same folder
        // is left out.
        subFolderFiles = shownFiles(dialog, {"notes.txt"});
        // Relative to "sub", where the dialog now stands, so it leads back to query.sql in the
        // test folder. That is the path expected from fileName() at the end.
        edit->setText(QStringLiteral("../query.sql"));
        // QFileDialog declares accept() protected while QDialog has it public, hence the cast. The
        // call is virtual, so QFileDialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
    IFileDialog::Settings settings;
    settings.setOpenDialog().setFileName("*.*");
    // The constructor shows the dialog and comes back when it has closed, so the answer must be
    // arranged before this line.
    IFileDialog dialog(IWindow::desktopWindow(), nullptr, settings);
    QDir::setCurrent(current);
    EXPECT_EQ(initialName, QStringLiteral("*.*"));
    EXPECT_EQ(initialFiles, (QStringList{"README", "query.sql", "sub"}));
    EXPECT_TRUE(openAfterPattern) << "a pattern is no file to open";
    EXPECT_FALSE(refused) << "the pattern was refused as a missing file";
    EXPECT_EQ(filteredFiles, (QStringList{"query.sql", "sub"}));
    EXPECT_EQ(subFolderFiles, QStringList{"notes.txt"});
    EXPECT_TRUE(dialog.pressedOK());
    EXPECT_EQ(QString::fromUtf8(dialog.fileName().c_str()),
              guitest::fileIn(directory, QStringLiteral("query.sql")));
}

TEST(FileDialogTest, SaveAsDialogProposesTheNameAndCancelChoosesNothing)
{
    testsupport::TemporaryFolder directory{"talmoran-dialog"};
    std::string proposed = (directory / "out.txt").string();
    QString shownName;
    guitest::answerNextModal([&shownName](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        // The proposal was a full path; only its last part is compared, which leaves out how the
        // folder is written.
        shownName = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        dialog->reject();
    });
    IFileDialog::Settings settings;
    settings.setSaveAsDialog().setFileName(proposed.c_str());
    IFileDialog dialog(IWindow::desktopWindow(), nullptr, settings);
    EXPECT_EQ(shownName, QStringLiteral("out.txt"));
    EXPECT_FALSE(dialog.pressedOK());
    // After a cancel the name is empty, although one had been proposed through the settings.
    EXPECT_EQ(dialog.fileName(), "");
}

TEST(FontDialogTest, BitmapOnlyOffersFixedPitchFontsAndOkWritesTheChoice)
{
    // Starts at 10 points, so the 13 found at the end can only have come from the dialog.
    IFont font(IFont::systemMonospacedName, 10, true);
    bool monospacedOnly = false;
    QString title;
    guitest::answerNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFontDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        monospacedOnly = dialog->testOption(QFontDialog::MonospacedFonts);
        title = dialog->windowTitle();
        // Changes just the size of the font that the dialog already holds, so its family stays as
        // offered.
        QFont chosen = dialog->currentFont();
        chosen.setPointSize(13);
        dialog->setCurrentFont(chosen);
        dialog->accept();
    });
    // The settings take the address of the font, and OK writes the choice back through it. The
    // font therefore has to outlive the dialog.
    IFontDialog::Settings settings(&font);
    settings.setTitle("Please select a Font for the current Window");
    IFontDialog dialog(IWindow::desktopWindow(), nullptr,
                       IFontDialog::defaultStyle() | IFontDialog::bitmapOnly, settings);
    EXPECT_TRUE(monospacedOnly);
    EXPECT_EQ(title, QStringLiteral("Please select a Font for the current Window"));
    EXPECT_TRUE(dialog.pressedOK());
    EXPECT_EQ(font.pointSize(), 13u);
}

TEST(FontDialogTest, CancelLeavesTheFont)
{
    IFont font("Serif", 11);
    guitest::answerNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    IFontDialog::Settings settings(&font);
    IFontDialog dialog(IWindow::desktopWindow(), nullptr, settings);
    EXPECT_FALSE(dialog.pressedOK());
    // Compared with a newly made font of the same name and size, as the settings held the address
    // of the first one and could have changed it.
    EXPECT_EQ(font, IFont("Serif", 11));
}

// The tests' own button press: a button that is not there fails the test and says which.
TEST(PressButtonTest, AMissingButtonFailsTheTestAndNamesTheButtonsThere)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Box Title"), QStringLiteral("Box Text"),
                    QMessageBox::Ok);
    // show() returns at once, unlike exec(), so the test itself can press the buttons.
    box.show();
    // Starts as true, so the false checked below must have come from pressButton.
    bool pressed = true;
    // The macro catches the failure reported inside it and passes only if there is exactly one,
    // non-fatal, that contains this text. The test itself is not marked as failed.
    EXPECT_NONFATAL_FAILURE(pressed = guitest::pressButton(&box, QStringLiteral("Retry")),
                            "no button \"Retry\" in \"Box Title\"; its buttons: \"OK\"");
    EXPECT_FALSE(pressed);
    // A null dialog has to be reported as a failure as well, not dereferenced.
    EXPECT_NONFATAL_FAILURE(pressed = guitest::pressButton(nullptr, QStringLiteral("OK")), "no dialog");
    EXPECT_TRUE(guitest::pressButton(&box, QStringLiteral("OK")));
    EXPECT_TRUE(guitest::waitUntil([&] { return !box.isVisible(); }, 5000));
}

// A failing row of a table test prints as its name.
TEST(ParameterRowsTest, ARowPrintsAsItsName)
{
    // In the braces below the first value goes to the NamedRow base and the second to value. The 7
    // must not appear in the printed text.
    struct Row : testsupport::NamedRow {
        int value;
    };
    EXPECT_EQ(::testing::PrintToString(Row{"EmptyText", 7}), "EmptyText");
}
