/*
 * Creates the folder on disk during construction or throws, so a live object has a path to delete
 * at destruction.
 */
#include "TemporaryFolder.hpp"

#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace testsupport {

TemporaryFolder::TemporaryFolder(const std::string& prefix)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder " + pattern + ": " +
                                 std::generic_category().message(errno));
    // mkdtemp has overwritten the six X's in place, so pattern now holds the real name.
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // Takes removal errors that would otherwise throw out of the destructor and terminate the test
    // program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace testsupport
