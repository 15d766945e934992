#pragma once
// A fixture that builds what main builds, one per test: a database object and the
// query window (with its hidden results window and the please-wait dialog), in a
// working folder of the test's own, with the sample database as the only data source.
// Every message box is answered with Enter and recorded. At the end the fixture waits
// for the worker threads, as the message loop does at shut-down, and destroys the
// windows before the database object. Test main thread (the GUI thread).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AppTestSupport.hpp"
#include "CLIDatabase.hpp"
#include "QueryWindow.hpp"

class QueryWindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The data sources of the test: the sample's; a test may add to them.
    virtual std::string dataSources();

    QueryWindow& query() { return *query_; }
    MLEFrame& results() { return *query_->partner(); }
    IMultiLineEdit& queryEdit() { return query_->mle(); }
    IMultiLineEdit& resultsEdit() { return results().mle(); }
    QWidget* focusWidget() const;
    bool hasFocus(const IMultiLineEdit& edit) const;
    std::filesystem::path folder() const { return folder_->path(); }

    // Ctrl+C, the alias's line chosen in the list dialog with the arrow keys and Enter;
    // waits for the message box that ends the Connect thread and returns its text.
    QString connectWithKeys(const QString& alias);
    // Replaces the query text by typing it, presses F10 and waits for the run's end
    // (the results window's text replaced, or a message box answered).
    void runWithKeys(const QString& text);
    // Waits until no worker thread runs any more.
    bool waitForWorkers(int timeoutMs = 30000);
    // Waits until the commands given so far have ended: the events they posted served and
    // the worker threads they started ended (a message box they opened is recorded and
    // answered meanwhile). What they have not shown by then, they do not show.
    bool waitForCommandsToEnd(int timeoutMs = 30000);
    std::string resultsText() { return resultsEdit().text().str(); }

    std::unique_ptr<apptest::WorkingFolder> folder_;
    std::string sampleSources_;
    std::unique_ptr<apptest::MessageBoxAnswerer> boxes_;
    std::unique_ptr<CLIDatabase> database_;
    std::unique_ptr<QueryWindow> query_;
};

// The same, connected to the sample through the dialog, with the connect's box answered.
class ConnectedQueryWindowFixture : public QueryWindowFixture {
protected:
    void SetUp() override;
};
