// The ODBC data sources read from their files, each file read once and parsed with the
// driver manager's rules, then resolved as the driver manager resolves a name.
#include "OdbcDataSources.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "OdbcIniFile.hpp"
#include "RegularFile.hpp"
#include "Utf8.hpp"

namespace {

// One configuration file as read: missing, its bytes, or why it cannot be read.
struct FileRead {
    bool exists = false;
    std::string text;
    std::string failure; // not empty: the file exists but cannot be read
};

FileRead failed(int error)
{
    return {true, {}, std::generic_category().message(error)};
}

class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~FileDescriptor()
    {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

// Reads a whole regular file. A path that names nothing is a missing file. Anything else
// that is not a regular file (a FIFO, on whose open the driver manager would wait for ever,
// a device, a socket) cannot be read, nor can a folder in the file's place or a file or
// folder on the way that refuses access. The open does not wait, and the file is looked
// at again once open, so that a FIFO put in its place meanwhile cannot block the read.
FileRead readFile(const std::string& path)
{
    if (path.empty()) return {};
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return failed(errno);
    }
    if (S_ISDIR(info.st_mode)) return failed(EISDIR);
    const auto notRegular = [] { return FileRead{true, {}, "Not a regular file"}; };
    if (!S_ISREG(info.st_mode)) return notRegular();
    const RegularFileOpen opened = openRegularFile(path.c_str(), O_RDONLY);
    if (opened.error == RegularFileOpen::notRegularFile) return notRegular();
    if (opened.descriptor < 0) return opened.error == ENOENT ? FileRead{} : failed(opened.error);
    const FileDescriptor file(opened.descriptor);

    FileRead read{true, {}, {}};
    read.text.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t length = 0;
    for (;;) {
        if (length == read.text.size()) read.text.resize(read.text.size() * 2); // it grew meanwhile
        const ssize_t n = ::read(file.get(), read.text.data() + length, read.text.size() - length);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return failed(errno);
        }
        length += static_cast<std::size_t>(n);
    }
    read.text.resize(length);
    return read;
}

std::string environmentValue(const char* name)
{
    // The tool never writes its environment, so any thread may read it (as the driver
    // manager does).
    const char* value = std::getenv(name); // NOLINT(concurrency-mt-unsafe)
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

// A relative $ODBCINI or $ODBCSYSINI names a file in the working folder, as the driver
// manager opens it; a report names it by its full path.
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

// A data source whose name the list line cannot carry could not be connected from it.
// Connect takes the alias as the line's second blank-separated word, the alias field
// holds 8 bytes, and the window shows the line as UTF-8 text: an empty name, a longer one,
// one with white space or one that is not valid UTF-8 (shown with replacement characters,
// which would be connected instead of its bytes) is left out.
bool fitsTheListLine(const std::string& name)
{
    if (name.empty() || name.size() > sizeof(admin::DirectoryEntry::alias)) return false;
    for (char c : name)
        if (c == ' ' || (c >= '\t' && c <= '\r')) return false;
    return utf8::isValid(name.data(), name.size());
}

// Copies text into a blank-filled field of width bytes without ending inside a UTF-8 character.
// An absent value is a view without data, which memcpy may not be given even for no bytes.
void fill(char* field, std::size_t width, std::string_view text)
{
    std::memset(field, ' ', width);
    text.copy(field, utf8::prefixBytes(text, width)); // an empty text may have no data at all
}

// The data sources as the driver manager resolves their names.
class Resolution {
public:
    Resolution(const odbc::IniFile& user, const odbc::IniFile& system, const odbc::IniFile& drivers)
        : user_(user), system_(system), drivers_(drivers)
    {
    }

    // Adds the data sources of the sections that win their names, user ones first.
    void addEntries(std::vector<admin::DirectoryEntry>& entries) const
    {
        for (const odbc::IniFile* file : {&user_, &system_})
            for (const odbc::IniFile::Section& section : file->sections())
                if (sectionOf(section.name) == &section && fitsTheListLine(section.name))
                    entries.push_back(entry(section));
    }

private:
    // The section the driver manager reads for a name: the first of that name in the user
    // file, else the first in the system file.
    const odbc::IniFile::Section* sectionOf(std::string_view name) const
    {
        const odbc::IniFile::Section* section = user_.find(name);
        return section ? section : system_.find(name);
    }

    // The driver it loads for a data source: the section's own, else (for a user data
    // source) that of the system file's section of the name.
    std::string_view driverOf(const odbc::IniFile::Section& section) const
    {
        std::string_view driver = section.value("Driver");
        if (driver.empty() && &section == user_.find(section.name))
            if (const odbc::IniFile::Section* system = system_.find(section.name))
                driver = system->value("Driver");
        return driver;
    }

    admin::DirectoryEntry entry(const odbc::IniFile::Section& section) const
    {
        const std::string_view driver = driverOf(section);
        std::string_view node = section.value("Servername");
        if (node.empty()) node = section.value("Server");
        // An empty driver (the [ODBC] section of settings, say) has no description.
        std::string_view type;
        if (!driver.empty())
            if (const odbc::IniFile::Section* installed = drivers_.find(driver))
                type = installed->value("Description");
        if (type.empty()) type = driver;

        admin::DirectoryEntry entry;
        fill(entry.alias, sizeof entry.alias, section.name);
        fill(entry.dbname, sizeof entry.dbname, section.name);
        fill(entry.drive, sizeof entry.drive, "");
        fill(entry.intname, sizeof entry.intname, "");
        fill(entry.nodename, sizeof entry.nodename, node);
        fill(entry.dbtype, sizeof entry.dbtype, type);
        fill(entry.comment, sizeof entry.comment, section.value("Description"));
        return entry;
    }

    const odbc::IniFile& user_;
    const odbc::IniFile& system_;
    const odbc::IniFile& drivers_;
};

} // namespace

namespace odbc {

DataSources readDataSources()
{
    DataSources sources;
    const std::string paths[] = {userDataSourceFile(), systemFolder() + "/odbc.ini", driversFile()};
    FileRead files[3];
    for (std::size_t i = 0; i < 3; ++i) {
        // The drivers file matters only to a directory that exists.
        if (i == 2 && !sources.anyFile) return sources;
        files[i] = readFile(paths[i]);
        if (!files[i].failure.empty()) {
            sources.unreadableFile = paths[i];
            sources.reason = files[i].failure;
            return sources;
        }
        if (i < 2 && files[i].exists) sources.anyFile = true;
    }
    const IniFile user(files[0].text), system(files[1].text), drivers(files[2].text);
    Resolution(user, system, drivers).addEntries(sources.entries);
    return sources;
}

} // namespace odbc
