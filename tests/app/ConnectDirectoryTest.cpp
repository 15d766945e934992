// Connect against directories that no ODBC configuration can give, served by the CLI
// test double: a line whose database name and alias differ, and a failing directory
// scan. The connect itself goes to the real SQLite sample.
#include <QListWidget>

#include "CliDouble.hpp"
#include "QueryWindowFixture.hpp"
#include "ResourceIds.hpp"

namespace {

class ConnectDirectoryTest : public QueryWindowFixture {
protected:
    void TearDown() override
    {
        QueryWindowFixture::TearDown();
        cli_double::reset();
    }
};

TEST_F(ConnectDirectoryTest, ConnectsToTheAliasNotToTheDatabaseName)
{
    cli_double::setDirectory({cli_double::makeEntry("SAMPLE", "OTHERDB", "alias differs")});
    QString line;
    apptest::whenFound(apptest::databaseListDialog, [&](QWidget* dialog) {
        QListWidget* list = apptest::databaseList(dialog);
        line = list->item(0)->text();
        QTest::keyClick(list, Qt::Key_Return);
    });
    apptest::pressKey(Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(boxes_->waitForCount(1));
    ASSERT_TRUE(waitForWorkers());
    EXPECT_TRUE(line.startsWith("OTHERDB  SAMPLE   alias differs")) << line.toStdString();
    EXPECT_EQ(boxes_->boxes()[0].text, "Successfully connected to Database : SAMPLE");
    EXPECT_EQ(query().titleText().str(), "Query Window connected to Database : SAMPLE");
    EXPECT_TRUE(database_->isConnected());
}

TEST_F(ConnectDirectoryTest, AFailingDirectoryScanShowsItsReportAndChangesNothing)
{
    cli_double::script({.call = cli_double::Call::openDirectoryScan, .returnCode = -1038});
    apptest::pressKey(Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(boxes_->waitForCount(1));
    ASSERT_TRUE(waitForWorkers());
    const apptest::BoxRecord& box = boxes_->boxes()[0];
    EXPECT_TRUE(box.text.startsWith("Exception Type : ClientError, Error ID = -1038"))
        << box.text.toStdString();
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_FALSE(box.pleaseWaitShown); // hidden before the report is shown
    EXPECT_EQ(apptest::databaseListDialog(), nullptr);
    EXPECT_FALSE(query().pleaseWait().isVisible());
    EXPECT_FALSE(query().menuBar().isItemEnabled(MI_RUNQUERY));
    EXPECT_EQ(query().titleText().str(), "Query Window");
    EXPECT_TRUE(guitest::waitUntil([this] { return hasFocus(queryEdit()); }));
}

} // namespace
