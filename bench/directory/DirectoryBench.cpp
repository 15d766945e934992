// Times the database list that Connect shows, CLIDatabase::getDatabaseList (read while
// the please-wait dialog is up), over the data source files that ODBCINI and ODBCSYSINI
// name, and prints on one line the number of lines, the time of the process's first
// listing and the best and median of all runs, in seconds, so run.sh can set them
// beside the driver manager's own listing tool.
//
//   directory_bench RUNS
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "CLIDatabase.hpp"
#include "ExceptionText.hpp"
#include "SortedIStrings.hpp"

int main(int argc, char** argv)
{
    const int runs = argc == 2 ? std::atoi(argv[1]) : 0;
    if (runs < 1) {
        std::fprintf(stderr, "usage: directory_bench RUNS\n");
        return 2;
    }
    try {
        CLIDatabase database(nullptr, nullptr, nullptr);
        std::vector<double> seconds;
        unsigned long lines = 0;
        for (int run = 0; run < runs; ++run) {
            SortedIStrings list;
            const auto start = std::chrono::steady_clock::now();
            database.getDatabaseList(list);
            seconds.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            lines = list.numberOfElements();
        }
        const double first = seconds.front();
        std::sort(seconds.begin(), seconds.end());
        std::printf("lines=%lu first=%.4f best=%.4f median=%.4f\n", lines, first, seconds.front(),
                    seconds[seconds.size() / 2]);
    } catch (IException& exception) {
        IString report;
        std::fprintf(stderr, "%s\n", exceptionText(report, exception).c_str());
        return 1;
    }
    return 0;
}
