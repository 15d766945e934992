// What the two windows make of the bytes of the files they read, against the SQLite
// sample: a result whose values are Latin-1, UTF-8 and an emoji at once lines up in the
// results window as in the file, and a query file with a stray byte sends its valid
// characters to the database as they are, and is saved back as it came.
#include <QString>

#include <string>
#include <vector>

#include "QueryWindowFixture.hpp"
#include "Utf8.hpp"

namespace {

class FileEncodingTest : public ConnectedQueryWindowFixture {
protected:
    static std::vector<std::string> lines(const std::string& text)
    {
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, end - start));
        lines.push_back(text.substr(start));
        return lines;
    }
    // Characters as the results window shows them: what its text decodes to.
    static qsizetype shownCharacters(const std::string& line)
    {
        return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())).toUcs4().size();
    }
};

TEST_F(FileEncodingTest, ALatin1ValueBesideUtf8OnesKeepsTheColumnsInLine)
{
    // x'636166E9' is "caf" and a Latin-1 e acute: a byte that is not UTF-8 in the file.
    runWithKeys(
        "SELECT cast(x'636166E9' as text) AS V, 'end' AS E UNION ALL SELECT 'caf' || char(233), 'end' "
        "UNION ALL SELECT char(128512), 'end'");
    const std::string file =
        apptest::withoutCarriageReturns(testsupport::readFile(folder() / "QRESULTS.TXT"));
    ASSERT_NE(file.find("caf\xE9"), std::string::npos) << "the Latin-1 value is in the file as it came";
    const std::vector<std::string> fileLines = lines(file);
    const std::vector<std::string> shownLines = lines(resultsText());
    ASSERT_EQ(shownLines.size(), fileLines.size());
    // Header, dashes, an empty line, then the three rows.
    ASSERT_GE(fileLines.size(), 6u);
    const qsizetype width = shownCharacters(shownLines[0]);
    for (std::size_t i = 0; i < fileLines.size(); ++i) {
        const std::string& shown = shownLines[i];
        EXPECT_EQ(static_cast<std::size_t>(shownCharacters(shown)),
                  utf8::count(fileLines[i].data(), fileLines[i].size()))
            << "line " << i << " is as wide on the screen as in the file";
        if (i >= 3 && i < 6) {
            EXPECT_EQ(shownCharacters(shown), width) << "row " << i - 3 << ": " << shown;
            EXPECT_EQ(QString::fromUtf8(shown).toUcs4().indexOf(U'e'),
                      QString::fromUtf8(shownLines[0]).toUcs4().indexOf(U'E'))
                << "row " << i - 3 << ": its second column under its header";
        }
    }
    EXPECT_EQ(shownLines[3].rfind("caf\xC3\xA9", 0), 0u) << "the Latin-1 byte shows as its character";
    EXPECT_EQ(shownLines[4].rfind("caf\xC3\xA9", 0), 0u);
    EXPECT_EQ(shownLines[5].rfind("\xF0\x9F\x98\x80", 0), 0u);
}

TEST_F(FileEncodingTest, AStrayByteInAQueryFileLeavesItsUtf8AsItIs)
{
    runWithKeys("CREATE TABLE NOTE (V VARCHAR(10))");
    ASSERT_EQ(resultsText(), "SQL Statement completed successfully\n0 rows were affected.\n\n");

    const std::filesystem::path file = folder() / "insert.sql";
    testsupport::writeFile(file, "INSERT INTO NOTE VALUES ('caf\xC3\xA9')\r\n-- \xFF\r\n");
    query().setFocus(); // the run left it in the results window
    ASSERT_TRUE(guitest::waitUntil([this] { return hasFocus(queryEdit()); }));
    apptest::answerFileDialog(QString::fromStdString(file.string()));
    apptest::pressKey(Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(guitest::waitUntil([this] { return !queryEdit().text().str().empty(); }));
    ASSERT_TRUE(waitForWorkers());
    EXPECT_EQ(queryEdit().text().str(), "INSERT INTO NOTE VALUES ('caf\xC3\xA9')\n-- \xC3\xBF\n");

    // F10 on the opened text as it is.
    const char* const pending = "<the run has not ended>";
    resultsEdit().setText(pending);
    query().setFocus();
    ASSERT_TRUE(guitest::waitUntil([this] { return hasFocus(queryEdit()); }));
    apptest::pressKey(Qt::Key_F10);
    ASSERT_TRUE(guitest::waitUntil([&] { return resultsText() != pending; }));
    ASSERT_TRUE(waitForWorkers());
    EXPECT_EQ(resultsText(), "SQL Statement completed successfully\n1 rows were affected.\n\n");

    // Save writes the valid text back as it came, the stray byte as its character.
    query().setFocus();
    ASSERT_TRUE(guitest::waitUntil([this] { return hasFocus(queryEdit()); }));
    apptest::pressKey(Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(guitest::waitUntil([&] {
        return testsupport::readFile(file) == "INSERT INTO NOTE VALUES ('caf\xC3\xA9')\r\n-- \xC3\xBF\r\n";
    }));

    // The table holds the bytes of "café" as the file held them.
    runWithKeys("SELECT hex(V) AS H FROM NOTE");
    EXPECT_NE(resultsText().find("\n636166C3A9 "), std::string::npos) << resultsText();
    EXPECT_EQ(boxes_->count(), 0u);
}

} // namespace
