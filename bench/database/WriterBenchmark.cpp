// Times CLIDatabase::runQueryToFile on one data source and query and prints, on one line,
// the seconds taken, the bytes written and the peak resident memory before and after
// the run, so run.sh can set it beside the database's own shell.
//
//   database_bench DATASOURCE "SQL" OUTPUT-FILE
// ODBCINI names the data source file.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "CLIDatabase.hpp"
#include "ExceptionText.hpp"

namespace {
long peakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: database_bench DATASOURCE SQL OUTPUT-FILE\n");
        return 2;
    }
    try {
        CLIDatabase database(nullptr, nullptr, nullptr);
        database.setDatabaseName(argv[1]);
        database.connect();
        const long before = peakResidentKilobytes();
        const auto start = std::chrono::steady_clock::now();
        database.runQueryToFile(argv[2], argv[3]);
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        std::error_code noSize; // /dev/null and the like have none
        const auto bytes = std::filesystem::file_size(argv[3], noSize);
        std::printf("seconds=%.3f bytes=%llu peak_kb_before=%ld peak_kb_after=%ld\n", seconds.count(),
                    static_cast<unsigned long long>(noSize ? 0 : bytes), before, peakResidentKilobytes());
    } catch (IException& exception) {
        IString report;
        std::fprintf(stderr, "%s\n", exceptionText(report, exception).c_str());
        return 1;
    }
    return 0;
}
