#pragma once
// Runs a program as a process of its own, in a given folder with extra environment
// variables, and gives back its exit status and what it wrote to its standard streams.
// A program that does not end in time is killed and reported as timed out; so is one that
// does not end within a bound after it has written a given marker to its standard output.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace apptest {

struct ProgramResult {
    int exitCode = -1; // the exit status (0-255), when the program exited
    int signal = 0;    // the signal that ended it, or 0
    bool timedOut = false;
    bool markerSeen = false;
    std::string out;
    std::string err;
};

// The program must end within boundMs of writing marker to its standard output.
struct EndAfterMarker {
    std::string marker;
    int boundMs;
};

ProgramResult runProgram(const std::filesystem::path& program, const std::filesystem::path& folder,
                         const std::map<std::string, std::string>& environment, int timeoutMs = 60000,
                         const std::optional<EndAfterMarker>& endAfterMarker = std::nullopt);

} // namespace apptest
