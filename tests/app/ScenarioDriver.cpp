// Linked into a test build of the tool (the program's own main.cpp, unchanged) to drive
// its windows from inside the process while its message loop runs: the scenario named
// by TALMORAN_SCENARIO is a list of steps, each waiting for a window state and then
// pressing keys or closing a window as a user would. Every message box is answered with
// Enter and written to the standard output as one line
//   BOX|<title>|<text, line feeds as \n>|frames=<visible main windows>
// so the test can read what the user saw. The driver does nothing without the variable.
#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ICommandHandler.hpp"
#include "IException.hpp"
#include "IFrameWindow.hpp"
#include "ResourceIds.hpp"

namespace {

std::string variable(const char* name, const char* fallback = "")
{
    const char* value = std::getenv(name); // NOLINT(concurrency-mt-unsafe): nothing writes the environment
    return value ? value : fallback;
}

QWidget* visibleTitled(const QString& title)
{
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->isVisible() && widget->windowTitle() == title) return widget;
    return nullptr;
}

QWidget* queryWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(widget) && widget->isVisible() &&
            widget->windowTitle().startsWith("Query Window"))
            return widget;
    return nullptr;
}

QWidget* resultsWindow()
{
    return visibleTitled("Results Window");
}

int visibleMainWindows()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(widget) && widget->isVisible()) ++count;
    return count;
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (QWidget* target = QApplication::focusWidget()) QTest::keyClick(target, key, modifiers);
}

void type(const std::string& text)
{
    QWidget* target = QApplication::focusWidget();
    if (!target) return;
    for (QChar c : QString::fromStdString(text)) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(target, Qt::Key_Return);
        else
            QTest::keyClicks(target, QString(c));
    }
}

// Throws from a command handler, so the exception leaves the message loop as one that a
// command lets pass does.
class ThrowingHandler : public ICommandHandler {
public:
    explicit ThrowingHandler(bool classLibraryException) : classLibraryException_(classLibraryException) {}

protected:
    bool command(ICommandEvent& event) override
    {
        if (event.commandId() != 9000) return false;
        if (classLibraryException_) throwAt(IAccessError("Scenario failure", 42), IEXCEPTION_LOCATION());
        throw 7;
    }

private:
    bool classLibraryException_;
};

void throwFromCommand(bool classLibraryException)
{
    // A hidden dialog-template frame of the tool's own resources carries the handler.
    auto* frame = new IFrameWindow(IResourceId(DLG_PLEASEWAIT), IWindow::desktopWindow(), nullptr);
    auto* handler = new ThrowingHandler(classLibraryException);
    handler->handleEventsFor(frame);
    frame->postEvent(WM_COMMAND, IEventParameter1(static_cast<unsigned short>(9000), 0));
}

struct Step {
    std::function<bool()> ready;
    std::function<void()> act;
};

// Whether the please-wait dialog is on the screen with a text that starts with text.
bool pleaseWaitSays(const QString& text)
{
    QWidget* dialog = visibleTitled("Please Wait");
    if (!dialog) return false;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        if (label->text().startsWith(text)) return true;
    return false;
}

// Says that the scenario closes (or throws) now; the test bounds the time from here to
// the end of the process.
void sayClosing()
{
    std::printf("CLOSING WHILE RUNNING\n");
    std::fflush(stdout);
}

// The steps that start a connect to alias through the list dialog with keys.
void addChooseAlias(std::vector<Step>& steps, const std::string& alias)
{
    steps.push_back({[] { return queryWindow() && QApplication::focusWidget(); },
                     [] { press(Qt::Key_C, Qt::ControlModifier); }});
    steps.push_back({[] { return visibleTitled("List of Available Databases") != nullptr; },
                     [alias] {
                         auto* list = visibleTitled("List of Available Databases")->findChild<QListWidget*>();
                         for (int i = 0; i < list->count(); ++i) {
                             const QStringList words = list->item(i)->text().split(' ', Qt::SkipEmptyParts);
                             if (words.size() > 1 && words[1] == QString::fromStdString(alias))
                                 list->setCurrentRow(i);
                         }
                         QTest::keyClick(list, Qt::Key_Return);
                     }});
}

// The steps that connect to alias through the list dialog with keys.
void addConnect(std::vector<Step>& steps, const std::string& alias)
{
    addChooseAlias(steps, alias);
    // Connected: the title names the alias (the message box is answered meanwhile).
    steps.push_back({[alias] {
                         QWidget* query = queryWindow();
                         return query && query->windowTitle().endsWith(QString::fromStdString(alias)) &&
                                !QApplication::activeModalWidget() && query->isActiveWindow();
                     },
                     [] {}});
}

std::vector<Step> scenario(const std::string& name)
{
    std::vector<Step> steps;
    const std::string alias = variable("TALMORAN_SCENARIO_ALIAS", "SAMPLE");
    const std::string sql = variable("TALMORAN_SCENARIO_SQL", "SELECT DEPTNO, DEPTNAME FROM DEPARTMENT");
    auto whenQueryShown = [] { return queryWindow() && QApplication::focusWidget(); };
    if (name == "close-query") {
        steps.push_back({whenQueryShown, [] { press(Qt::Key_F3); }});
    } else if (name == "close-results") {
        addConnect(steps, alias);
        steps.push_back({[] { return true; },
                         [sql] {
                             type(sql);
                             press(Qt::Key_F10);
                         }});
        steps.push_back({[] {
                             QWidget* results = resultsWindow();
                             return results && results->isActiveWindow();
                         },
                         [] { press(Qt::Key_F3); }});
    } else if (name == "throw-iexception" || name == "throw-unknown") {
        const bool classLibrary = name == "throw-iexception";
        steps.push_back({whenQueryShown, [classLibrary] { throwFromCommand(classLibrary); }});
    } else if (name == "shutdown-during-query") {
        addConnect(steps, alias);
        steps.push_back({[] { return true; },
                         [sql] {
                             type(sql);
                             press(Qt::Key_F10);
                         }});
        // The statement runs while the please-wait dialog shows: close the query window
        // once the worker has opened the results file too (and, when the test names a
        // file, once that file exists). Closing between the two ends the worker at its
        // next window call, before it writes or runs anything.
        const std::string closeWhen = variable("TALMORAN_SCENARIO_CLOSE_WHEN");
        steps.push_back({[closeWhen] {
                             return visibleTitled("Please Wait") != nullptr &&
                                    std::filesystem::exists("QRESULTS.TXT") &&
                                    (closeWhen.empty() || std::filesystem::exists(closeWhen));
                         },
                         [] {
                             sayClosing();
                             queryWindow()->close();
                         }});
    } else if (name == "shutdown-during-connect" || name == "throw-during-connect") {
        // Close the query window, or let an exception leave the message loop, while the
        // Connect thread connects.
        addChooseAlias(steps, alias);
        const bool throwing = name == "throw-during-connect";
        steps.push_back({[] { return pleaseWaitSays("Attempting to connect"); },
                         [throwing] {
                             sayClosing();
                             if (throwing)
                                 throwFromCommand(true);
                             else
                                 queryWindow()->close();
                         }});
    } else if (name == "shutdown-with-open-dialog") {
        steps.push_back({whenQueryShown, [] { press(Qt::Key_O, Qt::ControlModifier); }});
        steps.push_back({[] {
                             for (QWidget* w : QApplication::topLevelWidgets())
                                 if (qobject_cast<QFileDialog*>(w) && w->isVisible()) return true;
                             return false;
                         },
                         [] { queryWindow()->close(); }});
    } else if (name == "shutdown-with-list-dialog") {
        steps.push_back({whenQueryShown, [] { press(Qt::Key_C, Qt::ControlModifier); }});
        steps.push_back({[] { return visibleTitled("List of Available Databases") != nullptr; },
                         [] { queryWindow()->close(); }});
    } else {
        std::fprintf(stderr, "unknown scenario %s\n", name.c_str());
        std::_Exit(98);
    }
    return steps;
}

void answerMessageBoxes()
{
    static QPointer<QMessageBox> answered;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box || !box->isVisible() || box == answered) continue;
        answered = box;
        QString text = box->text();
        text.replace("\n", "\\n");
        std::printf("BOX|%s|%s|frames=%d\n", box->windowTitle().toUtf8().constData(),
                    text.toUtf8().constData(), visibleMainWindows());
        std::fflush(stdout);
        QTest::keyClick(box, Qt::Key_Return);
    }
}

void startScenario()
{
    const std::string name = variable("TALMORAN_SCENARIO");
    if (name.empty()) return;
    QTimer::singleShot(0, qApp, [name] {
        auto steps = std::make_shared<std::vector<Step>>(scenario(name));
        auto next = std::make_shared<std::size_t>(0);
        auto* timer = new QTimer(qApp);
        QObject::connect(timer, &QTimer::timeout, qApp, [steps, next] {
            answerMessageBoxes();
            if (*next < steps->size() && (*steps)[*next].ready()) (*steps)[(*next)++].act();
        });
        timer->start(20);
        // A scenario that hangs ends the process with a code of its own.
        auto* watchdog = new QTimer(qApp);
        watchdog->setSingleShot(true);
        QObject::connect(watchdog, &QTimer::timeout, qApp, [next] {
            std::fprintf(stderr, "scenario timed out before step %zu\n", *next);
            std::_Exit(99);
        });
        watchdog->start(90000);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startScenario)
