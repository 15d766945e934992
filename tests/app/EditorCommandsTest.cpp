// The editor commands of the query window, driven by their keys and menu items: the
// clipboard commands and their failure messages, New, Open, Save and Save as with their
// file dialogs and failures, Word Wrap and Font.
#include <QFontDialog>
#include <QListWidget>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "FifoWithoutWriter.hpp"
#include "IClipboard.hpp"
#include "IFont.hpp"
#include "ParameterRows.hpp"
#include "ProcessReads.hpp"
#include "QueryWindowFixture.hpp"
#include "ResourceIds.hpp"
#include "SystemMonospacedFont.hpp"

using apptest::BoxRecord;

namespace {

// The rows of clipboardFailures hold the addresses of these three texts, so they need to live as
// long as the tests.
const QString copyFailed = "Cannot copy to Clipboard, please make sure that some Text is selected";
const QString cutFailed = "Cannot cut to Clipboard, please make sure that some Text is selected";
const QString pasteFailed = "Cannot paste from Clipboard, Clipboard is probably empty";

// An information box titled "Error!" with the one button OK.
void expectErrorBox(const BoxRecord& box, const QString& text)
{
    EXPECT_EQ(box.title, "Error!");
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(box.buttons, QStringList{"OK"});
}

class EditorCommandsTest : public QueryWindowFixture {
protected:
    // Line ends come back as plain line feeds, also when the file on disk has CR LF.
    std::string editText() { return queryEdit().text().str(); }
    // Waits for an Open thread (or any worker) to end.
    void waitForOpen() { ASSERT_TRUE(waitForWorkers()); }
};

// One failing command: the keys that send it and the message it must show. The first value of a
// row fills the NamedRow base, the others follow in the order of the fields.
struct ClipboardFailure : testsupport::NamedRow {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const QString* message;
};
class ClipboardFailureTest : public EditorCommandsTest,
                             public ::testing::WithParamInterface<ClipboardFailure> {};

TEST_P(ClipboardFailureTest, ShowsItsMessageAndKeepsTheText)
{
    // The paste row depends on this, as text left on the clipboard by an earlier test would be
    // pasted and no message shown.
    IClipboard::empty();
    apptest::typeText("SELECT 1");
    apptest::pressKey(Qt::Key_Backslash, Qt::ControlModifier); // Deselect All: nothing selected
    apptest::pressKey(GetParam().key, GetParam().modifiers);
    ASSERT_TRUE(boxes_->waitForCount(1));
    expectErrorBox(boxes_->boxes()[0], *GetParam().message);
    // Matters most for the cut and paste rows: a command that failed must neither remove nor add
    // anything.
    EXPECT_EQ(editText(), "SELECT 1");
    EXPECT_TRUE(guitest::waitUntil([this] { return hasFocus(queryEdit()); }));
}

const ClipboardFailure clipboardFailures[] = {
    {"CopyWithoutSelection", Qt::Key_Insert, Qt::ControlModifier, &copyFailed},
    {"CutWithoutSelection", Qt::Key_Delete, Qt::ControlModifier, &cutFailed},
    {"PasteWithEmptyClipboard", Qt::Key_Insert, Qt::ShiftModifier, &pasteFailed},
};

// GoogleTest needs the row names to be unique and made of letters, digits or underscores, since
// they become part of the test names.
INSTANTIATE_TEST_SUITE_P(Keys, ClipboardFailureTest, ::testing::ValuesIn(clipboardFailures),
                         testsupport::rowName);

TEST_F(EditorCommandsTest, ClipboardCommandsMoveTheSelectedText)
{
    apptest::typeText("SELECT 1");
    apptest::pressKey(Qt::Key_Slash, Qt::ControlModifier);  // Select All
    apptest::pressKey(Qt::Key_Insert, Qt::ControlModifier); // Copy
    EXPECT_EQ(IClipboard::text().str(), "SELECT 1");

    apptest::pressKey(Qt::Key_Backslash, Qt::ControlModifier); // Deselect All
    EXPECT_FALSE(queryEdit().hasSelectedText());
    // Deselecting left the cursor behind the eight typed characters, so the pasted copy follows
    // them directly.
    apptest::pressKey(Qt::Key_Insert, Qt::ShiftModifier); // Paste at the cursor, the end
    EXPECT_EQ(editText(), "SELECT 1SELECT 1");

    apptest::pressKey(Qt::Key_Slash, Qt::ControlModifier);
    apptest::pressKey(Qt::Key_Delete, Qt::ControlModifier); // Cut
    EXPECT_EQ(editText(), "");
    // The cut replaced the eight characters copied earlier with the sixteen it removed.
    EXPECT_EQ(IClipboard::text().str(), "SELECT 1SELECT 1");
    EXPECT_EQ(boxes_->count(), 0u);
}

TEST_F(EditorCommandsTest, SelectAllAndDeselectAllShowNothingOnAnEmptyText)
{
    apptest::pressKey(Qt::Key_Slash, Qt::ControlModifier);
    apptest::pressKey(Qt::Key_Backslash, Qt::ControlModifier);
    // There is no box to wait for, so the commands are given time to end before the count of 0
    // means anything.
    ASSERT_TRUE(waitForCommandsToEnd());
    EXPECT_EQ(boxes_->count(), 0u);
    EXPECT_TRUE(hasFocus(queryEdit()));
}

TEST_F(EditorCommandsTest, DeselectAllKeepsTheCursorWhereItWas)
{
    apptest::typeText("abcdef");
    apptest::pressKey(Qt::Key_Home);
    // Home puts the cursor at 0 and Right at 1; two steps with Shift then select positions 1 to 3,
    // which is "bc", with the cursor at 3. Deselecting must leave it there and not send it to
    // either end of the text.
    apptest::pressKey(Qt::Key_Right);
    apptest::pressKey(Qt::Key_Right, Qt::ShiftModifier);
    apptest::pressKey(Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_EQ(queryEdit().selectedText().str(), "bc");
    ASSERT_EQ(queryEdit().cursorPosition(), 3u);
    apptest::pressKey(Qt::Key_Backslash, Qt::ControlModifier);
    EXPECT_FALSE(queryEdit().hasSelectedText());
    EXPECT_EQ(queryEdit().cursorPosition(), 3u);
}

TEST_F(EditorCommandsTest, SaveWritesCrLfLinesAndOpenLoadsTheSavedText)
{
    const std::filesystem::path file = folder() / "query.sql";
    // The "ü" takes typeText's path for characters beyond ASCII, and the line feeds are typed as
    // Return; the file must hold them as CR LF.
    apptest::typeText("SELECT 'Jürgen' AS NAME\nFROM EMPLOYEE\n");

    // Save without a file name acts as Save as, whose dialog starts with an empty name.
    auto proposed = apptest::answerFileDialog(QString::fromStdString(file.string()));
    apptest::pressKey(Qt::Key_W, Qt::ControlModifier);
    ASSERT_TRUE(guitest::waitUntil([&] { return std::filesystem::exists(file); }));
    EXPECT_TRUE(proposed->saving);
    EXPECT_EQ(proposed->proposed, "");
    EXPECT_EQ(testsupport::readFile(file), "SELECT 'Jürgen' AS NAME\r\nFROM EMPLOYEE\r\n");
    EXPECT_EQ(query().fileName().str(), file.string());

    // With a file name, Save writes at once.
    apptest::typeText("WHERE 1 = 1");
    // No dialog answer is armed this time, as the name is known and no dialog may open.
    apptest::pressKey(Qt::Key_W, Qt::ControlModifier);
    const std::string saved = "SELECT 'Jürgen' AS NAME\r\nFROM EMPLOYEE\r\nWHERE 1 = 1";
    // The file exists since the first save, so the wait is for its content. The last line has no
    // line end, and none is added.
    EXPECT_TRUE(guitest::waitUntil([&] { return testsupport::readFile(file) == saved; }));

    apptest::chooseMenuItem(query().menuBar(), MI_FILENEW);
    EXPECT_EQ(editText(), "");
    EXPECT_EQ(query().fileName().str(), "");

    // Open after New starts with the name "*.*": every file.
    proposed = apptest::answerFileDialog(QString::fromStdString(file.string()));
    apptest::pressKey(Qt::Key_O, Qt::ControlModifier);
    // Works as the sign that the text has arrived because New emptied the control just before.
    ASSERT_TRUE(guitest::waitUntil([this] { return !editText().empty(); }));
    waitForOpen();
    EXPECT_FALSE(proposed->saving);
    EXPECT_EQ(proposed->proposed, "*.*");
    EXPECT_EQ(editText(), "SELECT 'Jürgen' AS NAME\nFROM EMPLOYEE\nWHERE 1 = 1");
    EXPECT_EQ(query().fileName().str(), file.string());
    // The loaded text is shown from its first line.
    EXPECT_EQ(queryEdit().top(), 0u);
    EXPECT_TRUE(guitest::waitUntil([this] { return hasFocus(queryEdit()); }));
    EXPECT_EQ(boxes_->count(), 0u);
}

TEST_F(EditorCommandsTest, OpenProposesTheCurrentFileNameAndCancelChangesNothing)
{
    const std::filesystem::path file = folder() / "kept.sql";
    apptest::typeText("SELECT 2");
    // Saving under a name is what gives the window the current file name that the dialogs below
    // propose.
    apptest::answerFileDialog(QString::fromStdString(file.string()));
    apptest::pressKey(Qt::Key_A, Qt::ControlModifier); // Save as
    ASSERT_TRUE(guitest::waitUntil([&] { return std::filesystem::exists(file); }));

    auto seen = apptest::cancelFileDialog();
    apptest::pressKey(Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(guitest::waitUntil([&] { return seen->shown; }));
    waitForOpen();
    // The proposal is the bare name, without the folder that the full file name carries.
    EXPECT_EQ(seen->proposed, "kept.sql");

    // A new record, whose shown starts as false again; the old one would end the next wait at
    // once.
    seen = apptest::cancelFileDialog();
    apptest::pressKey(Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(guitest::waitUntil([&] { return seen->shown; }));
    EXPECT_EQ(seen->proposed, "kept.sql");

    EXPECT_EQ(editText(), "SELECT 2");
    EXPECT_EQ(query().fileName().str(), file.string());
    EXPECT_EQ(boxes_->count(), 0u);
}

TEST_F(EditorCommandsTest, SaveOfAnEmptyTextWritesAnEmptyFile)
{
    const std::filesystem::path file = folder() / "empty.sql";
    // The old bytes tell a save of nothing from no save at all: the size must fall from 11 to 0.
    testsupport::writeFile(file, "old content");
    apptest::answerFileDialog(QString::fromStdString(file.string()));
    apptest::pressKey(Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(guitest::waitUntil([&] { return std::filesystem::file_size(file) == 0; }));
    EXPECT_EQ(boxes_->count(), 0u);
}

TEST_F(EditorCommandsTest, SaveIntoAMissingFolderShowsCannotSave)
{
    // The parent folder is not created here, and the save must not create it either.
    const std::filesystem::path file = folder() / "no-such-folder" / "query.sql";
    apptest::typeText("SELECT 3");
    apptest::answerFileDialog(QString::fromStdString(file.string()));
    apptest::pressKey(Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(boxes_->waitForCount(1));
    expectErrorBox(boxes_->boxes()[0], "Cannot save file " + QString::fromStdString(file.string()));
    // Save as took the name before writing: Save now tries it again, with the same message.
    EXPECT_EQ(query().fileName().str(), file.string());
    apptest::pressKey(Qt::Key_W, Qt::ControlModifier);
    ASSERT_TRUE(boxes_->waitForCount(2));
    expectErrorBox(boxes_->boxes()[1], "Cannot save file " + QString::fromStdString(file.string()));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(editText(), "SELECT 3");
}

// What stands under the chosen name: nothing, a directory, or a FIFO without a writer.
struct UnreadableFile : testsupport::NamedRow {
    enum Kind { missing, folder, fifo } kind;
};
class OpenFailureTest : public EditorCommandsTest, public ::testing::WithParamInterface<UnreadableFile> {};

// A FIFO that nobody writes to is refused as well, at once: the Open thread does not
// wait for a writer, and the windows go on working meanwhile.
TEST_P(OpenFailureTest, ShowsCannotOpenWithTheChosenName)
{
    const std::filesystem::path file = folder() / "unreadable.sql";
    // Stays null for the other kinds. It is declared at test level so that the FIFO lives through
    // the Open and can be asked afterwards.
    std::unique_ptr<testsupport::FifoWithoutWriter> fifo;
    // For the kind missing neither branch applies, and the path stays free.
    if (GetParam().kind == UnreadableFile::folder) std::filesystem::create_directory(file);
    if (GetParam().kind == UnreadableFile::fifo)
        fifo = std::make_unique<testsupport::FifoWithoutWriter>(file);
    apptest::typeText("SELECT 4");
    apptest::answerFileDialog(QString::fromStdString(file.string()));
    apptest::pressKey(Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(boxes_->waitForCount(1));
    // The box can show before the thread has ended; the checks below need it finished.
    waitForOpen();
    expectErrorBox(boxes_->boxes()[0], "Cannot open file " + QString::fromStdString(file.string()));
    // The name was taken and the text removed before the file was read.
    EXPECT_EQ(query().fileName().str(), file.string());
    EXPECT_EQ(editText(), "");
    EXPECT_TRUE(guitest::waitUntil([this] { return hasFocus(queryEdit()); }));
    if (fifo) {
        EXPECT_FALSE(fifo->rescued()) << "the FIFO was opened to be read";
    }
}

// The folder and FIFO rows give a path that exists and yet must be refused, which a mere check for
// existence would let through.
const UnreadableFile unreadableFiles[] = {
    {"Folder", UnreadableFile::folder},
    {"MissingFile", UnreadableFile::missing},
    {"FifoWithoutWriter", UnreadableFile::fifo},
};

INSTANTIATE_TEST_SUITE_P(Files, OpenFailureTest, ::testing::ValuesIn(unreadableFiles), testsupport::rowName);

TEST_F(EditorCommandsTest, OpenKeepsEveryCharacterOfAFileNotWrittenBySave)
{
    const std::filesystem::path file = folder() / "foreign.sql";
    // The lone line feed stays, the CR LF becomes one line feed, and the "x" stays the last
    // character, with no line end added.
    testsupport::writeFile(file, "SELECT 5\nFROM T\r\nx"); // LF and CR LF mixed, no final line end
    apptest::answerFileDialog(QString::fromStdString(file.string()));
    apptest::pressKey(Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(guitest::waitUntil([this] { return !editText().empty(); }));
    waitForOpen();
    EXPECT_EQ(editText(), "SELECT 5\nFROM T\nx");
}

// The Open thread reads the file itself: the GUI thread empties the edit control, then
// serves no event at all until the whole file has been read, and never reads it itself;
// only the text comes to it.
TEST_F(EditorCommandsTest, OpenReadsTheFileOnItsOwnThread)
{
    const std::filesystem::path file = folder() / "large.sql";
    std::string content;
    // Lines are added until the text reaches 6 MiB (6,291,456 bytes), so it ends with a whole line
    // and can be a few bytes longer. The size makes the file's read stand out from the small reads
    // a process does anyway.
    for (int i = 0; content.size() < (6u << 20); ++i)
        content += "SELECT " + std::to_string(i) + " FROM T\r\n";
    testsupport::writeFile(file, content);
    // The control needs some text first: its becoming empty is the sign, further down, that the
    // Open has begun.
    apptest::typeText("SELECT 8");

    // Both counts are taken after the file was written, right before the Open, so that the
    // differences cover what the Open causes.
    const std::uint64_t readBefore = testsupport::bytesReadByProcess();
    const std::uint64_t readHereBefore = testsupport::bytesReadByThisThread();
    apptest::answerFileDialog(QString::fromStdString(file.string()));
    apptest::pressKey(Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(guitest::waitUntil([this] { return editText().empty(); })); // before the read
    // Blocks this thread without serving events until the process has read as many bytes as the
    // file holds. If the Open needed the GUI thread to get on with its reading, this would run
    // into the 30 seconds.
    EXPECT_TRUE(testsupport::holdUntilProcessHasRead(readBefore, content.size(), std::chrono::seconds(30)))
        << "the file was not read while the GUI thread served no events";
    ASSERT_TRUE(guitest::waitUntil([this] { return !editText().empty(); }, 60000));
    waitForOpen();
    // The limit is the file's size and not 0, since this thread may read other, smaller things
    // meanwhile.
    EXPECT_LT(testsupport::bytesReadByThisThread() - readHereBefore, content.size())
        << "the GUI thread read the file";
    // The line feed at the end opens one more, empty line: two lines "a" and "b", both with line
    // ends, count as 2 + 1 = 3.
    EXPECT_EQ(queryEdit().numberOfLines(),
              static_cast<unsigned long>(std::count(content.begin(), content.end(), '\n') + 1));
    EXPECT_EQ(boxes_->count(), 0u);
}

TEST_F(EditorCommandsTest, NewEmptiesTextAndFileName)
{
    const std::filesystem::path file = folder() / "named.sql";
    apptest::typeText("SELECT 6");
    apptest::answerFileDialog(QString::fromStdString(file.string()));
    apptest::pressKey(Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(guitest::waitUntil([&] { return std::filesystem::exists(file); }));

    apptest::chooseMenuItem(query().menuBar(), MI_FILENEW);
    // The text and the name go together: with the old name kept, the next Save would overwrite
    // that file without asking.
    EXPECT_EQ(editText(), "");
    EXPECT_EQ(query().fileName().str(), "");
    auto seen = apptest::cancelFileDialog();
    // The dialog itself is the proof that no name is left, as Save with a name would write at
    // once.
    apptest::pressKey(Qt::Key_W, Qt::ControlModifier); // Save without a name: Save as
    ASSERT_TRUE(guitest::waitUntil([&] { return seen->shown; }));
    EXPECT_TRUE(seen->saving);
    EXPECT_EQ(seen->proposed, "");
    EXPECT_EQ(boxes_->count(), 0u);
}

TEST_F(EditorCommandsTest, WordWrapFlipsWithItsCheckMark)
{
    EXPECT_FALSE(queryEdit().isWordWrap());
    EXPECT_FALSE(query().menuBar().isItemChecked(MI_OPTIONSWORDWRAP));
    // Alt and W, not Ctrl and W, which is Save. The key turns wrapping on and the menu item turns
    // it off, so both ways must act on the same state and keep the check mark in step.
    apptest::pressKey(Qt::Key_W, Qt::AltModifier);
    EXPECT_TRUE(queryEdit().isWordWrap());
    EXPECT_TRUE(query().menuBar().isItemChecked(MI_OPTIONSWORDWRAP));
    apptest::chooseMenuItem(query().menuBar(), MI_OPTIONSWORDWRAP);
    EXPECT_FALSE(queryEdit().isWordWrap());
    EXPECT_FALSE(query().menuBar().isItemChecked(MI_OPTIONSWORDWRAP));
    EXPECT_TRUE(hasFocus(queryEdit()));
}

TEST_F(EditorCommandsTest, FontDialogChangesOnlyThisEditControlsFont)
{
    // Both controls start with the shared font, so a later difference can come from the dialog
    // alone.
    ASSERT_TRUE(IFont(&queryEdit()) == systemMonospacedFont);
    ASSERT_TRUE(IFont(&resultsEdit()) == systemMonospacedFont);

    QString title;
    // Takes the dialog's MonospacedFonts option.
    bool bitmapOnly = false;
    apptest::whenFound([] { return static_cast<QWidget*>(apptest::visibleFontDialog()); },
                       [&](QWidget* widget) {
                           auto* dialog = static_cast<QFontDialog*>(widget);
                           // Title and option are read before Escape ends the dialog; the wait
                           // below takes a filled title as the sign that this answer ran.
                           title = dialog->windowTitle();
                           bitmapOnly = dialog->testOption(QFontDialog::MonospacedFonts);
                           QTest::keyClick(dialog, Qt::Key_Escape);
                       });
    apptest::pressKey(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(guitest::waitUntil([&] { return !title.isEmpty(); }));
    EXPECT_EQ(title, "Please select a Font for the current Window");
    EXPECT_TRUE(bitmapOnly);
    // Ending the dialog with Escape must leave the font as it was.
    EXPECT_TRUE(IFont(&queryEdit()) == systemMonospacedFont);

    apptest::whenFound([] { return static_cast<QWidget*>(apptest::visibleFontDialog()); },
                       [](QWidget* widget) {
                           auto* dialog = static_cast<QFontDialog*>(widget);
                           QFont font = dialog->currentFont();
                           // 17 points differ from the 10 of the shared font, so the new size
                           // shows that the choice arrived.
                           font.setPointSize(17);
                           dialog->setCurrentFont(font);
                           dialog->accept();
                       });
    apptest::pressKey(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(guitest::waitUntil([&] { return IFont(&queryEdit()).pointSize() == 17; }));
    EXPECT_TRUE(IFont(&resultsEdit()) == systemMonospacedFont);
    // The shared font object itself must keep its size: the change belongs to the query window's
    // control, not to the default that the results window uses too.
    EXPECT_EQ(systemMonospacedFont.pointSize(), 10u);
    EXPECT_TRUE(guitest::waitUntil([this] { return hasFocus(queryEdit()); }));
}

} // namespace
