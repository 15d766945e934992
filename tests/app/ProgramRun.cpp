/*
 * Starts a program with fork and execve, sends its standard output and error into files in the
 * working folder, and polls until it ends or its deadline passes. The output file serves two
 * purposes: while the child runs it is searched for the marker that can bring the deadline
 * forward, and afterwards it supplies the returned text. The child is reaped on both ways out of
 * the loop, so its status is final before it is decoded.
 */
#include "ProgramRun.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>
#include <vector>

#include "AppTestSupport.hpp"

extern char** environ;

namespace apptest {
namespace {
// What the child has written to file so far ("" before it has opened it).
std::string writtenSoFar(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace

ProgramResult runProgram(const std::filesystem::path& program, const std::filesystem::path& folder,
                         const std::map<std::string, std::string>& environment, int timeoutMs,
                         const std::optional<EndAfterMarker>& endAfterMarker)
{
    const std::filesystem::path outFile = folder / "program.out";
    const std::filesystem::path errFile = folder / "program.err";
    // Everything the child needs is made before the fork: after it, the child of this
    // threaded process calls only what is safe there, up to exec.
    std::map<std::string, std::string> variables;
    // Starts from a copy of this process's environment. The split is at the first "=", so "A=b=c"
    // gives A the value "b=c".
    for (char** entry = environ; *entry; ++entry) {
        const std::string text(*entry);
        const std::size_t equals = text.find('=');
        if (equals != std::string::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    // Runs after the copy, so the caller's values replace inherited ones of the same name.
    for (const auto& [name, value] : environment)
        variables[name] = value;
    std::vector<std::string> texts;
    texts.reserve(variables.size());
    for (const auto& [name, value] : variables)
        texts.emplace_back(name).append("=").append(value);
    // These pointers refer to the strings in texts, which must not change or go away before the
    // exec.
    std::vector<char*> envp;
    envp.reserve(texts.size() + 1);
    for (std::string& text : texts)
        envp.push_back(text.data());
    // execve finds the end of the list by this null pointer.
    envp.push_back(nullptr);
    const std::string programName = program.string();
    char* const argv[] = {const_cast<char*>(programName.c_str()), nullptr};

    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        // The child: its folder, its streams into files, the extra variables.
        if (::chdir(folder.c_str()) != 0) ::_exit(126);
        // The folder is already the current directory here, so a relative path would be looked up
        // from inside it; callers need to pass absolute ones. Exit code 126 means this preparation
        // failed, 127 that the exec did.
        const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0) ::_exit(126);
        ::dup2(out, 1);
        ::dup2(err, 2);
        // A program that reads its input gets end of file at once instead of waiting on the
        // terminal.
        const int in = ::open("/dev/null", O_RDONLY);
        if (in >= 0) ::dup2(in, 0);
        ::execve(argv[0], argv, envp.data());
        ::_exit(127);
    }
    ProgramResult result;
    int status = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (endAfterMarker && !result.markerSeen &&
            writtenSoFar(outFile).find(endAfterMarker->marker) != std::string::npos) {
            result.markerSeen = true;
            // The marker can only shorten the wait. With a limit of 120 s and a bound of 30 s, a
            // marker at 10 s moves the end to 40 s, while one at 100 s leaves it at 120 s.
            deadline = std::min(deadline, std::chrono::steady_clock::now() +
                                              std::chrono::milliseconds(endAfterMarker->boundMs));
        }
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            // The status now tells of the SIGKILL sent here, so signal is set as well; this flag
            // tells that apart from a program that died by itself.
            result.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Just one of the two cases applies; the other field keeps its default, -1 or 0.
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    result.out = testsupport::readFile(outFile);
    result.err = testsupport::readFile(errFile);
    // Decided again on the complete output, since the program may write the marker and end between
    // two polls.
    if (endAfterMarker) result.markerSeen = result.out.find(endAfterMarker->marker) != std::string::npos;
    return result;
}

} // namespace apptest
