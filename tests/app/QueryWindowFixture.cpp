#include "QueryWindowFixture.hpp"

#include <QApplication>
#include <QListWidget>

#include "IApplication.hpp"
#include "IThread.hpp"
#include "OdbcTestFiles.hpp"
#include "ResourceIds.hpp"

void QueryWindowFixture::SetUp()
{
    apptest::prepareApplication();
    folder_ = std::make_unique<apptest::WorkingFolder>();
    // The driver manager keeps the attributes of a data source for the whole process,
    // so the sample lies at the same place in every test of the process; each test gets
    // a fresh copy of the database there.
    sampleSources_ = apptest::makeSample(OdbcTestFiles::instance().folder() / "sample");
    OdbcTestFiles::instance().removeSystem();
    OdbcTestFiles::instance().writeUser(dataSources());
    boxes_ = std::make_unique<apptest::MessageBoxAnswerer>();
    database_ = std::make_unique<CLIDatabase>(nullptr, nullptr, nullptr);
    query_ = std::make_unique<QueryWindow>(WND_QUERY, WND_QUERY_MLE, database_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(apptest::widgetOf(query())));
    ASSERT_TRUE(guitest::waitUntil([this] { return hasFocus(queryEdit()); }));
}

void QueryWindowFixture::TearDown()
{
    apptest::cancelPendingAnswers();
    if (!waitForWorkers()) {
        // A worker still waits (a dialog nobody answered): end it as the shut-down does.
        ICurrentApplication::current().endWorkerWindowCalls();
        waitForWorkers();
        ICurrentApplication::current().acceptWorkerWindowCalls();
        ADD_FAILURE() << "a worker thread was still running at the end of the test";
    }
    query_.reset();
    database_.reset();
    boxes_.reset();
    folder_.reset();
}

std::string QueryWindowFixture::dataSources()
{
    return sampleSources_;
}

QWidget* QueryWindowFixture::focusWidget() const
{
    return QApplication::focusWidget();
}

bool QueryWindowFixture::hasFocus(const IMultiLineEdit& edit) const
{
    QWidget* focus = QApplication::focusWidget();
    QWidget* widget = apptest::widgetOf(edit);
    return focus && widget && (focus == widget || widget->isAncestorOf(focus));
}

QString QueryWindowFixture::connectWithKeys(const QString& alias)
{
    const std::size_t before = boxes_->count();
    auto chosen = apptest::whenFound(apptest::databaseListDialog, [alias](QWidget* dialog) {
        QListWidget* list = apptest::databaseList(dialog);
        const int line = apptest::lineWithAlias(list, alias);
        // The dialog starts on line 0; Down moves the selection one line.
        for (int i = 0; i < line; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    });
    apptest::pressKey(Qt::Key_C, Qt::ControlModifier);
    if (!boxes_->waitForCount(before + 1) || !waitForWorkers()) return QString();
    EXPECT_TRUE(*chosen);
    return boxes_->boxes().back().text;
}

void QueryWindowFixture::runWithKeys(const QString& text)
{
    query().setFocus();
    // The window system activates the window a little later.
    guitest::waitUntil([this] { return hasFocus(queryEdit()); });
    apptest::pressKey(Qt::Key_Slash, Qt::ControlModifier); // Select All
    apptest::pressKey(Qt::Key_Delete);
    apptest::typeText(text);
    // The run either replaces the results window's text or ends with a message box.
    const char* const pending = "<the run has not ended>";
    resultsEdit().setText(pending);
    const std::size_t before = boxes_->count();
    apptest::pressKey(Qt::Key_F10);
    guitest::waitUntil([&] { return resultsText() != pending || boxes_->count() > before; });
    waitForWorkers();
}

bool QueryWindowFixture::waitForWorkers(int timeoutMs)
{
    return guitest::waitUntil([] { return IThread::runningCount() == 0; }, timeoutMs);
}

bool QueryWindowFixture::waitForCommandsToEnd(int timeoutMs)
{
    // A command starts its thread while it runs, so the thread is counted once its
    // events have been served.
    return guitest::servePostedEvents(timeoutMs) && waitForWorkers(timeoutMs);
}

void ConnectedQueryWindowFixture::SetUp()
{
    QueryWindowFixture::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_EQ(connectWithKeys("SAMPLE"), "Successfully connected to Database : SAMPLE");
    boxes_->clear();
}
