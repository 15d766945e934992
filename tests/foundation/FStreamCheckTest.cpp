/*
 * Drives FStreamCheck against real files, pipes, devices and handles and checks both the bytes
 * that end up on disk and the FStreamError of each failing call. expectFStreamError runs an
 * operation and copies the caught error into a Thrown, which the tests then compare field by
 * field. The ids depend on the call: 2 for opening, for a bad handle or for closing without a
 * file, 3 for read and write, 4 for a bad state found by checkState or close, 20 for a seek.
 * Outside binary mode a line feed is stored as CR LF, so expected file contents often differ from
 * what was written.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include "ExceptionText.hpp"
#include "FStreamCheck.hpp"
#include "FileContents.hpp"
#include "FullFileSystem.hpp"
#include "ParameterRows.hpp"
#include "ReadOnlyPlaces.hpp"
#include "TemporaryFolder.hpp"

namespace fs = std::filesystem;

namespace {
constexpr int outputTruncate = FStreamCheck::output | FStreamCheck::truncate;

// Each test works in a directory of its own.
class FStreamCheckTest : public testing::Test {
protected:
    // The result is a temporary, so a stream opened with path(...).c_str() must copy the name;
    // tests read fileName() in later statements, when the temporary is gone.
    std::string path(const char* name) const { return (directory_ / name).string(); }

    static std::string contents(const std::string& file) { return testsupport::readFile(file); }
    static void put(const std::string& file, const std::string& bytes)
    {
        testsupport::writeFile(file, bytes);
    }

    // GoogleTest builds a new fixture object for each test, so names such as in.txt can repeat
    // between tests. Streams local to a test body are destroyed before this member.
    testsupport::TemporaryFolder directory_{"fstreamcheck"};
};

// Holds copies, since the pointers an exception hands out are of no use once its handler has
// ended. The defaults are what a test gets when nothing was thrown.
struct Thrown {
    std::string text;
    unsigned long errorId = 0;
    std::string function;
    unsigned long line = 0;
    std::string report;
};

// Only FStreamError is caught; an exception of another type passes on to the caller.
template <class Operation> Thrown expectFStreamError(Operation operation)
{
    try {
        operation();
    } catch (const FStreamError& e) {
        // Index 0 is the newest text. For a failed open it is the file name, and the system's
        // reason lies beneath it, which is why the reason shows up in the report but not in this
        // field.
        Thrown thrown{e.text(0) ? e.text(0) : "", e.errorId(), "", 0, ""};
        EXPECT_EQ(e.locationCount(), 1u);
        if (const IExceptionLocation* location = e.locationAtIndex(0)) {
            EXPECT_STREQ(location->fileName(), "COMMON\\CMNSRC\\FSTRMCHK");
            thrown.function = location->functionName();
            thrown.line = location->lineNumber();
        }
        IString report;
        exceptionText(report, e);
        thrown.report = report.str();
        return thrown;
    }
    // ADD_FAILURE does not end the test. The empty result has error id 0, which no test expects,
    // so the checks that follow fail as well.
    ADD_FAILURE() << "no FStreamError thrown";
    return {};
}
} // namespace

TEST_F(FStreamCheckTest, OutputTruncateEmptiesAnExistingFile)
{
    put(path("r.txt"), "old content");
    {
        // The inner block ends the stream's life, so the file is closed before its contents are
        // read.
        FStreamCheck stream(path("r.txt").c_str(), outputTruncate, FStreamCheck::defaultProtection);
        EXPECT_STREQ(stream.fileName(), path("r.txt").c_str());
        EXPECT_TRUE(stream.is_open());
    }
    EXPECT_EQ(contents(path("r.txt")), "");
}

TEST_F(FStreamCheckTest, AFileInAMissingDirectoryThrowsFailure2AtLine99)
{
    const std::string name = path("missing/QRESULTS.TXT");
    Thrown thrown = expectFStreamError([&] { FStreamCheck stream(name.c_str(), outputTruncate); });
    EXPECT_EQ(thrown.text, name);
    EXPECT_EQ(thrown.errorId, 2u);
    EXPECT_EQ(thrown.function, "FStreamCheck::FStreamCheck(const char*,int,int)");
    EXPECT_EQ(thrown.line, 99u);
    EXPECT_EQ(thrown.report, "Exception Type : FStreamError, Error ID = 2 " + name +
                                 " No such file or directory Exception was thrown from these locations :\n"
                                 "\nMethod :\nFStreamCheck::FStreamCheck(const char*,int,int)"
                                 "\nIn File :\nCOMMON\\CMNSRC\\FSTRMCHK\nline # 99\n");
}

TEST_F(FStreamCheckTest, FStreamErrorIsAnUnrecoverableAccessErrorAndANamedObject)
{
    FStreamError error("name", 2);
    EXPECT_STREQ(error.name(), "FStreamError");
    EXPECT_STREQ(error.className(), "FStreamError");
    EXPECT_EQ(error.severity(), IException::unrecoverable);
    try {
        // Catching by NamedObject and casting back to IAccessError shows that one thrown object is
        // both, and that throwAt does not cut it down to a base class.
        throwAt(error, IExceptionLocation());
    } catch (const NamedObject& named) {
        EXPECT_NE(dynamic_cast<const IAccessError*>(&named), nullptr);
    }
    EXPECT_STREQ(FStreamCheck().className(), "FStreamCheck");
}

TEST_F(FStreamCheckTest, TheDefaultStreamHasNoNameAndAWriteFailsWith3)
{
    FStreamCheck stream;
    EXPECT_STREQ(stream.fileName(), "");
    Thrown thrown = expectFStreamError([&] { stream.write("abc", 3); });
    EXPECT_EQ(thrown.text, "");
    EXPECT_EQ(thrown.errorId, 3u);
    EXPECT_EQ(thrown.function, "FStreamCheck::write(const char*,int)");
    EXPECT_EQ(thrown.line, 523u);
    // The state was cleared before the throw.
    EXPECT_NO_THROW(stream.checkState());
    // Writing zero bytes succeeds even though the stream still has no file.
    EXPECT_NO_THROW(stream.write("", 0));
}

TEST_F(FStreamCheckTest, AShortReadAtTheEndReturnsThenAnEmptyReadThrows3)
{
    put(path("in.txt"), "abcdefgh1234");
    FStreamCheck stream(path("in.txt").c_str(), FStreamCheck::input);
    char buffer[10];
    // The file has 12 bytes. This read takes 8; the next asks for 10, gets the last 4 and sets the
    // end and failure bits, but does not throw because something was read. Only the third read,
    // which gets nothing, throws.
    stream.read(buffer, 8);
    EXPECT_EQ(stream.gcount(), 8);
    stream.read(buffer, 10);
    EXPECT_EQ(stream.gcount(), 4);
    EXPECT_EQ(std::string(buffer, 4), "1234");
    EXPECT_EQ(stream.stateBits(), FStreamCheck::endOfFileBit | FStreamCheck::failureBit);

    Thrown thrown = expectFStreamError([&] { stream.read(buffer, 10); });
    EXPECT_EQ(thrown.errorId, 3u);
    EXPECT_EQ(thrown.text, path("in.txt"));
    EXPECT_EQ(thrown.function, "FStreamCheck::read(char*,int)");
    EXPECT_EQ(thrown.line, 333u);
}

TEST_F(FStreamCheckTest, CheckStateReportsTheStateBitsAtLine179)
{
    put(path("in.txt"), "x");
    FStreamCheck stream(path("in.txt").c_str(), FStreamCheck::input);
    stream << "refused"; // an inserter on a stream that cannot write: the state shows it
    EXPECT_TRUE(stream.bad());
    // The same stream would give id 3 from a checked write; a state that an inserter left behind
    // and checkState finds gives id 4. Throwing clears the state, so the stream is good again
    // below.
    Thrown thrown = expectFStreamError([&] { stream.checkState(); });
    EXPECT_EQ(thrown.errorId, 4u);
    EXPECT_EQ(thrown.function, "FStreamCheck::checkState()");
    EXPECT_EQ(thrown.line, 179u);
    EXPECT_TRUE(stream.good());
}

TEST_F(FStreamCheckTest, AWriteToAReadOnlyStreamThrows3)
{
    put(path("in.txt"), "x");
    FStreamCheck stream(path("in.txt").c_str(), FStreamCheck::input);
    // An open file that cannot be written gives the same id as a stream with no file at all.
    EXPECT_EQ(expectFStreamError([&] { stream.write("abc", 3); }).errorId, 3u);
}

TEST_F(FStreamCheckTest, FileSizeKeepsThePosition)
{
    put(path("k.bin"), std::string(1000, 'k'));
    // Input together with output keeps the existing 1000 bytes; output alone would empty the file.
    FStreamCheck stream(path("k.bin").c_str(), FStreamCheck::input | FStreamCheck::output);
    EXPECT_EQ(stream.seekpos(10, FStreamCheck::input), std::streampos(10));
    EXPECT_EQ(stream.fileSize(), 1000);
    // Moving by 0 from the current position only asks where the stream is, so 10 proves that
    // fileSize() left the position alone or put it back.
    EXPECT_EQ(stream.seekoff(0, std::ios::cur, FStreamCheck::input), std::streampos(10));
}

TEST_F(FStreamCheckTest, ASeekWithoutAFileThrows20AndLeavesTheState)
{
    FStreamCheck stream;
    // The bit is set by hand to show that a failed seek neither clears nor adds to the state,
    // unlike a failed read, write or checkState. Its text is also a fixed sentence and not the
    // file name.
    stream.setstate(std::ios::eofbit);
    Thrown thrown = expectFStreamError([&] { stream.seekoff(0, std::ios::beg, FStreamCheck::input); });
    EXPECT_EQ(thrown.text, "Attempt to seek on FStreamCheck to invalid position");
    EXPECT_EQ(thrown.errorId, 20u);
    EXPECT_EQ(thrown.function, "FStreamCheck::seekoff(streamoff,ios::seek_dir,int)");
    EXPECT_EQ(thrown.line, 433u);
    EXPECT_EQ(stream.rdstate(), std::ios::eofbit);

    put(path("s.txt"), "abc");
    FStreamCheck open(path("s.txt").c_str(), FStreamCheck::input);
    // An open file does not help: a position before its start gives the same id.
    EXPECT_EQ(expectFStreamError([&] { open.seekpos(-5, FStreamCheck::input); }).errorId, 20u);
}

TEST_F(FStreamCheckTest, InsertersOnAnUnwritableStreamRaiseNothing)
{
    put(path("in.txt"), "x");
    FStreamCheck stream(path("in.txt").c_str(), FStreamCheck::input);
    // Inserters only record the failure in the stream's state. A caller that wants an exception
    // has to follow them with checkState() or a checked call.
    EXPECT_NO_THROW(stream << "text " << 42 << '\n');
    EXPECT_FALSE(stream.good());
}

TEST_F(FStreamCheckTest, ASecondOpenFailsWith2AndKeepsTheFirstFile)
{
    FStreamCheck stream(path("first.txt").c_str(), outputTruncate);
    // The failed open leaves a mixed result: fileName() already gives the second name, but the
    // first file stays attached. The write below still reaches first.txt, which also needs the
    // state to be usable after the throw.
    Thrown thrown = expectFStreamError([&] { stream.open(path("second.txt").c_str(), outputTruncate); });
    EXPECT_EQ(thrown.errorId, 2u);
    EXPECT_EQ(thrown.text, path("second.txt"));
    EXPECT_EQ(thrown.function, "FStreamCheck::open(const char*,int,int)");
    EXPECT_EQ(thrown.line, 289u);
    EXPECT_STREQ(stream.fileName(), path("second.txt").c_str());
    stream.write("kept", 4);
    stream.close();
    EXPECT_EQ(contents(path("first.txt")), "kept");
    EXPECT_FALSE(fs::exists(path("second.txt")));
}

TEST_F(FStreamCheckTest, OpenAfterTheDefaultConstructor)
{
    FStreamCheck stream;
    // The stream can be opened later because no file is attached yet; on a stream that has one,
    // open() fails as in the test above.
    stream.open(path("later.txt").c_str(), outputTruncate);
    stream << "later\n";
    stream.close();
    EXPECT_EQ(contents(path("later.txt")), "later\r\n");
}

// One run of a mode: what the file holds before, how it is opened and written, and what it must
// hold afterwards. A null pointer stands for no file, which differs from an empty one.
struct ModeRow : testsupport::NamedRow {
    const char* existing; // null: the file does not exist
    int mode;
    const char* written;
    bool fails;
    const char* afterwards; // null: the file does not exist afterwards
};
class FStreamCheckModes : public FStreamCheckTest, public testing::WithParamInterface<ModeRow> {};

TEST_P(FStreamCheckModes, OpenModeBits)
{
    const ModeRow& row = GetParam();
    const std::string file = path("mode.txt");
    if (row.existing) put(file, row.existing);
    // In a failing row the written text is not used. The check of the contents at the end then
    // shows that the refused open neither created, emptied nor replaced the file.
    if (row.fails) {
        EXPECT_EQ(expectFStreamError([&] { FStreamCheck stream(file.c_str(), row.mode); }).errorId, 2u);
    } else {
        FStreamCheck stream(file.c_str(), row.mode);
        stream.write(row.written, static_cast<int>(std::char_traits<char>::length(row.written)));
        // The explicit close lets a failed write-out reach the test as an exception and puts the
        // bytes in the file before they are compared.
        stream.close();
    }
    if (row.afterwards)
        EXPECT_EQ(contents(file), row.afterwards);
    else
        EXPECT_FALSE(fs::exists(file));
}

// With input and output, writing starts at the first byte and keeps the rest, so "XY" over
// "abcdef" gives "XYcdef". Append works without the output bit beside it, and a mode of 0 is
// refused even though the file exists.
INSTANTIATE_TEST_SUITE_P(
    Modes, FStreamCheckModes,
    testing::Values(ModeRow{"OutputCreates", nullptr, FStreamCheck::output, "a\n", false, "a\r\n"},
                    ModeRow{"OutputAloneEmpties", "old", FStreamCheck::output, "n", false, "n"},
                    ModeRow{"AppendKeeps", "old\r\n", FStreamCheck::append, "new\n", false, "old\r\nnew\r\n"},
                    ModeRow{"InOutKeepsAndOverwrites", "abcdef", FStreamCheck::input | FStreamCheck::output,
                            "XY", false, "XYcdef"},
                    ModeRow{"BinaryKeepsLineFeeds", nullptr, FStreamCheck::output | FStreamCheck::binaryMode,
                            "a\nb", false, "a\nb"},
                    ModeRow{"NoCreateOnMissingFails", nullptr, FStreamCheck::output | FStreamCheck::noCreate,
                            "", true, nullptr},
                    ModeRow{"NoReplaceOnExistingFails", "old", FStreamCheck::output | FStreamCheck::noReplace,
                            "", true, "old"},
                    ModeRow{"InputOnMissingFails", nullptr, FStreamCheck::input, "", true, nullptr},
                    ModeRow{"NeitherInputNorOutputFails", "old", 0, "", true, "old"}),
    testsupport::rowName);

TEST_F(FStreamCheckTest, TheProtectionBecomesTheNewFilesPermission)
{
    // The mask applies to the whole process, so it is set to a known value for this open and put
    // back before any check can end the test. 022 takes away write permission for group and
    // others, which 0600 does not grant anyway.
    const mode_t oldMask = ::umask(022);
    {
        FStreamCheck stream(path("private.txt").c_str(), outputTruncate, 0600);
    }
    ::umask(oldMask);
    struct stat info {};
    ASSERT_EQ(::stat(path("private.txt").c_str(), &info), 0);
    // st_mode also holds the file type, which the mask 0777 removes.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(FStreamCheckTest, TextModeWritesCrLfAndReadsItBackAsLineFeeds)
{
    {
        FStreamCheck out(path("t.txt").c_str(), outputTruncate);
        out << "first line\n" << 12 << '\n';
        out.write("lone\rcr\n", 8);
        // sputn goes to the stream buffer past the inserters and write(), so the CR LF in the file
        // shows that the translation is done in the buffer. The lone CR of the line before is
        // stored unchanged.
        out.rdbuf()->sputn("bulk\nbulk\n", 10);
        out.close();
    }
    EXPECT_EQ(contents(path("t.txt")), "first line\r\n12\r\nlone\rcr\r\nbulk\r\nbulk\r\n");

    FStreamCheck in(path("t.txt").c_str(), FStreamCheck::input);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "first line");
    // Positions are byte offsets in the file: the CR LF counts two.
    EXPECT_EQ(in.seekoff(0, std::ios::cur, FStreamCheck::input), std::streampos(12));
    char rest[64];
    // Asking for 64 bytes gets only the 21 that are left after translation. The read does not
    // throw, since it got something.
    in.read(rest, 64);
    EXPECT_EQ(std::string(rest, static_cast<std::size_t>(in.gcount())), "12\nlone\rcr\nbulk\nbulk\n");
}

TEST_F(FStreamCheckTest, ACrLfAcrossTheReadBlocksIsOneLineFeed)
{
    // Put a CR as the last byte of every likely block size, and one at the very end.
    std::string bytes;
    // For 4096 the text is filled to 4095 bytes, so the CR is the last byte of the first block and
    // its line feed the first byte of the next. The second round grows the same text to 65535
    // bytes and does the same there.
    for (std::size_t block : {4096u, 65536u}) {
        bytes.resize(block - 1, 'x');
        bytes += "\r\n";
    }
    // The last CR has no line feed after it, so the reader must hand it out as it is instead of
    // waiting for a partner.
    bytes += "end\r";
    put(path("edge.txt"), bytes);

    FStreamCheck in(path("edge.txt").c_str(), FStreamCheck::input);
    std::string read;
    char chunk[1000];
    // The loop relies on the last read being short but not empty, since an empty one throws.
    // Translated, the file has 65541 - 2 = 65539 characters: 65 full chunks, then one of 539 that
    // ends the loop. Other sizes in the test must not make the total a multiple of 1000.
    do {
        in.read(chunk, sizeof chunk);
        read.append(chunk, static_cast<std::size_t>(in.gcount()));
    } while (in.good());
    std::string expected = bytes;
    // Erasing one character at the match removes the CR and leaves the line feed, so the search
    // can go on from the same index.
    for (std::size_t at = expected.find("\r\n"); at != std::string::npos; at = expected.find("\r\n", at))
        expected.erase(at, 1);
    EXPECT_EQ(read, expected);
}

TEST_F(FStreamCheckTest, BulkWritesTranslateEveryLineFeed)
{
    std::string row(99, 'r');
    row += '\n';
    std::string all;
    for (int i = 0; i < 20000; ++i)
        all += row;
    {
        FStreamCheck out(path("bulk.txt").c_str(), outputTruncate);
        // One call passes 20000 rows of 100 characters, 2000000 in all. Each row gains one CR, so
        // the file must have 2020000 bytes.
        out.rdbuf()->sputn(all.data(), static_cast<std::streamsize>(all.size()));
        out.close();
    }
    const std::string written = contents(path("bulk.txt"));
    EXPECT_EQ(written.size(), all.size() + 20000);
    // 99 letters, CR and LF make 101 characters; the last of the 102 is the first letter of the
    // second row, which shows that nothing was put in or lost between them.
    EXPECT_EQ(written.substr(0, 102), std::string(99, 'r') + "\r\n" + "r");
}

TEST_F(FStreamCheckTest, TheDestructorWritesOutAndClosesWithoutATest)
{
    {
        FStreamCheck out(path("d.txt").c_str(), outputTruncate);
        // Nothing closes or flushes the stream by hand, so the end of the block has to write the
        // line out.
        out << "unflushed\n";
    }
    EXPECT_EQ(contents(path("d.txt")), "unflushed\r\n");
}

// A full disk: a file system of a child process with no free block. Each case runs a
// stream operation there and compares what its FStreamError says, the system's reason
// included.
struct FullDiskCase : testsupport::NamedRow {
    // A plain function pointer, so the lambdas in the table cannot capture anything and get the
    // file name as their argument.
    void (*operation)(const char* file);
    unsigned long errorId;
    const char* function;
    unsigned long line;
};
const FullDiskCase fullDiskCases[] = {
    {"CloseReportsALineThatStayedInTheBuffer",
     [](const char* file) {
         FStreamCheck out(file, outputTruncate);
         out << "a line that stays in the buffer until the close\n";
         // If the inserter had already failed, close() would be skipped, nothing would be thrown
         // and the case would fail. It therefore passes only when the error first appears at the
         // close.
         if (out.good()) out.close();
     },
     4, "FStreamCheck::close()", 560},
    {"CloseReportsABulkWriteThatFailedMidway",
     [](const char* file) {
         FStreamCheck out(file, outputTruncate);
         const std::string big(300000, 'b');
         out.rdbuf()->sputn(big.data(), static_cast<std::streamsize>(big.size())); // no state test here
         // Neither sputn touches the stream's state, so no error is visible up to here. The close
         // must still report the bytes lost earlier, whatever becomes of this single one.
         out.rdbuf()->sputn("x", 1);
         out.close();
     },
     4, "FStreamCheck::close()", 560},
    {"ACheckedWriteLargerThanTheBufferThrows3",
     [](const char* file) {
         FStreamCheck out(file, outputTruncate);
         const std::string big(300000, 'b');
         // The checked write finds the failure itself and reports it as its own id 3, without
         // waiting for a close or checkState().
         out.write(big.data(), static_cast<int>(big.size()));
     },
     3, "FStreamCheck::write(const char*,int)", 523},
    {"CheckStateAfterAFailedInserterWrite",
     [](const char* file) {
         FStreamCheck out(file, outputTruncate);
         out << std::string(300000, 'c');
         // The inserter above fails silently; this call turns the recorded state into the
         // exception, still with the system's reason.
         out.checkState();
     },
     4, "FStreamCheck::checkState()", 179},
};

class FStreamCheckFullDisk : public FStreamCheckTest, public testing::WithParamInterface<FullDiskCase> {};

TEST_P(FStreamCheckFullDisk, NamesTheFileAndTheSystemsReason)
{
    const fs::path full = directory_ / "full";
    fs::create_directory(full);
    const std::string file = (full / "QRESULTS.TXT").string();
    // The operation runs in a child process, so the parts of its error come back as one string,
    // joined with '|' in the order in which the expected text is built below.
    const std::optional<std::string> found = testsupport::inFullFileSystem(full, [&] {
        Thrown thrown = expectFStreamError([&] { GetParam().operation(file.c_str()); });
        return std::to_string(thrown.errorId) + "|" + thrown.function + "|" + std::to_string(thrown.line) +
               "|" + thrown.report;
    });
    if (!found) {
        // No result can mean that mounting is not allowed here or that something went wrong. The
        // test is skipped only if no failure has been recorded, so a real one is not hidden.
        if (!HasFailure()) GTEST_SKIP() << "this system lets no process mount a file system";
        return;
    }
    const std::string location = std::string(" Exception was thrown from these locations :\n\nMethod :\n") +
                                 GetParam().function + "\nIn File :\nCOMMON\\CMNSRC\\FSTRMCHK\nline # " +
                                 std::to_string(GetParam().line) + "\n";
    EXPECT_EQ(std::to_string(GetParam().errorId) + "|" + GetParam().function + "|" +
                  std::to_string(GetParam().line) + "|Exception Type : FStreamError, Error ID = " +
                  std::to_string(GetParam().errorId) + " " + file + " No space left on device" + location,
              *found);
}

INSTANTIATE_TEST_SUITE_P(Operations, FStreamCheckFullDisk, testing::ValuesIn(fullDiskCases),
                         testsupport::rowName);

// A file that cannot be opened for writing: the report names the system's reason after
// the file's name, for the constructor and for open() alike, and the file is left as it
// was. As root the child keeps the permissions (or mounts the folder read-only) so that
// they stop it.
struct ReadOnlyCase : testsupport::NamedRow {
    bool fileExists;         // a file of that name is there, else none
    bool readOnlyFileSystem; // the folder is a read-only mount; else the folder (0555) or the file (0444) is
                             // read-only
    const char* reason;
};

class FStreamCheckReadOnly : public FStreamCheckTest, public testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(FStreamCheckReadOnly, NamesTheSystemsReason)
{
    const fs::path folder = directory_ / "read-only";
    fs::create_directory(folder);
    const std::string file = (folder / "QRESULTS.TXT").string();
    // The file has to be written before the permissions are taken away, or this step would fail
    // itself.
    if (GetParam().fileExists) put(file, "old content");
    if (!GetParam().readOnlyFileSystem) {
        // Opening an existing file for writing needs write permission on the file, while creating
        // one needs it on the folder. The row decides which of the two is taken away; the folder
        // keeps its execute bits so that names in it can still be looked up.
        if (GetParam().fileExists)
            fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        else
            fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                        fs::perms::group_exec | fs::perms::others_read |
                                        fs::perms::others_exec);
    }
    const auto restrict = [&] {
        return GetParam().readOnlyFileSystem ? testsupport::readonly::mountReadOnly(folder)
                                             : testsupport::readonly::keepPermissions();
    };
    const std::optional<std::string> reports = testsupport::inRestrictedChild(restrict, [&] {
        const Thrown constructed =
            expectFStreamError([&] { FStreamCheck stream(file.c_str(), outputTruncate); });
        // A stream without a file, so that the failure below comes from open() and not from the
        // constructor.
        FStreamCheck later;
        const Thrown opened = expectFStreamError([&] { later.open(file.c_str(), outputTruncate); });
        return constructed.report + "|" + opened.report + "|" + opened.text;
    });
    // This comes before both early returns, so the folder gets its owner's rights back whether the
    // test goes on, is skipped or has failed.
    fs::permissions(folder, fs::perms::owner_all);
    if (!reports) {
        if (!HasFailure())
            GTEST_SKIP() << "this system lets no process give up root's rights or mount a folder";
        return;
    }
    // Only the function and the line differ between the two failures; file name, reason and id
    // must be the same for both.
    const auto report = [&](const char* function, int line) {
        return "Exception Type : FStreamError, Error ID = 2 " + file + " " + GetParam().reason +
               " Exception was thrown from these locations :\n\nMethod :\n" + function +
               "\nIn File :\nCOMMON\\CMNSRC\\FSTRMCHK\nline # " + std::to_string(line) + "\n";
    };
    // The name stays the top text, as callers read it.
    EXPECT_EQ(report("FStreamCheck::FStreamCheck(const char*,int,int)", 99) + "|" +
                  report("FStreamCheck::open(const char*,int,int)", 289) + "|" + file,
              *reports);
    // The mode asked for truncation, so the old content shows that the refused open did not empty
    // the file first.
    if (GetParam().fileExists) {
        EXPECT_EQ(contents(file), "old content");
    } else {
        EXPECT_FALSE(fs::exists(file));
    }
}

// The reason follows the cause and not the file: on the read-only mount an existing and a missing
// file give the same text, and so do the two permission rows.
INSTANTIATE_TEST_SUITE_P(
    Places, FStreamCheckReadOnly,
    testing::Values(ReadOnlyCase{"ReadOnlyFolder", false, false, "Permission denied"},
                    ReadOnlyCase{"ReadOnlyFile", true, false, "Permission denied"},
                    ReadOnlyCase{"ReadOnlyFileSystem", false, true, "Read-only file system"},
                    ReadOnlyCase{"FileOnAReadOnlyFileSystem", true, true, "Read-only file system"}),
    testsupport::rowName);

// Only a regular file (or a new one) is opened, and the open never waits: a FIFO without
// a reader would block a writer's open, one without a writer a reader's. Each is
// refused as a file that cannot be opened, and nothing in it is touched.
struct NotAFileCase : testsupport::NamedRow {
    int mode;
    bool withPartner; // the FIFO has a partner, so even a blocking open would return
};
class FStreamCheckNotAFile : public FStreamCheckTest, public testing::WithParamInterface<NotAFileCase> {};

TEST_P(FStreamCheckNotAFile, AFifoIsRefusedWithoutWaiting)
{
    const std::string fifo = path("QRESULTS.TXT");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << std::generic_category().message(errno);
    const bool writing = (GetParam().mode & FStreamCheck::output) != 0;
    int partner = -1;
    if (GetParam().withPartner) {
        // Without blocking, a read-only open of a FIFO returns at once even with no writer. A
        // write-only one would fail with no reader, so the partner of a reading stream opens both
        // directions.
        partner = ::open(fifo.c_str(), (writing ? O_RDONLY : O_RDWR) | O_NONBLOCK);
        ASSERT_GE(partner, 0) << std::generic_category().message(errno);
    }
    // A blocking open would never return; the bound only ends the test then.
    std::future<Thrown> opened = std::async(std::launch::async, [&] {
        return expectFStreamError([&] { FStreamCheck stream(fifo.c_str(), GetParam().mode); });
    });
    if (opened.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        ADD_FAILURE() << "the open blocked";
        // Give the open its partner so that it returns and the test can end.
        partner = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    }
    // get() also rethrows here whatever exception other than FStreamError ended the second thread.
    const Thrown thrown = opened.get();
    EXPECT_EQ(thrown.errorId, 2u);
    EXPECT_EQ(thrown.text, fifo);
    EXPECT_EQ(thrown.line, 99u);
    // Id and line are those of any failed open; only the reason after the name tells that the kind
    // of file was refused.
    EXPECT_NE(thrown.report.find(fifo + " Not a regular file Exception was thrown"), std::string::npos)
        << thrown.report;
    if (partner >= 0) {
        char byte;
        // The read returns 0 when the FIFO has no writer and -1 when one is there but no data is.
        // A result of 1 would mean that the stream had put something in.
        EXPECT_LE(::read(partner, &byte, 1), 0) << "nothing was written into the FIFO";
        ::close(partner);
    }
    struct stat info {};
    // lstat looks at the name itself without following a link, so this also shows that the FIFO
    // was not replaced by a new file of the same name.
    ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// The rows with a partner matter because an ordinary open would succeed there, so the refusal
// cannot come from a missing other end.
INSTANTIATE_TEST_SUITE_P(Fifos, FStreamCheckNotAFile,
                         testing::Values(NotAFileCase{"ForWritingWithoutAReader", outputTruncate, false},
                                         NotAFileCase{"ForWritingWithAReader", outputTruncate, true},
                                         NotAFileCase{"ForAppendingWithAReader", FStreamCheck::append, true},
                                         NotAFileCase{"ForReadingWithoutAWriter", FStreamCheck::input,
                                                      false}),
                         testsupport::rowName);

TEST_F(FStreamCheckTest, ADeviceIsRefusedAsAFileThatCannotBeOpened)
{
    if (!fs::exists("/dev/null")) GTEST_SKIP() << "no /dev/null here";
    // The cast gives both values the type int, which the braced list needs to settle on one
    // element type. The system itself would allow both opens, so the refusal depends on the kind
    // of file.
    for (int mode : {outputTruncate, int(FStreamCheck::input)}) {
        const Thrown thrown = expectFStreamError([&] { FStreamCheck stream("/dev/null", mode); });
        EXPECT_EQ(thrown.errorId, 2u);
        EXPECT_EQ(thrown.report, "Exception Type : FStreamError, Error ID = 2 /dev/null Not a regular file"
                                 " Exception was thrown from these locations :\n"
                                 "\nMethod :\nFStreamCheck::FStreamCheck(const char*,int,int)"
                                 "\nIn File :\nCOMMON\\CMNSRC\\FSTRMCHK\nline # 99\n");
    }
    FStreamCheck later;
    // open() must refuse the device just as the constructor does.
    EXPECT_EQ(expectFStreamError([&] { later.open("/dev/null", outputTruncate); }).errorId, 2u);
}

TEST_F(FStreamCheckTest, ASymbolicLinkToAFileWritesTheFile)
{
    put(path("target.txt"), "old content");
    fs::create_symlink(path("target.txt"), path("link.txt"));
    {
        FStreamCheck out(path("link.txt").c_str(), outputTruncate);
        out << "new\n";
        out.close();
    }
    // Still being a link shows that the stream wrote through it and did not put a regular file in
    // its place.
    EXPECT_TRUE(fs::is_symlink(path("link.txt")));
    EXPECT_EQ(contents(path("target.txt")), "new\r\n");
    // A link to a FIFO is a FIFO.
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    fs::create_symlink(path("fifo"), path("fifo-link"));
    EXPECT_EQ(
        expectFStreamError([&] { FStreamCheck stream(path("fifo-link").c_str(), outputTruncate); }).errorId,
        2u);
}

TEST_F(FStreamCheckTest, CloseSucceedsOnAWritableFileAndFailsWithoutOne)
{
    FStreamCheck out(path("c.txt").c_str(), outputTruncate);
    out << "done\n";
    EXPECT_NO_THROW(out.close());
    EXPECT_EQ(contents(path("c.txt")), "done\r\n");
    // The first close detached the file, so the second has none to close and gives id 2, not the 4
    // of a close that could not write its data out.
    EXPECT_EQ(expectFStreamError([&] { out.close(); }).errorId, 2u);
}

TEST_F(FStreamCheckTest, AHandleThatIsNoOpenFileThrows2)
{
    // Opening and closing a file yields a descriptor number that is plausible but no longer open.
    // The system gives out the lowest free number, so nothing may be opened between the close and
    // the constructor, or the number would be valid again.
    const int closed = ::open(path("h.txt").c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(closed, 0);
    ::close(closed);
    Thrown plain = expectFStreamError([&] { FStreamCheck stream(closed); });
    EXPECT_EQ(plain.errorId, 2u);
    // A handle comes without a name, so the text is empty and the location is all that tells where
    // the error arose.
    EXPECT_EQ(plain.text, "");
    EXPECT_EQ(plain.function, "FStreamCheck::FStreamCheck(int)");
    EXPECT_EQ(plain.line, 124u);

    char buffer[16];
    // The constructor with a buffer makes the same check but reports its own signature and line.
    Thrown buffered = expectFStreamError([&] { FStreamCheck stream(-1, buffer, sizeof buffer); });
    EXPECT_EQ(buffered.errorId, 2u);
    EXPECT_EQ(buffered.function, "FStreamCheck::FStreamCheck(int,char*,int)");
    EXPECT_EQ(buffered.line, 158u);
}

TEST_F(FStreamCheckTest, AStreamOnAHandleWritesThroughItAndLeavesItOpen)
{
    // The three streams share this descriptor and with it the file position, so each one goes on
    // where the one before stopped. That works only if each writes its data out at the end of its
    // block.
    const int fd = ::open(path("fd.txt").c_str(), O_CREAT | O_TRUNC | O_RDWR, 0600);
    ASSERT_GE(fd, 0);
    {
        FStreamCheck stream(fd);
        stream << "via handle\n";
    }
    // Declared outside the block so that it outlives the stream, whose destructor may still write
    // out of it. With 4 bytes for a text of 9, the stream has to empty it several times.
    char small[4];
    {
        FStreamCheck stream(fd, small, sizeof small);
        stream.write("buffered\n", 9);
    }
    {
        // A null buffer of size 0 is accepted and still gives a working stream.
        FStreamCheck stream(fd, nullptr, 0);
        stream << "unbuffered";
    }
    // F_GETFD gives -1 for a closed descriptor. The 0 expected here says that it is open and also
    // that its close-on-exec flag is not set.
    EXPECT_EQ(::fcntl(fd, F_GETFD), 0) << "the stream closed the caller's handle";
    ::close(fd);
    EXPECT_EQ(contents(path("fd.txt")), "via handle\r\nbuffered\r\nunbuffered");
}

TEST_F(FStreamCheckTest, ReadAndWriteOverloadsForSignedAndUnsignedCharacters)
{
    {
        FStreamCheck out(path("u.bin").c_str(), outputTruncate | FStreamCheck::binaryMode);
        // 0xC4 is above 127 and would be negative as a signed character, so it shows that the
        // overloads pass the bytes on unchanged.
        const unsigned char bytes[] = {0xC4, 0x01};
        const signed char more[] = {0x41};
        out.write(bytes, 2);
        out.write(more, 1);
        out.close();
    }
    FStreamCheck in(path("u.bin").c_str(), FStreamCheck::input | FStreamCheck::binaryMode);
    unsigned char read[3] = {};
    // The two reads take exactly the 3 bytes of the file. Neither comes up short, so the second
    // finds the stream still good.
    in.read(read, 2);
    signed char last[1] = {};
    in.read(last, 1);
    EXPECT_EQ(read[0], 0xC4);
    EXPECT_EQ(read[1], 0x01);
    EXPECT_EQ(last[0], 0x41);
}

TEST_F(FStreamCheckTest, SetFileNameKeepsACopy)
{
    FStreamCheck stream;
    std::string name = "some name";
    EXPECT_STREQ(stream.setFileName(name.c_str()), "some name");
    name[0] = 'X';
    EXPECT_STREQ(stream.fileName(), "some name");
    // The argument points into the stream's own copy, so that copy must not be given up before the
    // new name has been taken from it.
    EXPECT_STREQ(stream.setFileName(stream.fileName()), "some name");
    // Null resets the name to the empty string, the same as in a stream that never had one.
    EXPECT_STREQ(stream.setFileName(nullptr), "");
}

TEST_F(FStreamCheckTest, TheReportOfAnExceptionWrittenToTheStreamGetsCrLf)
{
    IAccessError e("text", 1);
    e.addLocation(IExceptionLocation("f", "m", 2));
    {
        FStreamCheck out(path("report.txt").c_str(), outputTruncate);
        // The inserter produces plain line feeds and the stream's text mode adds each CR, so a
        // report in a file differs from the same report in a string.
        out << e;
    }
    EXPECT_EQ(contents(path("report.txt")),
              "Exception Type : IAccessError, Error ID = 1 text Exception was thrown "
              "from these locations :\r\n\r\nMethod :\r\nm\r\nIn File :\r\nf\r\nline # "
              "2\r\n");
}
