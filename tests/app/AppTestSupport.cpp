/*
 * Steers the query application from the test's side and supplies the files, folders and
 * environment it runs with. Keys go to the focused widget and menu items are triggered through
 * their QAction; after either, posted commands are run before the call returns. Dialogs and
 * message boxes are met by timers owned by qApp that look for a window every 20 ms, also inside a
 * modal dialog's own event loop. An answer therefore has to be armed before the key or menu item
 * that opens the dialog. What a timer saw reaches the test through shared records.
 */
#include "AppTestSupport.hpp"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>

#include "ApplicationSetUp.hpp"
#include "FileContents.hpp"
#include "GuiTestSupport.hpp"
#include "OdbcTestFiles.hpp"
#include "QtAccess.hpp"
#include "ShellCommand.hpp"

namespace {
// The driver manager reads ODBCINI and ODBCSYSINI once per process: the test process's
// ODBC files are set up before the first test, and so before the first ODBC call.
class OdbcFilesEnvironment : public ::testing::Environment {
public:
    void SetUp() override { OdbcTestFiles::instance(); }
};
// The initialiser runs before main, so the environment is registered by the time RUN_ALL_TESTS
// starts. GoogleTest takes ownership of the object: it must not be deleted through this pointer.
[[maybe_unused]] ::testing::Environment* const odbcFiles =
    ::testing::AddGlobalTestEnvironment(new OdbcFilesEnvironment);
} // namespace

namespace apptest {

std::filesystem::path sourceDir()
{
    return TALMORAN_SOURCE_DIR;
}

void prepareApplication()
{
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    setUpApplication();
}

std::string makeSample(const std::filesystem::path& dir)
{
    // Single quotes keep a path with spaces together as one shell word. Standard output is
    // dropped, the error stream is not redirected.
    const std::string command =
        "'" + (sourceDir() / "tools" / "make-sample.sh").string() + "' '" + dir.string() + "' >/dev/null";
    if (testsupport::runCommand(command).exitCode != 0) throw std::runtime_error("make-sample.sh failed");
    return testsupport::readFile(dir / "odbc.ini");
}

std::string postgresSources()
{
    // The fixture's folder in this build (tools/pg-test-server.sh start BUILD/pgtest).
    const std::filesystem::path file = std::filesystem::path(TALMORAN_PGTEST_DIR) / "odbc.ini";
    // The existence of the file alone decides; no connection is tried here.
    return std::filesystem::exists(file) ? testsupport::readFile(file) : "";
}

std::filesystem::path postgresServerEnv()
{
    return std::filesystem::path(TALMORAN_PGTEST_DIR) / "server.env";
}

// Members are initialised in the order of their declaration: the temporary folder exists and the
// old directory is remembered before the body changes the current one.
WorkingFolder::WorkingFolder() : folder_("talmoran-app"), previous_(std::filesystem::current_path())
{
    std::filesystem::current_path(folder_.path());
}

WorkingFolder::~WorkingFolder()
{
    // Out of the folder before it is removed.
    std::error_code ignored;
    // The overload with an error code does not throw, which matters in a destructor. folder_ is
    // destroyed after this body.
    std::filesystem::current_path(previous_, ignored);
}

std::map<std::string, std::string> toolEnvironment(std::map<std::string, std::string> extra)
{
    // Assigned after the caller's entries, these settings win over entries of the same names in
    // extra.
    extra["QT_QPA_PLATFORM"] = "offscreen";
    extra["QT_LOGGING_RULES"] = "*=false";
    extra["ODBCINI"] = OdbcTestFiles::instance().userFile().string();
    extra["ODBCSYSINI"] = (OdbcTestFiles::instance().folder() / "sys").string();
    return extra;
}

void expectEndedAndNothingSucceeded(const ProgramResult& result, const std::string& resultsFile)
{
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // Shows that the scenario reached its closing step. Without it, the two searches below would
    // also pass for a run that never started its statement, since an empty results file satisfies
    // them.
    EXPECT_NE(result.out.find("CLOSING WHILE RUNNING"), std::string::npos) << result.out;
    EXPECT_EQ(resultsFile.find("rows returned"), std::string::npos) << resultsFile;
    EXPECT_EQ(resultsFile.find("completed successfully"), std::string::npos) << resultsFile;
}

std::string withoutCarriageReturns(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    // A carriage return is dropped when a line feed follows directly: "a\r\nb" becomes "a\nb",
    // while a lone one, or one at the very end, stays.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    return out;
}

QWidget* widgetOf(const IWindow& window)
{
    return qt::widgetOf(window);
}

QWidget* visibleWindowTitled(const QString& title)
{
    // A dialog drawn inside another window is a child widget, which topLevelWidgets would not
    // list, so all widgets are searched.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (!widget->isVisible() || widget->windowTitle() != title) continue;
        // Top-level windows, and dialog frames drawn inside another window.
        if (widget->isWindow() || qobject_cast<QFrame*>(widget)) return widget;
    }
    return nullptr;
}

QFileDialog* visibleFileDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) return dialog;
    return nullptr;
}

QFontDialog* visibleFontDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QFontDialog*>(widget); dialog && dialog->isVisible()) return dialog;
    return nullptr;
}

QMessageBox* visibleMessageBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) return box;
    return nullptr;
}

namespace {
// Accelerators post their command: let it run before the caller looks at the outcome.
void runPostedCommands()
{
    // The first call delivers what is already queued, the second what that led to. A command that
    // runs a modal dialog from here holds the caller until the dialog ends.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}
} // namespace

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = QApplication::focusWidget();
    if (!target) throw std::runtime_error("no widget has the keyboard focus");
    QTest::keyClick(target, key, modifiers);
    runPostedCommands();
}

void typeText(const QString& text)
{
    // Looked up once: the whole text goes to this widget, even if the focus moves while it is
    // typed.
    QWidget* target = QApplication::focusWidget();
    if (!target) throw std::runtime_error("no widget has the keyboard focus");
    for (QChar c : text) {
        if (c == QLatin1Char('\n')) {
            QTest::keyClick(target, Qt::Key_Return);
        } else if (c.unicode() < 0x80) {
            QTest::keyClicks(target, QString(c));
        } else {
            // A key that produces the character, as a keyboard with that letter sends it.
            const Qt::Key key =
                c.unicode() < 0x100 ? static_cast<Qt::Key>(c.toUpper().unicode()) : Qt::Key_unknown;
            // For "ü" (U+00FC) the key is its upper case, 0xDC, which is Qt's key code for that
            // letter; "€" (U+20AC) lies above 0xFF and is sent as Key_unknown. The character
            // itself travels as the event's text.
            QTest::sendKeyEvent(QTest::Click, target, key, QString(c), Qt::NoModifier);
        }
    }
    runPostedCommands();
}

void chooseMenuItem(const IMenu& menu, unsigned long itemId, int occurrence)
{
    // With one matching action, occurrence 0 is chosen and occurrence 1 throws "number 2", as the
    // message counts from 1. occurrence must not be negative.
    QList<QAction*> actions = qt::actionsOf(menu, itemId);
    if (occurrence >= actions.size())
        throw std::runtime_error("no menu item " + std::to_string(itemId) + " number " +
                                 std::to_string(occurrence + 1));
    QAction* action = actions[occurrence];
    // A disabled item cannot be chosen: the command would silently not be sent.
    if (!action->isEnabled())
        throw std::runtime_error("menu item " + std::to_string(itemId) + " is disabled");
    action->trigger();
    runPostedCommands();
}

struct MessageBoxAnswerer::State {
    std::vector<BoxRecord> boxes;
    // qApp is the timer's parent and may delete it first; the guarded pointer then turns null.
    QPointer<QTimer> timer;
    // The box answered last. It turns null when that box is destroyed, so a later box at the same
    // address still counts as new.
    QPointer<QMessageBox> answering;
};

MessageBoxAnswerer::MessageBoxAnswerer() : state_(std::make_shared<State>())
{
    auto* timer = new QTimer(qApp);
    state_->timer = timer;
    // The timer's lambda holds the state weakly, so it does not prolong its life; the lock taken
    // in a tick keeps it valid until that tick ends.
    std::weak_ptr<State> weak = state_;
    QObject::connect(timer, &QTimer::timeout, timer, [weak] {
        auto state = weak.lock();
        if (!state) return;
        QMessageBox* box = visibleMessageBox();
        // A box can still be visible at the next tick after its Enter; skipping it keeps it from
        // being recorded twice.
        if (!box || box == state->answering) return;
        state->answering = box;
        BoxRecord record;
        record.title = box->windowTitle();
        record.text = box->text();
        record.icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            record.buttons << button->text();
        record.pleaseWaitShown = visibleWindowTitled(QStringLiteral("Please Wait")) != nullptr;
        // Recorded before the key press, since the box may be gone afterwards. The count thus
        // rises just before the box is closed.
        state->boxes.push_back(record);
        QTest::keyClick(box, Qt::Key_Return);
    });
    timer->start(20);
}

MessageBoxAnswerer::~MessageBoxAnswerer()
{
    if (state_->timer) delete state_->timer.data();
}

// The reference is to the live list: a box answered later can move the records, and clear()
// removes them.
const std::vector<BoxRecord>& MessageBoxAnswerer::boxes() const
{
    return state_->boxes;
}

bool MessageBoxAnswerer::waitForCount(std::size_t n, int timeoutMs) const
{
    return guitest::waitUntil([this, n] { return state_->boxes.size() >= n; }, timeoutMs);
}

void MessageBoxAnswerer::clear()
{
    state_->boxes.clear();
}

namespace {
// Marks the timers of whenFound, so that cancelPendingAnswers leaves the unnamed timer of a
// MessageBoxAnswerer running.
const QString pendingAnswerName = QStringLiteral("apptest-pending-answer");
} // namespace

std::shared_ptr<bool> whenFound(std::function<QWidget*()> find, std::function<void(QWidget*)> act)
{
    auto done = std::make_shared<bool>(false);
    auto* timer = new QTimer(qApp);
    timer->setObjectName(pendingAnswerName);
    // find and act are copied into the timer, but locals that they capture by reference must live
    // until act has run or the answer is cancelled.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, find, act, done] {
        QWidget* widget = find();
        if (!widget) return;
        // Stopped before act runs: act may enter an event loop, where another tick would call it
        // again. The timer is deleted later because the running lambda belongs to its connection.
        timer->stop();
        timer->deleteLater();
        act(widget);
        *done = true;
    });
    timer->start(20);
    return done;
}

void cancelPendingAnswers()
{
    for (QTimer* timer : qApp->findChildren<QTimer*>(pendingAnswerName, Qt::FindDirectChildrenOnly))
        delete timer;
}

QWidget* databaseListDialog()
{
    return visibleWindowTitled(QStringLiteral("List of Available Databases"));
}

QListWidget* databaseList(QWidget* dialog)
{
    return dialog ? dialog->findChild<QListWidget*>() : nullptr;
}

int lineWithAlias(QListWidget* list, const QString& alias)
{
    for (int i = 0; i < list->count(); ++i) {
        // "OTHERDB  SAMPLE   alias differs" gives the words OTHERDB, SAMPLE, alias, differs, so it
        // matches SAMPLE and not OTHERDB. The comparison is exact and respects case.
        const QStringList words = list->item(i)->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() >= 2 && words[1] == alias) return i;
    }
    return -1;
}

namespace {
QString proposedName(QFileDialog* dialog)
{
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QString name = edit ? edit->text() : QString();
    // The filter "*" stands for the name pattern "*.*" the dialog was given.
    if (name.isEmpty() && dialog->nameFilters() == QStringList{QStringLiteral("*")})
        return QStringLiteral("*");
    return name;
}
} // namespace

namespace {
std::shared_ptr<FileDialogSeen> onFileDialog(std::function<void(QFileDialog*)> answer)
{
    auto seen = std::make_shared<FileDialogSeen>();
    whenFound([] { return static_cast<QWidget*>(visibleFileDialog()); },
              [seen, answer](QWidget* widget) {
                  auto* dialog = static_cast<QFileDialog*>(widget);
                  seen->shown = true;
                  // The proposal and the mode are read before answer is called, because that ends
                  // the dialog.
                  seen->proposed = proposedName(dialog);
                  seen->saving = dialog->acceptMode() == QFileDialog::AcceptSave;
                  answer(dialog);
              });
    return seen;
}
} // namespace

std::shared_ptr<FileDialogSeen> answerFileDialog(const QString& fileName)
{
    return onFileDialog([fileName](QFileDialog* dialog) {
        // The name typed into the file name field, the dialog ended as OK ends it; the
        // dialog's own checks (a file that must exist) are not what these tests are about.
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (edit) edit->setText(fileName);
        // done is protected in QFileDialog but public in QDialog, hence the cast; the call is
        // virtual and still reaches QFileDialog's own version.
        static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
    });
}

std::shared_ptr<FileDialogSeen> cancelFileDialog()
{
    return onFileDialog([](QFileDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
}

} // namespace apptest
