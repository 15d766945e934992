// Opening only regular files, without blocking: what opens, what is refused and why.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "ParameterRows.hpp"
#include "RegularFile.hpp"
#include "TemporaryFolder.hpp"

namespace {

class RegularFile : public ::testing::Test {
protected:
    testsupport::TemporaryFolder folder{"talmoran-regular"};

    std::string make(const char* name, const char* text) const
    {
        const std::filesystem::path path = folder / name;
        std::ofstream(path) << text;
        return path.string();
    }
};

TEST_F(RegularFile, OpensABlockingDescriptorAndTruncatesOnlyWhenAsked)
{
    const std::string file = make("a.txt", "abc");
    RegularFileOpen opened = openRegularFile(file.c_str(), O_RDONLY);
    ASSERT_GE(opened.descriptor, 0) << opened.error;
    EXPECT_EQ(0, ::fcntl(opened.descriptor, F_GETFL) & O_NONBLOCK);
    EXPECT_NE(0, ::fcntl(opened.descriptor, F_GETFD) & FD_CLOEXEC);
    ::close(opened.descriptor);
    EXPECT_EQ(3u, std::filesystem::file_size(file));

    opened = openRegularFile(file.c_str(), O_WRONLY | O_TRUNC);
    ASSERT_GE(opened.descriptor, 0) << opened.error;
    ::close(opened.descriptor);
    EXPECT_EQ(0u, std::filesystem::file_size(file));

    // A symbolic link counts as what it names.
    const std::filesystem::path link = folder / "link";
    std::filesystem::create_symlink(file, link);
    opened = openRegularFile(link.c_str(), O_RDONLY);
    EXPECT_GE(opened.descriptor, 0) << opened.error;
    if (opened.descriptor >= 0) ::close(opened.descriptor);
}

struct RefusedCase : testsupport::NamedRow {
    int flags;
    bool fifo; // a FIFO without a partner; else a folder
};
class RefusedFile : public RegularFile, public ::testing::WithParamInterface<RefusedCase> {};

// Returns at once (a FIFO's open would otherwise wait for its partner for ever) and
// tells that the file is not a regular one.
TEST_P(RefusedFile, IsRefusedAtOnceAsNotRegular)
{
    const std::filesystem::path path = folder / (GetParam().fifo ? "fifo" : "folder");
    if (GetParam().fifo)
        ASSERT_EQ(0, ::mkfifo(path.c_str(), 0600));
    else
        std::filesystem::create_directory(path);
    const RegularFileOpen opened = openRegularFile(path.c_str(), GetParam().flags);
    EXPECT_EQ(-1, opened.descriptor);
    // Writing into a folder is refused by the system itself.
    const int expected =
        !GetParam().fifo && GetParam().flags != O_RDONLY ? EISDIR : RegularFileOpen::notRegularFile;
    EXPECT_EQ(expected, opened.error);
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedFile,
                         ::testing::Values(RefusedCase{"FifoForReading", O_RDONLY, true},
                                           RefusedCase{"FifoForWriting", O_WRONLY | O_CREAT | O_TRUNC, true},
                                           RefusedCase{"FolderForReading", O_RDONLY, false},
                                           RefusedCase{"FolderForWriting", O_WRONLY, false}),
                         testsupport::rowName);

TEST_F(RegularFile, AMissingFileGivesTheSystemsError)
{
    const std::string missing = (folder / "none").string();
    const RegularFileOpen opened = openRegularFile(missing.c_str(), O_RDONLY);
    EXPECT_EQ(-1, opened.descriptor);
    EXPECT_EQ(ENOENT, opened.error);
}

} // namespace
