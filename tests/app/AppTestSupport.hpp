#pragma once
// Helpers of the query application's end-to-end tests: the sample database and the
// ODBC files of the test process, a working folder per test (the results file lands
// there), keys to the focused widget, menu commands, waiting for asynchronous window
// states, and answering the modal dialogs and message boxes that commands and worker
// threads open. All of it runs on the test's main thread, the GUI thread.

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include "FileContents.hpp"
#include "GuiTestSupport.hpp"
#include "IString.hpp"
#include "ProgramRun.hpp"
#include "TemporaryFolder.hpp"

class IMenu;
class IWindow;
class QFileDialog;
class QFontDialog;
class QListWidget;

namespace apptest {

// The checkout, for tools/make-sample.sh and the scenario programs.
std::filesystem::path sourceDir();

// Once per test process, before the first window: the application's resources and
// the class-wide default styles that main sets.
void prepareApplication();

// Creates the sample database in dir (tools/make-sample.sh) and returns the text of
// its data source file, which names the data source SAMPLE.
std::string makeSample(const std::filesystem::path& dir);

// The data source file of the PostgreSQL fixture of this build (data source PGTEST), or
// "" when the fixture's server is not running.
std::string postgresSources();
// The fixture's shell assignments (PGHOST, PGPORT, PGUSER, PGDATABASE) for psql.
std::filesystem::path postgresServerEnv();

// A temporary folder that is the current directory while the object lives.
class WorkingFolder {
public:
    WorkingFolder();
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;
    const std::filesystem::path& path() const { return folder_.path(); }

private:
    testsupport::TemporaryFolder folder_;
    std::filesystem::path previous_;
};

// The environment the program tests run the tool in: extra, plus Qt's offscreen
// platform with its own diagnostics off (they would mix with what the tool writes to its
// error stream), and the test's data source files.
std::map<std::string, std::string> toolEnvironment(std::map<std::string, std::string> extra);
// What every run closed while its statement ran must show: the tool ended by itself
// (exit 0, nothing on its error stream) once the scenario closed it, and the results
// file holds no result and no success. The caller checks the hang (result.timedOut)
// first, and then the database's own report and its data.
void expectEndedAndNothingSucceeded(const ProgramResult& result, const std::string& resultsFile);

// The text with its CR LF line ends as line feeds, as the edit control holds it.
std::string withoutCarriageReturns(const std::string& text);

QWidget* widgetOf(const IWindow& window);
// A visible window (top-level, or a dialog drawn inside a frame) with that title.
QWidget* visibleWindowTitled(const QString& title);
QFileDialog* visibleFileDialog();
QFontDialog* visibleFontDialog();
QMessageBox* visibleMessageBox();

// Real key presses and typing, sent to the widget that has the keyboard focus.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void typeText(const QString& text);
// Chooses the menu item with that id, as a click on it does; occurrence counts the items
// of that id from 0 (Exit stands in the File menu and on the menu bar). An item that is
// missing or disabled throws.
void chooseMenuItem(const IMenu& menu, unsigned long itemId, int occurrence = 0);

// What a message box showed.
struct BoxRecord {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool pleaseWaitShown = false; // the "Please Wait" dialog was on the screen behind the box
};

// Answers every message box that opens while it lives, in whatever event loop runs
// then, by pressing Enter on it, and records what each box showed.
class MessageBoxAnswerer {
public:
    MessageBoxAnswerer();
    ~MessageBoxAnswerer();
    const std::vector<BoxRecord>& boxes() const;
    std::size_t count() const { return boxes().size(); }
    // Waits until at least n boxes have been answered.
    bool waitForCount(std::size_t n, int timeoutMs = 30000) const;
    void clear();

private:
    struct State;
    std::shared_ptr<State> state_;
};

// Runs act on the first widget that find returns, from a timer, so that it also runs
// inside the local event loop of a modal dialog. The result turns true once act ran.
std::shared_ptr<bool> whenFound(std::function<QWidget*()> find, std::function<void(QWidget*)> act);
// Drops the whenFound answers that found nothing, so that none answers a later test's dialog.
void cancelPendingAnswers();

// The database list dialog and its list, once shown.
QWidget* databaseListDialog();
QListWidget* databaseList(QWidget* dialog);
// The index of the list line whose second word (the alias) is alias, or -1.
int lineWithAlias(QListWidget* list, const QString& alias);

// What a file dialog showed when it was answered.
struct FileDialogSeen {
    bool shown = false;
    QString proposed; // the proposed file name, or the name filter ("*" for every file)
    bool saving = false;
};

// Answers the next file dialog: the name is selected and the dialog ended with OK.
std::shared_ptr<FileDialogSeen> answerFileDialog(const QString& fileName);
// Ends the next file dialog with Cancel (the Escape key).
std::shared_ptr<FileDialogSeen> cancelFileDialog();

} // namespace apptest
