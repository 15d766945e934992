// Connect (Ctrl+C) through the database list dialog against the SQLite sample: OK with
// Enter, a double click, Cancel, an empty and an unreadable directory, a connect that
// fails; and Run Query (F10) before any connect.
#include <QListWidget>

#include <algorithm>
#include <filesystem>

#include "IThread.hpp"
#include "OdbcTestFiles.hpp"
#include "QueryWindowFixture.hpp"
#include "ResourceIds.hpp"

namespace {

const QString connectedTitle = "Query Window connected to Database : SAMPLE";

class ConnectTest : public QueryWindowFixture {
protected:
    // The added text starts with a line feed, so that [BROKEN] opens a line of its own whatever
    // sampleSources_ ends with. BROKEN sorts before SAMPLE, so SAMPLE is not the first line of the
    // list and tests have to look its line up.
    std::string dataSources() override
    {
        // A PostgreSQL data source on a port where no server listens: its connect fails.
        return sampleSources_ +
               "\n[BROKEN]\nDescription = no server here\nDriver = PostgreSQL ANSI\nServername = 127.0.0.1\n"
               "Port = 1\nDatabase = none\n";
    }

    // The focus is polled, while the other values are read at once: the workers must have ended
    // before this is called.
    void expectConnectedToSample()
    {
        EXPECT_TRUE(database_->isConnected());
        EXPECT_EQ(query().titleText().str(), connectedTitle.toStdString());
        EXPECT_TRUE(query().menuBar().isItemEnabled(MI_RUNQUERY));
        EXPECT_FALSE(query().pleaseWait().isVisible());
        EXPECT_TRUE(guitest::waitUntil([this] { return hasFocus(queryEdit()); }));
    }

    // Holds for a window that has not connected yet, as it expects the bare title. After an
    // earlier successful connect the title keeps the alias, so such a test makes its own checks.
    void expectUnchanged()
    {
        EXPECT_FALSE(database_->isConnected());
        EXPECT_EQ(query().titleText().str(), "Query Window");
        EXPECT_FALSE(query().menuBar().isItemEnabled(MI_RUNQUERY));
        EXPECT_FALSE(query().pleaseWait().isVisible());
    }
};

TEST_F(ConnectTest, OkWithEnterConnectsToTheChosenAlias)
{
    QStringList lines;
    // This answer reads the list and leaves the dialog open; connectWithKeys then chooses the line
    // and ends it. It is armed first, to see the selection the dialog starts with.
    apptest::whenFound(apptest::databaseListDialog, [&](QWidget* dialog) {
        QListWidget* list = apptest::databaseList(dialog);
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        EXPECT_EQ(list->currentRow(), 0); // the first line starts selected
    });
    EXPECT_EQ(connectWithKeys("SAMPLE"), "Successfully connected to Database : SAMPLE");

    // The lines are shown as the directory gives them: 91 characters, the alias second.
    ASSERT_FALSE(lines.isEmpty());
    bool found = false;
    for (const QString& line : lines) {
        EXPECT_EQ(line.size(), 91) << line.toStdString();
        // Name and alias each fill nine columns: "SAMPLE" and three spaces, twice, make 18 of the
        // 91 characters and leave 73 for the rest of the line.
        if (line.startsWith("SAMPLE   SAMPLE   Sample database of the query")) found = true;
    }
    EXPECT_TRUE(found);
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));

    // The box carries the new window title.
    const apptest::BoxRecord& box = boxes_->boxes().back();
    EXPECT_EQ(box.title, connectedTitle);
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(box.buttons, QStringList{"OK"});
    EXPECT_EQ(boxes_->count(), 1u);
    // The text stays readable after the dialog is hidden, so it can be checked once the connect is
    // over.
    EXPECT_EQ(query().pleaseWait().text().str(), "Attempting to connect to Database : SAMPLE");
    expectConnectedToSample();
}

TEST_F(ConnectTest, DoubleClickOnALineActsAsOk)
{
    apptest::whenFound(apptest::databaseListDialog, [](QWidget* dialog) {
        QListWidget* list = apptest::databaseList(dialog);
        QListWidgetItem* item = list->item(apptest::lineWithAlias(list, "SAMPLE"));
        // visualItemRect gives viewport coordinates, so the double click goes to the viewport and
        // not to the list widget itself.
        const QPoint centre = list->visualItemRect(item).center();
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    });
    apptest::pressKey(Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(boxes_->waitForCount(1));
    ASSERT_TRUE(waitForWorkers());
    EXPECT_EQ(boxes_->boxes()[0].text, "Successfully connected to Database : SAMPLE");
    expectConnectedToSample();
}

TEST_F(ConnectTest, CancelChangesNothingAndShowsNothing)
{
    auto cancelled = apptest::whenFound(apptest::databaseListDialog,
                                        [](QWidget* dialog) { guitest::pressButton(dialog, "Cancel"); });
    apptest::pressKey(Qt::Key_C, Qt::ControlModifier);
    // First the button must have been pressed, then the workers must have ended; without these
    // waits the count of 0 could hold merely because nothing had happened yet.
    ASSERT_TRUE(guitest::waitUntil([&] { return *cancelled; }));
    ASSERT_TRUE(waitForWorkers());
    EXPECT_EQ(boxes_->count(), 0u);
    EXPECT_EQ(apptest::databaseListDialog(), nullptr);
    expectUnchanged();
}

TEST_F(ConnectTest, CapitalCAlsoConnects)
{
    apptest::whenFound(apptest::databaseListDialog, [](QWidget* dialog) {
        QListWidget* list = apptest::databaseList(dialog);
        // Moves off the preselected first line, which belongs to another alias.
        list->setCurrentRow(apptest::lineWithAlias(list, "SAMPLE"));
        QTest::keyClick(list, Qt::Key_Return);
    });
    apptest::pressKey(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(boxes_->waitForCount(1));
    ASSERT_TRUE(waitForWorkers());
    expectConnectedToSample();
}

TEST_F(ConnectTest, EmptyDirectoryShowsTheReportInsteadOfTheDialog)
{
    // Emptied after the fixture wrote its sources, so the connect below meets a file without
    // entries. No answer for the list dialog is armed, since none may open.
    OdbcTestFiles::instance().writeUser("");
    apptest::pressKey(Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(boxes_->waitForCount(1));
    ASSERT_TRUE(waitForWorkers());
    const apptest::BoxRecord& box = boxes_->boxes()[0];
    EXPECT_TRUE(box.text.startsWith("Exception Type : ")) << box.text.toStdString();
    EXPECT_EQ(box.title, "");
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QStringList{"OK"});
    EXPECT_EQ(apptest::databaseListDialog(), nullptr);
    EXPECT_TRUE(guitest::waitUntil([this] { return hasFocus(queryEdit()); }));
    expectUnchanged();
}

TEST_F(ConnectTest, AnUnreadableDataSourceFileShowsTheDirectoryFailure)
{
    // A folder in place of the user data source file, which root cannot read either.
    const std::filesystem::path file = OdbcTestFiles::instance().userFile();
    // The file has to go first, because a directory cannot be created under a name that a file
    // holds.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    // Removes the folder at the end of the test, also when an ASSERT returns early, so that the
    // path is free again for a data source file.
    struct Removal {
        std::filesystem::path folder;
        ~Removal() { std::filesystem::remove(folder); }
    } removal{file};

    apptest::pressKey(Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(boxes_->waitForCount(1));
    ASSERT_TRUE(waitForWorkers());
    const apptest::BoxRecord& box = boxes_->boxes()[0];
    EXPECT_TRUE(box.text.startsWith("Exception Type : ClientError, Error ID = -1040 SQL1040N  "))
        << box.text.toStdString();
    // The report may break its lines anywhere in this sentence, so line feeds become spaces before
    // the search. A copy is changed, as replace works in place and the record is const.
    const QString text = QString(box.text).replace('\n', ' ');
    EXPECT_TRUE(text.contains("The ODBC data source file \"" + QString::fromStdString(file.string()) +
                              "\" cannot be read: Is a directory."))
        << box.text.toStdString();
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_FALSE(box.pleaseWaitShown);
    EXPECT_EQ(apptest::databaseListDialog(), nullptr);
    EXPECT_TRUE(guitest::waitUntil([this] { return hasFocus(queryEdit()); }));
    expectUnchanged();
}

TEST_F(ConnectTest, FailedConnectDisconnectsAndKeepsTheLastTitle)
{
    // A working connection comes first, so that there is a title to keep and a connection and an
    // enabled Run Query to lose.
    ASSERT_EQ(connectWithKeys("SAMPLE"), "Successfully connected to Database : SAMPLE");
    // Emptied so that the failure's two boxes stand at index 0 and 1.
    boxes_->clear();

    apptest::whenFound(apptest::databaseListDialog, [](QWidget* dialog) {
        QListWidget* list = apptest::databaseList(dialog);
        list->setCurrentRow(apptest::lineWithAlias(list, "BROKEN"));
        QTest::keyClick(list, Qt::Key_Return);
    });
    apptest::pressKey(Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(boxes_->waitForCount(2));
    ASSERT_TRUE(waitForWorkers());

    // First the report of the failed connect, then the connect message.
    const apptest::BoxRecord& report = boxes_->boxes()[0];
    EXPECT_TRUE(report.text.startsWith("Exception Type : IAccessError")) << report.text.toStdString();
    EXPECT_TRUE(report.text.contains("Cannot Connect CLI Connection BROKEN  SQLState :  "))
        << report.text.toStdString();
    EXPECT_EQ(report.title, "");
    EXPECT_EQ(report.icon, QMessageBox::Critical);
    EXPECT_FALSE(report.pleaseWaitShown); // hidden before the report is shown
    const apptest::BoxRecord& message = boxes_->boxes()[1];
    EXPECT_EQ(message.text, "Could not connect to Database : BROKEN");
    // The title still names SAMPLE while the text names BROKEN: a failed connect leaves the window
    // title alone.
    EXPECT_EQ(message.title, connectedTitle);
    EXPECT_EQ(message.icon, QMessageBox::Information);
    EXPECT_FALSE(message.pleaseWaitShown);

    // The earlier connection to SAMPLE is gone too; the failed attempt does not fall back to it.
    EXPECT_FALSE(database_->isConnected());
    EXPECT_EQ(query().titleText().str(), connectedTitle.toStdString());
    EXPECT_FALSE(query().menuBar().isItemEnabled(MI_RUNQUERY));
    EXPECT_FALSE(query().pleaseWait().isVisible());
    EXPECT_TRUE(guitest::waitUntil([this] { return hasFocus(queryEdit()); }));
}

TEST_F(ConnectTest, RunQueryBeforeAnyConnectDoesNothing)
{
    apptest::typeText("SELECT 1");
    apptest::pressKey(Qt::Key_F10);
    // Nothing happens: no thread, no box, no results file (a short look is all it takes).
    EXPECT_FALSE(guitest::waitUntil([] { return IThread::runningCount() > 0; }, 300));
    EXPECT_EQ(boxes_->count(), 0u);
    EXPECT_FALSE(results().isVisible());
    EXPECT_FALSE(std::filesystem::exists(folder() / "QRESULTS.TXT"));
}

} // namespace
