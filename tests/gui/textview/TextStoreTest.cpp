// The text store: how a file's bytes become the held text and its lines, and how the
// held text goes back to a file.
#include <QFile>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "FifoWithoutWriter.hpp"
#include "GuiTestSupport.hpp"
#include "LineIndex.hpp"
#include "ParameterRows.hpp"
#include "TextStore.hpp"

namespace {

using guitest::readFile;
using guitest::writeFile;

// Passes the length along, so the conversion does not stop at a zero byte.
QByteArray bytes(const std::string& s)
{
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// Cuts the held text by the store's index alone. A line's end is the position of its line feed, so
// the pieces come without it, and a text ending in a line feed gives a last empty piece.
std::vector<std::string> linesOf(const TextStore& store)
{
    std::vector<std::string> lines;
    for (qint64 i = 0; i < store.lines().lineCount(); ++i) {
        const qint64 start = store.lines().lineStart(i);
        lines.emplace_back(store.data() + start, static_cast<std::size_t>(store.lines().lineEnd(i) - start));
    }
    return lines;
}

// One file with what must come of it. The lines are listed beside the text so that a wrong index
// shows even when the text is right.
struct ImportCase : testsupport::NamedRow {
    std::string file;
    std::string text;               // held text after import
    std::vector<std::string> lines; // lines as shown
};

class TextImportTest : public testing::TestWithParam<ImportCase> {
protected:
    testsupport::TemporaryFolder dir{"talmoran-view"};
    QString fileName() const { return guitest::fileIn(dir, QStringLiteral("QRESULTS.TXT")); }
};

TEST_P(TextImportTest, FileBecomesTextAndLines)
{
    const ImportCase& c = GetParam();
    writeFile(fileName(), bytes(c.file));
    TextStore store;
    QString error;
    ASSERT_TRUE(store.importFile(fileName(), 0, &error)) << error.toStdString();
    EXPECT_EQ(store.text(), bytes(c.text));
    EXPECT_EQ(linesOf(store), c.lines);
    for (qint64 i = 0; i < store.lines().lineCount(); ++i) {
        EXPECT_EQ(store.lines().lineOf(store.lines().lineStart(i)), i);
        EXPECT_EQ(store.lines().lineOf(store.lines().lineEnd(i)), i) << "a line feed belongs to its line";
    }
}

// Only a CR right before a line feed is dropped, so "a\r\r\nb" keeps its first CR. A byte that is
// no part of valid UTF-8 becomes the character of that code, E9 turning into C3 A9, while valid
// characters around it stay. The literals with 1A before a "b" are split because the "b" would
// otherwise be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    LineEnds, TextImportTest,
    testing::Values(ImportCase{"Empty", "", "", {""}},
                    ImportCase{"CrLfLines", "ab\r\ncd\r\n", "ab\ncd\n", {"ab", "cd", ""}},
                    ImportCase{"MissingFinalLineEnd", "ab\r\ncd", "ab\ncd", {"ab", "cd"}},
                    ImportCase{"LoneLineFeed", "ab\ncd\r\nef", "ab\ncd\nef", {"ab", "cd", "ef"}},
                    ImportCase{"LoneCrIsKept", "a\rb\r\n\r", "a\rb\n\r", {"a\rb", "\r"}},
                    ImportCase{"CrCrLf", "a\r\r\nb", "a\r\nb", {"a\r", "b"}},
                    ImportCase{"EmptyLines", "\r\n\r\n\r\n", "\n\n\n", {"", "", "", ""}},
                    ImportCase{"EndOfFileByteDropped", "ab\r\n\x1a", "ab\n", {"ab", ""}},
                    ImportCase{"OnlyOneEndOfFileByteDropped", "ab\x1a\x1a", "ab\x1a", {"ab\x1a"}},
                    ImportCase{"EndOfFileByteInsideKept",
                               "a\x1a"
                               "b",
                               "a\x1a"
                               "b",
                               {"a\x1a"
                                "b"}},
                    ImportCase{"Utf8Untouched",
                               "\xc3\xa9t\xc3\xa9\r\n\xf0\x9f\x98\x80",
                               "\xc3\xa9t\xc3\xa9\n\xf0\x9f\x98\x80",
                               {"\xc3\xa9t\xc3\xa9", "\xf0\x9f\x98\x80"}},
                    ImportCase{"NotUtf8IsOneCharacterPerByte",
                               "\xe9t\xe9\r\n\xff",
                               "\xc3\xa9t\xc3\xa9\n\xc3\xbf",
                               {"\xc3\xa9t\xc3\xa9", "\xc3\xbf"}},
                    ImportCase{"OneStrayByteLeavesTheUtf8",
                               "caf\xc3\xa9 \xf0\x9f\x98\x80\r\ncaf\xe9",
                               "caf\xc3\xa9 \xf0\x9f\x98\x80\ncaf\xc3\xa9",
                               {"caf\xc3\xa9 \xf0\x9f\x98\x80", "caf\xc3\xa9"}},
                    ImportCase{"OverlongFormIsNotUtf8", "\xc0\xaf", "\xc3\x80\xc2\xaf", {"\xc3\x80\xc2\xaf"}},
                    ImportCase{"CharacterCutAtTheEndIsNotUtf8", "ab\xc3", "ab\xc3\x83", {"ab\xc3\x83"}}),
    testsupport::rowName);

TEST(LineIndex, LongestLineIsTheFirstWithTheMostBytes)
{
    const QByteArray text("ab\nabcd\nabcd\nx");
    LineIndex index;
    index.build(text.constData(), text.size());
    EXPECT_EQ(index.lineCount(), 4);
    EXPECT_EQ(index.longestLine(), 1);
    EXPECT_EQ(index.lineOf(text.size()), 3);
}

class StoreFileTest : public testing::Test {
protected:
    testsupport::TemporaryFolder dir{"talmoran-view"};
    QString name(const char* base) const { return guitest::fileIn(dir, QString::fromLatin1(base)); }
};

TEST_F(StoreFileTest, ImportInsertsAtThePosition)
{
    writeFile(name("part"), "X\r\nY");
    TextStore store;
    store.setText("ab\ncd");
    // Position 3 is the start of "cd". The inserted text has no line end of its own at the end, so
    // its "Y" joins "cd" and there are three lines, not four.
    ASSERT_TRUE(store.importFile(name("part"), 3, nullptr));
    EXPECT_EQ(store.text(), QByteArray("ab\nX\nYcd"));
    EXPECT_EQ(store.lines().lineCount(), 3);
}

TEST_F(StoreFileTest, MissingFileFailsAndKeepsTheText)
{
    TextStore store;
    store.setText("kept");
    QString error;
    EXPECT_FALSE(store.importFile(name("absent"), 0, &error));
    // The message has to name the file; the rest of its wording is left open here.
    EXPECT_TRUE(error.contains(QStringLiteral("absent")));
    EXPECT_EQ(store.text(), QByteArray("kept"));
}

TEST_F(StoreFileTest, FolderIsNoFileToImport)
{
    TextStore store;
    store.setText("kept");
    EXPECT_FALSE(store.importFile(QString::fromStdString(dir.path().string()), 0, nullptr));
    EXPECT_EQ(store.text(), QByteArray("kept"));
}

TEST_F(StoreFileTest, ASymbolicLinkToAFileReadsTheFile)
{
    writeFile(name("file"), "linked\r\n");
    // The link itself is not a regular file, but what it leads to is, and that is what decides.
    // The FIFO case further down is the opposite: a link is refused for its target.
    std::filesystem::create_symlink(name("file").toStdString(), name("link").toStdString());
    TextStore store;
    ASSERT_TRUE(store.importFile(name("link"), 0, nullptr));
    EXPECT_EQ(store.text(), QByteArray("linked\n"));
}

// Anything but a regular file is refused at once, as a file that cannot be opened, and
// read from no thread: a FIFO without a writer would block the open and the read for
// ever, and a device gives what no file holds (or reads for ever).
struct NotAFile : testsupport::NamedRow {
    // Chooses the path that the test imports: the FIFO itself, a link to it, or a device.
    enum Kind { fifo, linkToFifo, device } kind;
};
class NotAFileTest : public StoreFileTest, public testing::WithParamInterface<NotAFile> {};

TEST_P(NotAFileTest, IsRefusedAtOnceAndKeepsTheText)
{
    // Made for every kind, the device too, so that the question at the end whether it was opened
    // can be asked in each case.
    testsupport::FifoWithoutWriter fifo(dir / "fifo");
    QString path = name("fifo");
    if (GetParam().kind == NotAFile::linkToFifo) {
        std::filesystem::create_symlink(fifo.path(), dir / "link");
        path = name("link");
    } else if (GetParam().kind == NotAFile::device) {
        path = QStringLiteral("/dev/null");
    }
    TextStore store;
    store.setText("kept");
    QString error;
    EXPECT_FALSE(store.importFile(path, 0, &error));
    // The path in the message is the one asked for: for the link it is the link's name, not that
    // of the FIFO behind it.
    EXPECT_EQ(error, QStringLiteral("Cannot open %1: Not a regular file").arg(path));
    EXPECT_EQ(store.text(), QByteArray("kept"));

    FileText read;
    // The static read is the entry that another thread may use without a store, so it has to
    // refuse by itself. It is also called without a place for the message.
    EXPECT_FALSE(TextStore::read(path, read, nullptr));
    EXPECT_FALSE(fifo.rescued()) << "the FIFO was opened to be read";
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotAFileTest,
                         testing::Values(NotAFile{"Fifo", NotAFile::fifo},
                                         NotAFile{"SymbolicLinkToAFifo", NotAFile::linkToFifo},
                                         NotAFile{"Device", NotAFile::device}),
                         testsupport::rowName);

// The read may run on another thread than the store's: the text it gives goes in as if
// the store had imported the file itself, stray bytes decoded and lines indexed.
TEST_F(StoreFileTest, TextReadOnAnotherThreadGoesInAtThePosition)
{
    writeFile(name("part"), "X\xe9\r\nY");
    FileText read;
    bool ok = false;
    // The join comes before either variable is looked at: the thread writes both without a lock,
    // and its end is what makes them ready for this one.
    std::thread([&] { ok = TextStore::read(name("part"), read, nullptr); }).join();
    ASSERT_TRUE(ok);
    TextStore store;
    store.setText("ab\ncd");
    // The text read is handed over by move and is not to be used afterwards.
    ASSERT_TRUE(store.insert(std::move(read), 3, nullptr));
    EXPECT_EQ(store.text(), QByteArray("ab\nX\xc3\xa9\nYcd"));
    EXPECT_EQ(store.lines().lineCount(), 3);
    // Positions are bytes of the decoded text: "ab\n" takes 3, "X" 1, the decoded é 2 and the line
    // feed 1, so "Y" begins at 7. The undecoded byte would give 6.
    EXPECT_EQ(store.lines().lineStart(2), 7);
    // The store held plain ASCII before, so the insertion has to update this state as well as the
    // text and the lines.
    EXPECT_FALSE(store.isAscii());
}

TEST_F(StoreFileTest, ExportWritesCrLfAndNoEndOfFileByte)
{
    TextStore store;
    store.setText("ab\n\ncd\n");
    // Each line feed goes out as CR LF, that of the empty line included, and nothing follows the
    // last one.
    ASSERT_TRUE(store.exportFile(name("out"), nullptr));
    EXPECT_EQ(readFile(name("out")), QByteArray("ab\r\n\r\ncd\r\n"));

    TextStore again;
    ASSERT_TRUE(again.importFile(name("out"), 0, nullptr));
    EXPECT_EQ(again.text(), store.text()) << "a saved text loads as itself";
}

TEST_F(StoreFileTest, ExportOfEmptyTextEmptiesTheFile)
{
    writeFile(name("out"), "old content");
    TextStore store;
    // There is nothing to write, yet the file must be cut to no bytes; leaving early for an empty
    // text would keep the old content.
    ASSERT_TRUE(store.exportFile(name("out"), nullptr));
    EXPECT_EQ(readFile(name("out")), QByteArray());
}

TEST_F(StoreFileTest, ExportIntoMissingFolderFails)
{
    TextStore store;
    store.setText("x");
    QString error;
    // The missing folders are not created on the way; the export fails and says why.
    EXPECT_FALSE(store.exportFile(name("no/such/folder/out"), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(StoreFileTest, ExportOfLargeTextCrossesBufferBoundaries)
{
    // Lines of 7 bytes over several megabytes: the CR LF of some line falls at a boundary.
    QByteArray text;
    for (int i = 0; i < 600000; ++i)
        text += "abcdef\n";
    TextStore store;
    store.setText(text);
    ASSERT_TRUE(store.exportFile(name("big"), nullptr));
    // The expected bytes come from one replacement over the whole text, with no buffers involved:
    // 4,200,000 bytes held become 4,800,000 written. A CR lost or doubled at a boundary would make
    // the two differ.
    QByteArray expected = text;
    expected.replace("\n", "\r\n");
    EXPECT_EQ(readFile(name("big")), expected);
}

} // namespace
