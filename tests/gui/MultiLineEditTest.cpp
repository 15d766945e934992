// The edit control: clipboard operations and their failures, selections, import and
// export with CR LF files, scrolling, word wrap, read-only and fonts.

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "FifoWithoutWriter.hpp"
#include "FileContents.hpp"
#include "GuiTestSupport.hpp"
#include "IApplication.hpp"
#include "IException.hpp"
#include "IFont.hpp"
#include "IFrameWindow.hpp"
#include "IMultiLineEdit.hpp"
#include "ParameterRows.hpp"
#include "ProcessReads.hpp"
#include "QtAccess.hpp"
#include "TestResources.hpp"

using namespace testres;

namespace {

// Fixture with an edit control as the client of a plain frame, and a temporary folder for the
// files that tests import and export. The frame is not shown here; tests that need a laid-out
// window show it themselves.
class EditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        install();
        frame = std::make_unique<IFrameWindow>(IResourceId(plainFrameId), IWindow::desktopWindow(), nullptr,
                                               IFrameWindow::noDialogResource, plainStyle);
        edit = std::make_unique<IMultiLineEdit>(1500, frame.get(), frame.get());
        frame->setClient(edit.get());
    }
    void TearDown() override
    {
        edit.reset();
        frame.reset();
        guitest::processEvents();
    }
    // Returns a string by value. Callers pass its c_str() straight into a call, where the
    // temporary lives until the call is over.
    std::string path(const char* name) const { return (directory / name).string(); }
    void writeFile(const char* name, const QByteArray& bytes) const
    {
        // The bytes go through unchanged, so tests can set CR LF, 0x1A and invalid UTF-8 exactly.
        testsupport::writeFile(path(name), bytes.toStdString());
    }
    QByteArray readFile(const char* name) const
    {
        return QByteArray::fromStdString(testsupport::readFile(path(name)));
    }

    // Declared before the windows, so that the folder outlives them.
    testsupport::TemporaryFolder directory{"talmoran-edit"};
    std::unique_ptr<IFrameWindow> frame;
    std::unique_ptr<IMultiLineEdit> edit;
};

} // namespace

TEST_F(EditTest, ClassDefaultStyle)
{
    EXPECT_EQ(IMultiLineEdit::classDefaultStyle.asUnsignedLong(), 0x80000007u);
    // Horizontal scrolling is not in the default: adding it turns the last digit from 7 into F,
    // which is the bit 0x8.
    EXPECT_EQ((IMultiLineEdit::classDefaultStyle | IMultiLineEdit::horizontalScroll).asUnsignedLong(),
              0x8000000Fu);
}

TEST_F(EditTest, CopyAndCutWithoutSelectionRaise)
{
    edit->setText("some text");
    edit->setCursorPosition(3);
    EXPECT_THROW(edit->copy(), IException);
    EXPECT_THROW(edit->cut(), IException);
    // The text is checked after the exceptions as well: a refused cut must not have removed
    // anything.
    EXPECT_EQ(edit->text(), "some text");
}

TEST_F(EditTest, PasteWithEmptyClipboardRaises)
{
    QGuiApplication::clipboard()->clear();
    edit->setText("kept");
    EXPECT_THROW(edit->paste(), IException);
    EXPECT_EQ(edit->text(), "kept");
}

TEST_F(EditTest, CopyCutAndPasteMoveTheSelection)
{
    edit->setText("one two three");
    // The end of a range is exclusive: 4 to 7 covers the three characters of "two". The spaces on
    // both sides stay, so the cut leaves two in a row.
    edit->selectRange(IRange(4, 7));
    edit->copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("two"));
    edit->cut();
    EXPECT_EQ(edit->text(), "one  three");
    edit->selectRange(IRange(0, 3));
    edit->paste();
    EXPECT_EQ(edit->text(), "two  three");
    // Text from elsewhere may have CR LF line ends; the control keeps line feeds.
    QGuiApplication::clipboard()->setText(QStringLiteral("a\r\nb"));
    // An empty range selects nothing, so the paste inserts at the start instead of replacing.
    edit->selectRange(IRange(0, 0));
    edit->paste();
    EXPECT_EQ(edit->text(), "a\nbtwo  three");
}

TEST_F(EditTest, SelectToEndOfTextAndDeselectAtTheCursor)
{
    edit->setText("line one\nline two");
    edit->selectRange(IRange(0, IMultiLineEdit::endOfText));
    EXPECT_EQ(edit->selectedText(), "line one\nline two");
    // endOfText is resolved to the real length: 8 characters, a line feed and 8 more make 17.
    EXPECT_EQ(edit->selectedRange(), IRange(0, 17));
    edit->selectRange(IRange(2, 5));
    unsigned long cursor = edit->cursorPosition();
    // The cursor stands at the end of the selection. An empty range at that place drops the
    // selection without moving the cursor.
    EXPECT_EQ(cursor, 5u);
    edit->selectRange(IRange(static_cast<long>(cursor), static_cast<long>(cursor)));
    EXPECT_FALSE(edit->hasSelectedText());
    EXPECT_EQ(edit->cursorPosition(), 5u);
}

TEST_F(EditTest, RemoveAllEmptiesTheText)
{
    edit->setText("x\ny");
    edit->removeAll();
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(edit->textLength(), 0u);
}

// The raw bytes of a file and the text, in UTF-8, that the control must then hold.
struct ImportCase : testsupport::NamedRow {
    QByteArray file;
    const char* text;
};

class ImportTest : public EditTest, public ::testing::WithParamInterface<ImportCase> {};

TEST_P(ImportTest, FileBytesBecomeText)
{
    writeFile("in.txt", GetParam().file);
    // Both formats must read the same bytes into the same text.
    for (IMultiLineEdit::EOLFormat format : {MLFIE_CFTEXT, MLFIE_WINFMT}) {
        // Import inserts at the cursor, so the text of the first pass has to go before the second.
        edit->removeAll();
        edit->importFromFile(path("in.txt").c_str(), format);
        EXPECT_EQ(edit->text(), GetParam().text);
    }
}

// A byte that is not valid UTF-8 becomes the character with the same number: 0xE9 turns into
// U+00E9, which reads back as C3 A9, and 0xFF into U+00FF, which is C3 BF. Valid sequences beside
// it are kept. Of the 0x1A bytes just one at the very end is dropped, so "x" with two of them
// keeps one.
INSTANTIATE_TEST_SUITE_P(
    Files, ImportTest,
    ::testing::Values(ImportCase{"CrLfBecomeLineFeeds", "a\r\nb\r\n", "a\nb\n"},
                      ImportCase{"OneTrailingEndOfFileByteIsDropped", "a\r\nb\x1A", "a\nb"},
                      ImportCase{"OnlyOneEndOfFileByteIsDropped", "x\x1A\x1A", "x\x1A"},
                      ImportCase{"LastCharacterIsKeptWithoutEndOfFileByte", "abc", "abc"},
                      ImportCase{"LoneLineFeedsStay", "a\nb", "a\nb"},
                      ImportCase{"Utf8Text", "gr\xC3\xBC\xC3\x9F", "gr\xC3\xBC\xC3\x9F"},
                      ImportCase{"BytesThatAreNotUtf8AreKept", "\xE9t\xE9", "\xC3\xA9t\xC3\xA9"},
                      ImportCase{"OneStrayByteLeavesTheUtf8", "'caf\xC3\xA9' \xFF", "'caf\xC3\xA9' \xC3\xBF"},
                      ImportCase{"ByteOrderMarkIsACharacter", "\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},
                      ImportCase{"EmptyFile", "", ""}),
    testsupport::rowName);

TEST_F(EditTest, ImportGoesInAtTheCursor)
{
    writeFile("in.txt", "XY");
    edit->setText("12");
    edit->setCursorPosition(1);
    // The cursor stands between "1" and "2". The result is the length of what was put in, here 2.
    EXPECT_EQ(edit->importFromFile(path("in.txt").c_str(), MLFIE_CFTEXT), 2u);
    EXPECT_EQ(edit->text(), "1XY2");
}

TEST_F(EditTest, ImportOfMissingFileRaises)
{
    edit->setText("kept");
    EXPECT_THROW(edit->importFromFile(path("missing.txt").c_str(), MLFIE_CFTEXT), IAccessError);
    EXPECT_EQ(edit->text(), "kept");
}

TEST_F(EditTest, ExportWritesCrLfAndNoEndOfFileByte)
{
    edit->setText("a\nb\n\xC3\xA9");
    // Counts the bytes written, not characters: "a" and "b" with CR LF are 3 each, and the
    // accented letter takes 2, which makes 8.
    EXPECT_EQ(edit->exportToFile(path("out.txt").c_str(), MLFIE_CFTEXT), 8u);
    EXPECT_EQ(readFile("out.txt"), QByteArray("a\r\nb\r\n\xC3\xA9"));
    // What Save writes, Open reads back unchanged.
    edit->removeAll();
    edit->importFromFile(path("out.txt").c_str(), MLFIE_CFTEXT);
    EXPECT_EQ(edit->text(), "a\nb\n\xC3\xA9");
}

// Valid text goes back as it came; a byte of its own goes back as its character.
TEST_F(EditTest, ExportWritesTheValidTextOfAMixedFileAsItCame)
{
    writeFile("in.txt", "SELECT 'caf\xC3\xA9', '\xF0\x9F\x98\x80'\r\n-- \xFF\r\n");
    edit->importFromFile(path("in.txt").c_str(), MLFIE_CFTEXT);
    edit->exportToFile(path("out.txt").c_str(), MLFIE_CFTEXT);
    // Not the same file as before: the lone 0xFF was read as a character and is written as that
    // character's two bytes, C3 BF. The valid sequences and the line ends match the input.
    EXPECT_EQ(readFile("out.txt"), QByteArray("SELECT 'caf\xC3\xA9', '\xF0\x9F\x98\x80'\r\n-- \xC3\xBF\r\n"));
}

TEST_F(EditTest, ExportOfEmptyTextEmptiesTheFile)
{
    writeFile("out.txt", "old content");
    edit->removeAll();
    // Nothing is written, yet the file must still be emptied of its old content.
    EXPECT_EQ(edit->exportToFile(path("out.txt").c_str(), MLFIE_CFTEXT), 0u);
    EXPECT_EQ(readFile("out.txt"), QByteArray());
}

TEST_F(EditTest, ExportThatCannotCreateItsFileRaises)
{
    edit->setText("text");
    // The folder is missing, and export does not create it.
    EXPECT_THROW(edit->exportToFile(path("no/such/dir/out.txt").c_str(), MLFIE_CFTEXT), IAccessError);
}

// Both kinds of control: the editor, and the read-only view of the results window.
struct ControlKind : testsupport::NamedRow {
    bool readOnly;
};
// Runs each file test on a writeable and on a read-only control. Read-only does not stop the
// program itself: setText and import must still change the text.
class ControlFileTest : public EditTest, public ::testing::WithParamInterface<ControlKind> {
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        frame->show();
        if (GetParam().readOnly) edit->sendEvent(MLM_SETREADONLY, true);
        // An assertion, because the rows would otherwise test the same control twice.
        ASSERT_EQ(edit->isReadOnly(), GetParam().readOnly);
    }
};

// Anything but a regular file is a file that cannot be opened, refused at once: nothing
// waits for a FIFO's writer or reads a device for ever.
TEST_P(ControlFileTest, ImportOfWhatIsNotARegularFileRaisesAtOnce)
{
    // Opening a FIFO for reading normally blocks until someone opens it for writing, so an import
    // that simply opened it would hang.
    testsupport::FifoWithoutWriter fifo(directory / "fifo");
    edit->setText("kept");
    for (const std::string& name : {fifo.path().string(), std::string("/dev/null")}) {
        // Caught by hand instead of with EXPECT_THROW, because the text of the error is checked
        // too.
        try {
            edit->importFromFile(name.c_str(), MLFIE_CFTEXT);
            ADD_FAILURE() << name << " was imported";
        } catch (const IAccessError& error) {
            EXPECT_EQ(std::string(error.text()), "Cannot open " + name + ": Not a regular file");
        }
        EXPECT_EQ(edit->text(), "kept") << name;
    }
    EXPECT_FALSE(fifo.rescued()) << "the FIFO was opened to be read";
}

// The file is read on the thread that imports it: the whole file is read while the GUI
// thread serves no events at all, and only then does the text go in on the GUI thread.
TEST_P(ControlFileTest, ImportFromAnotherThreadReadsTheFileWithoutTheGuiThread)
{
    QByteArray file;
    // Adds whole lines until the file has at least 6 MiB (6 << 20 is 6291456 bytes), so it ends a
    // little above that, after a complete line.
    for (int i = 0; file.size() < (6 << 20); ++i)
        file += "SELECT " + QByteArray::number(i) + " FROM T -- caf\xC3\xA9\r\n";
    writeFile("large.sql", file);
    edit->removeAll();

    // Taken before the worker starts, so that everything the import reads counts as new.
    const std::uint64_t before = testsupport::bytesReadByProcess();
    // Written by the worker and polled by this thread, hence atomic. The failure text needs no
    // such protection, because it is read after the join.
    std::atomic<bool> done = false;
    std::string failure;
    std::thread worker([&] {
        // An exception that left the thread's function would end the whole process, so it is
        // carried out as text.
        try {
            edit->importFromFile(path("large.sql").c_str(), MLFIE_CFTEXT);
        } catch (const IException& error) {
            failure = error.text();
        }
        done = true;
    });
    // Keeps this thread from serving events until the process has read as many more bytes as the
    // file holds, or 30 seconds have passed.
    const bool readWithoutGui = testsupport::holdUntilProcessHasRead(
        before, static_cast<std::uint64_t>(file.size()), std::chrono::seconds(30));
    EXPECT_FALSE(done) << "the text goes in on the GUI thread";
    // Events must be served before the join: the worker waits for this thread to put the text in,
    // so joining first would block both for ever.
    EXPECT_TRUE(guitest::waitUntil([&] { return done.load(); }, 120000));
    worker.join();
    EXPECT_TRUE(readWithoutGui) << "the GUI thread had to serve the read";
    EXPECT_EQ(failure, "");
    // Counts characters after decoding, less the CRs that import drops. The first line has 26
    // bytes but 25 characters, because the accented letter takes two bytes, and 24 of them reach
    // the control.
    EXPECT_EQ(edit->textLength(),
              static_cast<unsigned long>(QString::fromUtf8(file).size() - file.count('\r')));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ControlFileTest,
                         ::testing::Values(ControlKind{"Editor", false}, ControlKind{"ResultsView", true}),
                         testsupport::rowName);

TEST_F(EditTest, SetTopScrollsTheLineToTheTop)
{
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += "line " + std::to_string(i) + "\n";
    edit->setText(text.c_str());
    frame->show();
    // Lets the layout settle first, since scrolling depends on the size of the visible area.
    guitest::processEvents();
    edit->setTop(120);
    EXPECT_EQ(edit->top(), 120u);
    edit->setTop(0);
    EXPECT_EQ(edit->top(), 0u);
}

TEST_F(EditTest, WordWrapFollowsTheStyleAndCanBeSwitched)
{
    EXPECT_TRUE(edit->isWordWrap()); // the class default style wraps
    edit->enableWordWrap(false);
    EXPECT_FALSE(edit->isWordWrap());
    edit->enableWordWrap();
    EXPECT_TRUE(edit->isWordWrap());
    // A style that names just the border lacks the wrapping of the default style.
    IMultiLineEdit unwrapped(1501, frame.get(), frame.get(), IRectangle(), IMultiLineEdit::border);
    EXPECT_FALSE(unwrapped.isWordWrap());
}

TEST_F(EditTest, ReadOnlyControlRefusesChangesButCopies)
{
    edit->setText("fixed");
    // Read-only is reached here by a method and below by the message MLM_SETREADONLY; isWriteable
    // and isReadOnly must follow the message too.
    edit->disableDataUpdate();
    EXPECT_FALSE(edit->isWriteable());
    edit->selectRange(IRange(0, IMultiLineEdit::endOfText));
    EXPECT_THROW(edit->cut(), IException);
    edit->copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("fixed"));
    // The clipboard holds "fixed" from the copy just made, so it is the read-only state that
    // refuses the paste, not an empty clipboard.
    EXPECT_THROW(edit->paste(), IException);
    edit->sendEvent(MLM_SETREADONLY, false);
    EXPECT_TRUE(edit->isWriteable());
    edit->sendEvent(MLM_SETREADONLY, true);
    EXPECT_TRUE(edit->isReadOnly());
}

TEST_F(EditTest, SystemMonospacedIsTheFixedPitchSystemFont)
{
    edit->setFont(IFont(IFont::systemMonospacedName, 10, true));
    QWidget* widget = qt::widgetOf(*edit);
    EXPECT_EQ(widget->font().pointSize(), 10);
    // QFontInfo describes the font actually found, while QFont holds just what was asked for.
    EXPECT_TRUE(QFontInfo(widget->font()).fixedPitch());
    // An IFont made from a window reads that window's current font. It must give back the symbolic
    // name, not that of the font found for it.
    IFont current(edit.get());
    EXPECT_EQ(current.name(), IFont::systemMonospacedName);
    EXPECT_EQ(current.pointSize(), 10u);
    edit->setFont(IFont("Serif", 14));
    EXPECT_EQ(IFont(edit.get()).pointSize(), 14u);
}
