#pragma once
// Runs a program as a process of its own, in a given folder with extra environment
// variables, and gives back its exit status and what it wrote to its standard streams.
// A program that does not end in time is killed and reported as timed out.

#include <filesystem>
#include <map>
#include <string>

namespace apptest {

struct ProgramResult {
    int exitCode = -1; // the exit status (0-255), when the program exited
    int signal = 0;    // the signal that ended it, or 0
    bool timedOut = false;
    std::string out;
    std::string err;
};

ProgramResult runProgram(const std::filesystem::path& program, const std::filesystem::path& folder,
                         const std::map<std::string, std::string>& environment, int timeoutMs = 60000);

} // namespace apptest
