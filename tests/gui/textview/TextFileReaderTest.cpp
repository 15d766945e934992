// The file reader: whatever the number of parts a file is split into, the text, its lines,
// its longest line and its UTF-8 verdict are those of reading it in one piece, the way
// the store's import defines them (CR LF joined, one final end-of-file byte dropped).
#include <QFile>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "GuiTestSupport.hpp"
#include "LineIndex.hpp"
#include "ParameterRows.hpp"
#include "TextFileReader.hpp"
#include "TextStore.hpp"
#include "Utf8.hpp"

namespace {

struct Expected {
    QByteArray text;
    std::vector<qint64> starts;
    qint64 longestLine = 0;
    bool utf8 = true;
    bool ascii = true;
};

// The reader's result worked out the plain way, one step after the other.
Expected expectedFor(QByteArray file)
{
    Expected e;
    if (file.endsWith('\x1a')) file.chop(1);
    e.text = file.replace("\r\n", "\n");
    LineIndex index;
    index.build(e.text.constData(), e.text.size());
    for (qint64 i = 0; i < index.lineCount(); ++i)
        e.starts.push_back(index.lineStart(i));
    e.longestLine = index.longestLine();
    e.utf8 = utf8::isValid(e.text.constData(), static_cast<std::size_t>(e.text.size()), &e.ascii);
    e.ascii = e.ascii && e.utf8;
    return e;
}

void expectRead(const QString& name, const QByteArray& file, int parts)
{
    SCOPED_TRACE(testing::Message() << parts << " parts");
    const Expected e = expectedFor(file);
    QFile input(name);
    ASSERT_TRUE(input.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    TextFileContent content;
    QString error;
    ASSERT_TRUE(readTextFile(input, content, &error, parts)) << error.toStdString();
    EXPECT_EQ(content.text, e.text);
    std::vector<qint64> starts;
    for (qint64 i = 0; i < content.lines.lineCount(); ++i)
        starts.push_back(content.lines.lineStart(i));
    EXPECT_EQ(starts, e.starts);
    EXPECT_EQ(content.lines.lineEnd(content.lines.lineCount() - 1), e.text.size());
    EXPECT_EQ(content.lines.longestLine(), e.longestLine);
    EXPECT_EQ(content.utf8, e.utf8);
    EXPECT_EQ(content.ascii, e.ascii);
}

using guitest::writeFile;

struct ReadCase : testsupport::NamedRow {
    QByteArray file;
};

class TextFileReaderTest : public testing::TestWithParam<ReadCase> {
protected:
    testsupport::TemporaryFolder dir{"talmoran-view"};
    QString fileName() const { return guitest::fileIn(dir, QStringLiteral("QRESULTS.TXT")); }
};

// Every split of the file, from one part to more parts than it has lines, so that the
// parts' boundaries fall on every kind of byte: inside a line, between CR and LF, inside
// a UTF-8 character, in a line that spans several parts.
TEST_P(TextFileReaderTest, EverySplitReadsAsOnePiece)
{
    const QByteArray& file = GetParam().file;
    writeFile(fileName(), file);
    for (int parts = 1; parts <= 12; ++parts)
        expectRead(fileName(), file, parts);
}

QByteArray resultsLike(int rows)
{
    QByteArray file;
    for (int i = 0; i < rows; ++i)
        file += "row " + QByteArray::number(i) + QByteArray(i % 7, ' ') + "| note\r\n";
    return file;
}

INSTANTIATE_TEST_SUITE_P(
    Files, TextFileReaderTest,
    testing::Values(ReadCase{"Empty", ""}, ReadCase{"OnlyALineEnd", "\r\n"},
                    ReadCase{"NoFinalLineEnd", "ab\r\ncd\r\nlast"}, ReadCase{"CrLfLines", resultsLike(40)},
                    ReadCase{"EndOfFileByte", resultsLike(9) + "\x1a"},
                    ReadCase{"LoneCrAndLoneLineFeed", "a\rb\nc\r\r\nd\r"},
                    ReadCase{"OneLongLineAcrossEveryPart", QByteArray(300, 'x') + "\r\nshort\r\n"},
                    ReadCase{"LongestLineInALaterPart", "a\r\nbb\r\n" + QByteArray(50, 'y') + "\r\nccc"},
                    ReadCase{"Utf8AcrossBoundaries",
                             QByteArray("\xc3\xa9t\xc3\xa9 \xf0\x9f\x98\x80\r\n").repeated(20)},
                    ReadCase{"InvalidUtf8InTheLastLine", resultsLike(20) + "caf\xe9"},
                    ReadCase{"InvalidUtf8InTheFirstLine", "\xff\r\n" + resultsLike(20)},
                    ReadCase{"CharacterCutByALineEnd", "ab\xc3\r\n\xa9" + resultsLike(10)}),
    testsupport::rowName);

TEST(TextFileReader, ManyLinesInManyPartsKeepTheirOrder)
{
    testsupport::TemporaryFolder dir{"talmoran-view"};
    const QString name = guitest::fileIn(dir, QStringLiteral("big.txt"));
    const QByteArray file = resultsLike(100000);
    writeFile(name, file);
    for (int parts : {0, 3, 16})
        expectRead(name, file, parts);
}

TEST(TextFileReader, PipeIsReadWhole)
{
    testsupport::TemporaryFolder dir{"talmoran-view"};
    const QString name = guitest::fileIn(dir, QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    const QByteArray file = resultsLike(1000);
    std::thread writer([&] {
        QFile out(name);
        if (out.open(QIODevice::WriteOnly)) out.write(file);
    });
    QFile input(name);
    const bool opened = input.open(QIODevice::ReadOnly);
    TextFileContent content;
    QString error;
    const bool read = opened && readTextFile(input, content, &error, 4);
    writer.join();
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(content.text, expectedFor(file).text);
    EXPECT_EQ(content.lines.lineCount(), 1001);
}

// Address space (VmSize) of this process in bytes.
rlim_t addressSpace()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    char line[256];
    rlim_t size = 0;
    while (status && std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmSize:", 7) == 0) size = std::strtoull(line + 7, nullptr, 10) * 1024;
    if (status) std::fclose(status);
    return size;
}

// Reads the file with no room left for another thread's stack of megabytes (room for the
// text and its index): 0 when the text is as expected.
int readWithoutThreads(const QString& name, const QByteArray& expected, qint64 lines)
{
    QFile input(name);
    if (!input.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return 2;
    const rlimit limit{addressSpace() + (rlim_t(6) << 20), RLIM_INFINITY};
    if (setrlimit(RLIMIT_AS, &limit) != 0) return 3;
    TextFileContent content;
    QString error;
    const bool read = readTextFile(input, content, &error, 8);
    return read && content.text == expected && content.lines.lineCount() == lines ? 0 : 1;
}

// With no thread to be had the parts are read on the calling thread, in one: the same
// text, and no thread left waiting for one that never started.
TEST(TextFileReaderDeathTest, NoThreadToBeHadReadsOnThisThread)
{
    testsupport::TemporaryFolder dir{"talmoran-view"};
    const QString name = guitest::fileIn(dir, QStringLiteral("big.txt"));
    const QByteArray file = resultsLike(20000);
    writeFile(name, file);
    const QByteArray expected = expectedFor(file).text;
    EXPECT_EXIT(std::_Exit(readWithoutThreads(name, expected, 20001)), testing::ExitedWithCode(0), "");
}

} // namespace
