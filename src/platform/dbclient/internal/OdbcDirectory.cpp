// The system database directory read from the ODBC data sources. A scan takes a snapshot
// of every user and system data source when it is opened, so its entries stay stable
// while it is read; the table of open scans is shared by all threads behind one mutex.
#include "OdbcDirectory.hpp"

#include <array>
#include <cstring>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "OdbcDataSources.hpp"
#include "Utf8.hpp"

namespace {

constexpr std::size_t maxOpenScans = 16;

struct Scan {
    bool open = false;
    std::vector<admin::DirectoryEntry> entries;
    std::size_t next = 0;
};

std::mutex scansMutex;
std::array<Scan, maxOpenScans> scans;

// Writes the tokens one after the other, each zero-terminated, then the empty one that
// ends them. A token too long for the room that the later ones leave is cut, never
// inside a UTF-8 character.
void setTokens(admin::StatusRecord& status, std::initializer_list<std::string_view> tokens)
{
    std::memset(status.tokens, 0, sizeof status.tokens);
    std::size_t later = 1; // the empty token at the end
    for (std::string_view token : tokens)
        later += token.size() + 1;
    std::size_t used = 0;
    for (std::string_view token : tokens) {
        later -= token.size() + 1;
        const std::size_t room =
            sizeof status.tokens > used + later + 1 ? sizeof status.tokens - used - later - 1 : 0;
        const std::size_t length = utf8::prefixBytes(token, room);
        std::memcpy(status.tokens + used, token.data(), length);
        used += length + 1;
    }
}

std::int32_t report(admin::StatusRecord* status, std::int32_t sqlcode, const char* sqlstate,
                    std::initializer_list<std::string_view> tokens = {})
{
    if (status) {
        status->sqlcode = sqlcode;
        std::memcpy(status->sqlstate, sqlstate, sizeof status->sqlstate);
        setTokens(*status, tokens);
    }
    return sqlcode;
}

Scan* findScan(std::uint16_t handle)
{
    if (handle < 1 || handle > maxOpenScans || !scans[handle - 1].open) return nullptr;
    return &scans[handle - 1];
}

} // namespace

namespace admin::real {

std::int32_t openDirectoryScan(const char* path, std::uint16_t* scanHandle, std::uint16_t* entryCount,
                               StatusRecord* status)
{
    if (scanHandle) *scanHandle = 0;
    if (entryCount) *entryCount = 0;
    if (path && *path) return report(status, SQL_DIRECTORY_NOT_FOUND, "58031");

    odbc::DataSources sources = odbc::readDataSources();
    if (!sources.unreadableFile.empty()) {
        return report(status, SQL_DIRECTORY_FILE_UNREADABLE, "58030",
                      {sources.unreadableFile, sources.reason});
    }
    if (!sources.anyFile) return report(status, SQL_DIRECTORY_NOT_FOUND, "58031");
    std::vector<DirectoryEntry>& entries = sources.entries;
    if (entries.size() > 0xFFFF) entries.resize(0xFFFF);

    std::lock_guard<std::mutex> guard(scansMutex);
    for (std::size_t i = 0; i < scans.size(); ++i) {
        if (scans[i].open) continue;
        scans[i].open = true;
        scans[i].entries = std::move(entries);
        scans[i].next = 0;
        if (scanHandle) *scanHandle = static_cast<std::uint16_t>(i + 1);
        if (entryCount) *entryCount = static_cast<std::uint16_t>(scans[i].entries.size());
        return report(status, 0, "00000");
    }
    return report(status, SQL_DIRECTORY_TOO_MANY_SCANS, "57011");
}

std::int32_t getNextDirectoryEntry(std::uint16_t scanHandle, DirectoryEntry** entry, StatusRecord* status)
{
    if (entry) *entry = nullptr;
    std::lock_guard<std::mutex> guard(scansMutex);
    Scan* scan = findScan(scanHandle);
    if (!scan) return report(status, SQL_DIRECTORY_SCAN_INVALID, "58031");
    if (scan->next >= scan->entries.size()) return report(status, SQL_DIRECTORY_NO_MORE_ENTRIES, "02000");
    if (entry) *entry = &scan->entries[scan->next];
    ++scan->next;
    return report(status, 0, "00000");
}

std::int32_t closeDirectoryScan(std::uint16_t scanHandle, StatusRecord* status)
{
    std::lock_guard<std::mutex> guard(scansMutex);
    Scan* scan = findScan(scanHandle);
    if (!scan) return report(status, SQL_DIRECTORY_SCAN_INVALID, "58031");
    *scan = Scan{};
    return report(status, 0, "00000");
}

} // namespace admin::real
