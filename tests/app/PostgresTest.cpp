// The tool against the PostgreSQL server of the test fixture (data source PGTEST):
// connect through the list dialog, a query, inserts, a statement with an error, an
// empty text and a text with a trailing ";".
#include <unistd.h>

#include <QListWidget>

#include "QueryWindowFixture.hpp"
#include "ResourceIds.hpp"

namespace {

const char* const noQueryText =
    "Cannot run Query because no Query Text was entered!  Please load or type a query into the Query Window";

class PostgresTest : public QueryWindowFixture {
protected:
    // The newline between the two texts keeps the first section header of the second on a line of
    // its own.
    std::string dataSources() override { return sampleSources_ + "\n" + apptest::postgresSources(); }

    void SetUp() override
    {
        // GTEST_FAIL returns from SetUp, so without a PostgreSQL source neither the base set-up
        // nor the connect is tried.
        if (apptest::postgresSources().empty())
            GTEST_FAIL() << "the PostgreSQL fixture gave no data source file";
        QueryWindowFixture::SetUp();
        // A fatal failure inside the base SetUp returns only from that function, so it has to be
        // asked for here.
        if (HasFatalFailure()) return;
        // A double click on the PGTEST line connects.
        apptest::whenFound(apptest::databaseListDialog, [](QWidget* dialog) {
            QListWidget* list = apptest::databaseList(dialog);
            QListWidgetItem* item = list->item(apptest::lineWithAlias(list, "PGTEST"));
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                               list->visualItemRect(item).center());
        });
        // Ctrl+C starts the connect; the handler that picks the line in the list dialog is already
        // registered by then.
        apptest::pressKey(Qt::Key_C, Qt::ControlModifier);
        ASSERT_TRUE(boxes_->waitForCount(1));
        ASSERT_TRUE(waitForWorkers());
        ASSERT_EQ(boxes_->boxes()[0].text, "Successfully connected to Database : PGTEST");
        ASSERT_EQ(query().titleText().str(), "Query Window connected to Database : PGTEST");
        // The tests count boxes from zero, so the box of the successful connect must not stay in
        // the list.
        boxes_->clear();
        // The process id keeps test processes that share the server from using the same table.
        table_ = "app_test_" + std::to_string(::getpid());
    }

    void TearDown() override
    {
        // The drop runs through the tool itself, so it needs a live connection and has to come
        // before the base TearDown. A SetUp that stopped early leaves nothing to drop, and IF
        // EXISTS covers tests that created no table.
        if (database_ && database_->isConnected())
            runWithKeys(QString::fromStdString("DROP TABLE IF EXISTS " + table_));
        QueryWindowFixture::TearDown();
    }

    QString sql(const std::string& text) const
    {
        // Each pass searches from the start again; the loop ends because the table name holds no
        // "$T". With process id 4711, "DROP TABLE $T" becomes "DROP TABLE app_test_4711".
        std::string out = text;
        for (std::size_t at; (at = out.find("$T")) != std::string::npos;)
            out.replace(at, 2, table_);
        return QString::fromStdString(out);
    }

    std::string table_;
};

TEST_F(PostgresTest, InsertsAndAQueryShowTheirResults)
{
    runWithKeys(sql("CREATE TABLE $T (ID INTEGER, NAME VARCHAR(10))"));
    EXPECT_EQ(resultsText().rfind("SQL Statement completed successfully\n", 0), 0u) << resultsText();
    runWithKeys(sql("INSERT INTO $T VALUES (1, 'ALPHA'), (2, 'BETA'), (3, NULL)"));
    // Comparing the whole text, not just its start, also shows that nothing of the CREATE report
    // is left in the window.
    EXPECT_EQ(resultsText(), "SQL Statement completed successfully\n3 rows were affected.\n\n");
    runWithKeys(sql("SELECT ID, NAME FROM $T ORDER BY ID;\n"));
    const std::string text = resultsText();
    EXPECT_EQ(text, apptest::withoutCarriageReturns(testsupport::readFile(folder() / "QRESULTS.TXT")));
    EXPECT_NE(text.find("ALPHA"), std::string::npos);
    // The row with the NULL name counts too.
    EXPECT_NE(text.find("\n\n3 rows returned\n\n"), std::string::npos) << text;
    EXPECT_TRUE(results().isVisible());
    EXPECT_TRUE(guitest::waitUntil([this] { return hasFocus(resultsEdit()); }));
    EXPECT_EQ(boxes_->count(), 0u);
}

TEST_F(PostgresTest, StatementErrorIsShownInTheResultsWindow)
{
    runWithKeys("SELECT * FROM no_such_table_here");
    EXPECT_EQ(resultsText().rfind("Exception Type : ", 0), 0u) << resultsText();
    // 42P01 is PostgreSQL's SQLSTATE for an undefined table.
    EXPECT_NE(resultsText().find("Can't Execute Statement Handle  SQLState :  42P01"), std::string::npos)
        << resultsText();
    EXPECT_TRUE(query().menuBar().isItemEnabled(MI_SWITCHWINDOW));
    EXPECT_EQ(boxes_->count(), 0u);
}

TEST_F(PostgresTest, EmptyTextWarnsAndRunsNothing)
{
    // Blanks, a line feed and a lone ";" together count as no query text.
    runWithKeys(" ; \n");
    ASSERT_EQ(boxes_->count(), 1u);
    EXPECT_EQ(boxes_->boxes()[0].title, "Warning!");
    EXPECT_EQ(boxes_->boxes()[0].text, noQueryText);
    EXPECT_FALSE(results().isVisible());
    EXPECT_FALSE(std::filesystem::exists(folder() / "QRESULTS.TXT"));
}

} // namespace
