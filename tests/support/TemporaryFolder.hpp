#pragma once
// A folder of the test's own under the system's temporary folder, made with a unique
// name and removed with everything in it when the object goes. Every test that needs
// files of its own takes one; nothing else in the tests makes temporary folders.

#include <filesystem>
#include <string>

namespace testsupport {

class TemporaryFolder {
public:
    // The folder's name starts with prefix; the rest makes it unique.
    explicit TemporaryFolder(const std::string& prefix = "talmoran-test");
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // A file or folder name inside it.
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace testsupport
