#pragma once
// Runs a shell command for a test set-up or check and reads what it writes to its
// standard output.

#include <string>

namespace testsupport {

struct CommandResult {
    int exitCode = -1; // -1 when the command did not end normally
    std::string output;
};

// Throws std::runtime_error when the command cannot be started.
CommandResult runCommand(const std::string& command);
// The command's standard output; a command that does not end with 0 fails the test,
// naming the command and what it wrote.
std::string commandOutput(const std::string& command);

} // namespace testsupport
