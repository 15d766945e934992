// Time from the end of the results writer's run to the first painted screen of the
// results window's edit control, and resident memory afterwards, beside the same edit
// control made of Qt's plain-text editor (a writable control, which is what the results
// window had before the viewer). One control per process, so that each resident figure
// is its own:
//
//   textview_bench viewer|plain <rows> <results file> [generate]
//
// The results file is written by CLIDatabase::runQueryToFile (data source BENCH, table
// bench; run.sh makes both), or with "generate" by a generator of the same layout. The
// clock starts when the file is complete and stops when the control's first screen is
// painted: remove all, import with MLFIE_WINFMT, set top 0, show the frame and focus
// the control, as Run Query does. Before that, a query window in the same font has
// been shown and painted, as in the tool, so font loading is not counted.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFile>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "BenchSupport.hpp"
#include "IFont.hpp"
#include "IFrameWindow.hpp"
#include "IMultiLineEdit.hpp"
#include "QtAccess.hpp"
#include "ResultsFileGenerator.hpp"
#include "ResultsQuery.hpp"

namespace {

void paintNow(IMultiLineEdit& edit)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(qt::widgetOf(edit));
    if (area) area->viewport()->repaint();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4 || (std::strcmp(argv[1], "viewer") != 0 && std::strcmp(argv[1], "plain") != 0)) {
        std::fprintf(stderr, "usage: %s viewer|plain <rows> <results file> [generate]\n", argv[0]);
        return 2;
    }
    const bool viewer = std::strcmp(argv[1], "viewer") == 0;
    const qint64 rows = QByteArray(argv[2]).toLongLong();
    const QString fileName = QString::fromLocal8Bit(argv[3]);
    const bool generate = argc > 4 && std::strcmp(argv[4], "generate") == 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::quietOffscreenMessages();
    QApplication application(argc, argv);
    const IFont font(IFont::systemMonospacedName, 10, true);

    // The query window, shown and painted before any query runs.
    IFrameWindow queryFrame("Query Window", IResourceId(1000));
    IMultiLineEdit queryEdit(1500, &queryFrame, &queryFrame);
    queryFrame.setClient(&queryEdit);
    queryEdit.setFont(font);
    queryEdit.setText("SELECT * FROM bench");
    queryFrame.show();
    paintNow(queryEdit);

    // The results window exists, hidden, until the first query has run.
    IFrameWindow resultsFrame("Results Window", IResourceId(1400));
    IMultiLineEdit resultsEdit(1600, &resultsFrame, &resultsFrame);
    resultsFrame.setClient(&resultsEdit);
    resultsEdit.setFont(font);
    resultsEdit.enableWordWrap(false);
    if (viewer) resultsEdit.sendEvent(MLM_SETREADONLY, 1);

    QString error;
    const bool written =
        generate ? writeGeneratedResults(fileName, rows) : runResultsQuery(rows, fileName, &error);
    if (!written) {
        std::fprintf(stderr, "cannot write the results file %s: %s\n", qPrintable(fileName),
                     qPrintable(error));
        return 1;
    }

    const double residentBefore = bench::statusMegabytes("VmRSS");
    const auto start = std::chrono::steady_clock::now();
    resultsEdit.removeAll();
    resultsEdit.importFromFile(fileName.toLocal8Bit().constData(), MLFIE_WINFMT);
    resultsEdit.setTop(0);
    resultsFrame.show();
    resultsEdit.setFocus();
    paintNow(resultsEdit);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    application.processEvents();

    const double fileMegabytes = bench::fileMegabytes(fileName);
    const double resident = bench::statusMegabytes("VmRSS");
    std::printf("%-6s %8lld rows  file %7.1f MiB  load-to-paint %7.3f s  resident %7.1f MiB (%.2f x file; "
                "%.1f MiB before the load)\n",
                viewer ? "viewer" : "plain", static_cast<long long>(rows), fileMegabytes, seconds, resident,
                resident / fileMegabytes, residentBefore);
    std::fflush(stdout);
    // Leave at once: taking down a million-line editor is not part of the measurement.
    std::_Exit(0);
}
