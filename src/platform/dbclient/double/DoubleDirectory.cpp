// The double's directory calls: scripted SQL codes, an optional replacement directory,
// else the real scan over the ODBC data sources.
#include "CliDouble.hpp"

#include <cstring>
#include <map>
#include <mutex>
#include <optional>

#include "OdbcDirectory.hpp"

namespace cli_double::detail {
// Gives the failure scripted for this call, or nothing when the call is to run normally.
std::optional<Failure> enterDirectoryCall(Call call);
std::optional<std::vector<admin::DirectoryEntry>> replacementDirectory();
} // namespace cli_double::detail

namespace {
using cli_double::Call;

// Scans over a replacement directory get handles from 1001 on, apart from the real ones.
constexpr std::uint16_t firstReplacementHandle = 1001;

// Each open scan owns its copy of the entries, so a later setDirectory or reset does not change
// what it lists. next is the index of the entry to hand out next.
struct ReplacementScan {
    std::vector<admin::DirectoryEntry> entries;
    std::size_t next = 0;
};

// Guards the two variables below, the map of open scans and the handle counter.
std::mutex scansMutex;
std::map<std::uint16_t, ReplacementScan> replacementScans;
// A close does not set it back: the second scan gets 1002 even if 1001 is already closed.
std::uint16_t nextReplacementHandle = firstReplacementHandle;

// Returns the code it was given, so that a caller fills the record and returns in one statement. A
// null status is skipped. A state shorter than five characters is padded with blanks, and no
// terminating zero is copied.
std::int32_t report(admin::StatusRecord* status, std::int32_t sqlcode, const std::string& sqlstate)
{
    if (status) {
        status->sqlcode = sqlcode;
        std::memset(status->sqlstate, ' ', sizeof status->sqlstate);
        std::memcpy(status->sqlstate, sqlstate.data(), std::min<std::size_t>(5, sqlstate.size()));
        std::memset(status->tokens, 0, sizeof status->tokens);
    }
    return sqlcode;
}

struct ScriptedCode {
    std::int32_t sqlcode;
    std::string sqlstate;
};

// Translates the defaults of Failure, which suit CLI calls, into directory ones: a script naming
// only the call gives SQL_DIRECTORY_READ_FAILED with state 58004, while -805 with 42000 passes
// unchanged. It leaves the status record alone, because closeDirectoryScan must close first and
// report afterwards.
std::optional<ScriptedCode> scriptedCode(Call call)
{
    std::optional<cli_double::Failure> failure = cli_double::detail::enterDirectoryCall(call);
    if (!failure) return std::nullopt;
    return ScriptedCode{failure->returnCode == -1 ? admin::SQL_DIRECTORY_READ_FAILED : failure->returnCode,
                        failure->sqlstate == "HY000" ? "58004" : failure->sqlstate};
}

std::optional<std::int32_t> scripted(Call call, admin::StatusRecord* status)
{
    std::optional<ScriptedCode> code = scriptedCode(call);
    if (!code) return std::nullopt;
    return report(status, code->sqlcode, code->sqlstate);
}
} // namespace

// Each call is defined by its qualified name, so that a parameter list that differs from the
// directory list's is an error here rather than a new overload.
std::int32_t admin::openDirectoryScan(const char* path, std::uint16_t* scanHandle, std::uint16_t* entryCount,
                                      StatusRecord* status)
{
    // Tests whether a code is present, not its value, so a scripted 0 also ends the call here.
    if (auto code = scripted(Call::openDirectoryScan, status)) {
        if (scanHandle) *scanHandle = 0;
        if (entryCount) *entryCount = 0;
        return *code;
    }
    auto replacement = cli_double::detail::replacementDirectory();
    if (!replacement) return real::openDirectoryScan(path, scanHandle, entryCount, status);
    std::lock_guard<std::mutex> guard(scansMutex);
    const std::uint16_t handle = nextReplacementHandle++;
    replacementScans[handle] = ReplacementScan{*replacement, 0};
    if (scanHandle) *scanHandle = handle;
    if (entryCount) *entryCount = static_cast<std::uint16_t>(replacement->size());
    return report(status, 0, "00000");
}

std::int32_t admin::getNextDirectoryEntry(std::uint16_t scanHandle, DirectoryEntry** entry,
                                          StatusRecord* status)
{
    if (auto code = scripted(Call::getNextDirectoryEntry, status)) {
        if (entry) *entry = nullptr;
        return *code;
    }
    // The handle alone decides who serves the scan, so one opened on the real directory stays
    // there even if a replacement is set meanwhile.
    if (scanHandle < firstReplacementHandle) return real::getNextDirectoryEntry(scanHandle, entry, status);
    std::lock_guard<std::mutex> guard(scansMutex);
    auto it = replacementScans.find(scanHandle);
    if (it == replacementScans.end()) return report(status, SQL_DIRECTORY_SCAN_INVALID, "58031");
    // The position stays put at the end, so further calls give the same answer. With two entries,
    // the third call finds next at 2 and stops here.
    if (it->second.next >= it->second.entries.size())
        return report(status, SQL_DIRECTORY_NO_MORE_ENTRIES, "02000");
    // The pointer leads into the scan's own entries and is valid until closeDirectoryScan erases
    // them. With a null entry the position does not advance.
    if (entry) *entry = &it->second.entries[it->second.next++];
    return report(status, 0, "00000");
}

std::int32_t admin::closeDirectoryScan(std::uint16_t scanHandle, StatusRecord* status)
{
    // A scripted close failure still closes the scan, so nothing is left open.
    std::optional<ScriptedCode> failure = scriptedCode(Call::closeDirectoryScan);
    std::int32_t code = 0;
    if (scanHandle < firstReplacementHandle) {
        code = real::closeDirectoryScan(scanHandle, status);
    } else {
        std::lock_guard<std::mutex> guard(scansMutex);
        // erase returns the number of scans removed, so closing the same handle twice reports an
        // invalid scan the second time.
        code = replacementScans.erase(scanHandle) ? report(status, 0, "00000")
                                                  : report(status, SQL_DIRECTORY_SCAN_INVALID, "58031");
    }
    // Comes last so that the scripted code overwrites whatever the close itself wrote into the
    // record.
    return failure ? report(status, failure->sqlcode, failure->sqlstate) : code;
}
