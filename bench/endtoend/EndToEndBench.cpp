// End to end, as a user meets it: the real query window (with its results window and
// please-wait dialog) on the offscreen platform, connected to a data source, F10 pressed
// in the query editor, and the clock stopped when the results window has painted the
// loaded results file. Nothing in the program is set up for the benchmark: it gets the
// same key a user presses and is watched from outside (an event filter on the results
// view and on the please-wait dialog).
//
//   endtoend_bench <data source> <query>          one timed run of the query
//   endtoend_bench <data source> --fixed <runs>   that many one-row runs, each timed
//
// Before the timed runs a one-row query runs once, so the results window has been shown
// and the font loaded. Run in the folder where QRESULTS.TXT is to go (run.sh does that).
// Prints one line of "key value" pairs: seconds from F10 to the first paint of the loaded
// results window (paint), from F10 until the please-wait dialog is hidden, which is when
// the results file is complete (written), the difference (load: loading the file into
// the view and painting it), the results file's size and the resident memory after the
// run and at its peak, in MiB. --fixed prints the paint times of its runs.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ApplicationSetUp.hpp"
#include "BenchSupport.hpp"
#include "CLIDatabase.hpp"
#include "IException.hpp"
#include "IThread.hpp"
#include "QtAccess.hpp"
#include "QueryWindow.hpp"
#include "ResourceIds.hpp"
#include "TextFileView.hpp"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// Watches one run from outside: the results view's text is emptied and loaded again
// (its selectionChanged signal comes with both), the please-wait dialog is hidden, and
// the view's viewport paints the loaded text (the time is taken after the paint).
class RunWatcher : public QObject {
public:
    RunWatcher(TextFileView* view, QWidget* pleaseWait) : view_(view), pleaseWait_(pleaseWait)
    {
        connect(view_, &TextFileView::selectionChanged, this, [this] {
            if (!armed_) return;
            if (view_->textLength() == 0)
                emptied_ = true;
            else if (emptied_)
                loaded_ = true;
        });
        view_->viewport()->installEventFilter(this);
        pleaseWait_->installEventFilter(this);
    }

    void arm()
    {
        armed_ = true;
        emptied_ = loaded_ = painted_ = hidden_ = false;
    }
    bool painted() const { return painted_; }
    Clock::time_point paintedAt() const { return paintedAt_; }
    Clock::time_point hiddenAt() const { return hiddenAt_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!armed_) return false;
        if (watched == pleaseWait_ && event->type() == QEvent::Hide) {
            hidden_ = true;
            hiddenAt_ = Clock::now();
        } else if (watched == view_->viewport() && event->type() == QEvent::Paint && loaded_ && !inPaint_) {
            // Let the view paint (the same event, inside the same paint cycle), then take the time.
            inPaint_ = true;
            QCoreApplication::sendEvent(watched, event);
            inPaint_ = false;
            paintedAt_ = Clock::now();
            painted_ = true;
            armed_ = false;
            return true;
        }
        return false;
    }

private:
    TextFileView* view_;
    QWidget* pleaseWait_;
    bool armed_ = false, emptied_ = false, loaded_ = false, painted_ = false, hidden_ = false;
    bool inPaint_ = false;
    Clock::time_point paintedAt_, hiddenAt_;
};

struct RunTimes {
    double paint = 0;
    double written = 0;
};

class Bench {
public:
    explicit Bench(const char* dataSource) : database_(nullptr, nullptr, nullptr)
    {
        setUpApplication();
        window_ = std::make_unique<QueryWindow>(WND_QUERY, WND_QUERY_MLE, &database_);
        // What a successful Connect leaves: the connection and Run Query enabled.
        database_.setDatabaseName(dataSource);
        database_.connect();
        window_->menuBar().enableItem(MI_RUNQUERY, true);
        auto* view = qobject_cast<TextFileView*>(qt::widgetOf(window_->partner()->mle()));
        if (!view) throw std::runtime_error("the results window's edit control is not the read-only view");
        watcher_ = std::make_unique<RunWatcher>(view, qt::widgetOf(window_->pleaseWait()));
    }

    // Types nothing: the query text is put in place, then F10 goes to the focused editor.
    RunTimes run(const std::string& sql)
    {
        window_->mle().setText(sql.c_str());
        window_->setFocus();
        QWidget* editor = qt::widgetOf(window_->mle());
        waitUntil([&] {
            QWidget* focus = QApplication::focusWidget();
            return focus && (focus == editor || editor->isAncestorOf(focus));
        });
        watcher_->arm();
        const Clock::time_point start = Clock::now();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        waitUntil([&] { return watcher_->painted(); });
        RunTimes times{seconds(start, watcher_->paintedAt()), seconds(start, watcher_->hiddenAt())};
        waitUntil([] { return IThread::runningCount() == 0; });
        return times;
    }

private:
    template <class Condition> static void waitUntil(Condition done)
    {
        // The GUI thread sleeps until an event comes (the worker's window calls post one);
        // the timer only wakes it to look at the clock.
        QTimer tick;
        tick.start(100);
        const Clock::time_point limit = Clock::now() + std::chrono::minutes(10);
        while (!done()) {
            if (Clock::now() > limit) throw std::runtime_error("the run did not end within 10 minutes");
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }

    CLIDatabase database_;
    std::unique_ptr<QueryWindow> window_;
    std::unique_ptr<RunWatcher> watcher_;
};

const char* const oneRowQuery = "SELECT 1 AS ID, 'name 1' AS NAME, 1 AS GRP, 0.25 AS SCORE, "
                                "'a note about row number 1' AS NOTE";

} // namespace

int main(int argc, char** argv)
{
    const bool fixed = argc == 4 && std::strcmp(argv[2], "--fixed") == 0;
    if (argc != 3 && !fixed) {
        std::fprintf(stderr, "usage: %s <data source> <query> | <data source> --fixed <runs>\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::quietOffscreenMessages();
    QApplication application(argc, argv);
    try {
        Bench bench(argv[1]);
        bench.run(oneRowQuery); // the results window shown once
        if (fixed) {
            const int runs = std::max(1, std::atoi(argv[3]));
            std::printf("paints");
            for (int i = 0; i < runs; ++i)
                std::printf(" %.4f", bench.run(oneRowQuery).paint);
            std::printf("\n");
        } else {
            const RunTimes times = bench.run(argv[2]);
            const double file = bench::fileMegabytes(QStringLiteral("QRESULTS.TXT"));
            std::printf("paint %.4f written %.4f load %.4f file %.1f resident %.1f peak %.1f\n", times.paint,
                        times.written, times.paint - times.written, file, bench::statusMegabytes("VmRSS"),
                        bench::statusMegabytes("VmHWM"));
        }
    } catch (const IException& exception) {
        std::fprintf(stderr, "endtoend_bench: %s\n", exception.text());
        return 1;
    } catch (const std::exception& exception) {
        std::fprintf(stderr, "endtoend_bench: %s\n", exception.what());
        return 1;
    }
    std::fflush(stdout);
    // Leave at once: taking down a view of millions of lines is not part of the measurement.
    std::_Exit(0);
}
