// The ODBC data sources read from their files with the driver manager's profile reader,
// after checking that each file exists and can be read.
#include "OdbcDataSources.hpp"

#include <odbcinst.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "Utf8.hpp"

namespace {

enum class FileState { missing, readable, unreadable };

struct FileCheck {
    FileState state = FileState::missing;
    int error = 0;
};

// Only a regular file that can be opened for reading goes to the profile reader. A path
// that names nothing is a missing file, and so is a FIFO or a device, which the reader
// would block on or misread; a folder in the file's place, or a file or folder on the way
// that refuses access, is a file that cannot be read.
FileCheck check(const std::string& path)
{
    if (path.empty()) return {};
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return {FileState::unreadable, errno};
    }
    if (S_ISDIR(info.st_mode)) return {FileState::unreadable, EISDIR};
    if (!S_ISREG(info.st_mode)) return {};
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return {FileState::unreadable, errno};
    ::close(file);
    return {FileState::readable, 0};
}

std::string environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The home folder as the driver manager finds it: from the password database, else HOME.
std::string homeFolder()
{
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* user = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &user) == 0 && user && user->pw_dir &&
        *user->pw_dir)
        return user->pw_dir;
    return environmentValue("HOME");
}

// The profile reader reads a file by its own name only when the name begins with '/' (it
// takes any other name for the user and system files together), while the driver manager
// opens a relative $ODBCINI or $ODBCSYSINI from the working folder.
std::string fullPath(const std::string& path)
{
    if (path.empty() || path.front() == '/') return path;
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    return error ? path : full.string();
}

std::string userDataSourceFile()
{
    if (std::string ini = environmentValue("ODBCINI"); !ini.empty()) return fullPath(ini);
    const std::string home = homeFolder();
    return home.empty() ? home : home + "/.odbc.ini";
}

std::string systemFolder()
{
    std::string folder = environmentValue("ODBCSYSINI");
    return folder.empty() ? "/etc" : fullPath(folder); // the driver manager's built-in folder
}

std::string driversFile()
{
    std::string name = environmentValue("ODBCINSTINI");
    return systemFolder() + "/" + (name.empty() ? "odbcinst.ini" : name);
}

// A value of the file, read by the driver manager's profile reader. The file is named by
// its full path, so the reader opens that file and no other, and creates none.
std::string profileString(const std::string& section, const char* key, const std::string& file)
{
    char value[256] = "";
    ::SQLGetPrivateProfileString(section.c_str(), key, "", value, sizeof value, file.c_str());
    return value;
}

// The section names of the file, in file order; none when the reader rejects the file.
std::vector<std::string> sectionNames(const std::string& file)
{
    constexpr std::size_t longestName = 1000; // the reader's limit for a section name
    constexpr std::size_t largestBuffer = 16u << 20;
    std::vector<char> buffer(64u << 10);
    int length = 0;
    for (;;) {
        length = ::SQLGetPrivateProfileString(nullptr, nullptr, "", buffer.data(),
                                              static_cast<int>(buffer.size()), file.c_str());
        if (length < 0) return {};
        // The reader stops at a name that does not fit: read again with room to spare.
        if (static_cast<std::size_t>(length) + longestName + 2 <= buffer.size() ||
            buffer.size() >= largestBuffer)
            break;
        buffer.resize(buffer.size() * 2);
    }
    std::vector<std::string> names;
    for (std::size_t at = 0; at < static_cast<std::size_t>(length) && buffer[at];) {
        names.emplace_back(buffer.data() + at);
        at += names.back().size() + 1;
    }
    return names;
}

// The list line names the data source by its second blank-separated word, and the alias
// field holds 8 bytes: a name with white space, or a longer one, could not be connected.
bool fitsTheListLine(const std::string& name)
{
    if (name.size() > sizeof(admin::DirectoryEntry::alias)) return false;
    for (char c : name)
        if (c == ' ' || (c >= '\t' && c <= '\r')) return false;
    return true;
}

// Copies text into a blank-filled field of width bytes without ending inside a UTF-8 character.
void fill(char* field, std::size_t width, const std::string& text)
{
    std::memset(field, ' ', width);
    std::memcpy(field, text.data(), utf8::prefixBytes(text, width));
}

// Adds the data sources of one file to entries.
void addDataSources(const std::string& file, const FileCheck& drivers, const std::string& driversPath,
                    std::vector<admin::DirectoryEntry>& entries)
{
    for (const std::string& dataSource : sectionNames(file)) {
        if (!fitsTheListLine(dataSource)) continue;
        const std::string driver = profileString(dataSource, "Driver", file);
        std::string node = profileString(dataSource, "Servername", file);
        if (node.empty()) node = profileString(dataSource, "Server", file);
        // An empty driver (the [ODBC] section of settings, say) has no description; the
        // reader would answer an empty section name with the first driver's.
        std::string type;
        if (!driver.empty() && drivers.state == FileState::readable)
            type = profileString(driver, "Description", driversPath);
        if (type.empty()) type = driver;

        admin::DirectoryEntry entry;
        fill(entry.alias, sizeof entry.alias, dataSource);
        fill(entry.dbname, sizeof entry.dbname, dataSource);
        fill(entry.drive, sizeof entry.drive, "");
        fill(entry.intname, sizeof entry.intname, "");
        fill(entry.nodename, sizeof entry.nodename, node);
        fill(entry.dbtype, sizeof entry.dbtype, type);
        fill(entry.comment, sizeof entry.comment, profileString(dataSource, "Description", file));
        entries.push_back(entry);
    }
}

} // namespace

namespace odbc {

DataSources readDataSources()
{
    DataSources sources;
    const std::string files[] = {userDataSourceFile(), systemFolder() + "/odbc.ini"};
    FileCheck checks[2];
    for (std::size_t i = 0; i < 2; ++i) {
        checks[i] = check(files[i]);
        if (checks[i].state == FileState::unreadable) {
            sources.unreadableFile = files[i];
            sources.error = checks[i].error;
            return sources;
        }
        if (checks[i].state == FileState::readable) sources.anyFile = true;
    }
    const std::string driversPath = driversFile();
    const FileCheck drivers = check(driversPath);
    for (std::size_t i = 0; i < 2; ++i)
        if (checks[i].state == FileState::readable)
            addDataSources(files[i], drivers, driversPath, sources.entries);
    return sources;
}

} // namespace odbc
