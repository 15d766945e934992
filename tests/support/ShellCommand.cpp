/*
 * Runs a shell command to its end and collects its standard output; commandOutput turns a nonzero
 * result into a test failure but still returns the text.
 */
#include "ShellCommand.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <stdexcept>

namespace testsupport {

CommandResult runCommand(const std::string& command)
{
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    CommandResult result;
    std::array<char, 256> chunk{};
    // Takes at most 255 characters a round, so a longer line arrives in pieces.
    while (std::fgets(chunk.data(), static_cast<int>(chunk.size()), pipe))
        result.output += chunk.data();
    const int status = ::pclose(pipe);
    // A shell ended by a signal has no exit code and yields -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string commandOutput(const std::string& command)
{
    CommandResult result = runCommand(command);
    if (result.exitCode != 0)
        ADD_FAILURE() << "`" << command << "` ended with " << result.exitCode
                      << ", writing: " << result.output;
    return std::move(result.output);
}

} // namespace testsupport
