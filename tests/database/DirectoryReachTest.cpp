// The database list against what Connect reaches, on real data source files and real
// SQLite databases. For files that the driver manager reads its own way (names that differ
// only in case, in one file and across the user and the system file; a name that is not
// UTF-8; a section named []; a byte-order mark; a line longer than its reader's buffer;
// keys in other cases, repeated or indented), the list shows each name that Connect
// reaches once, with the settings of the section that Connect reads, each line's alias
// connects to that section's database, and a name the list leaves out connects to none.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CLIDatabase.hpp"
#include "FileContents.hpp"
#include "IException.hpp"
#include "OdbcTestFiles.hpp"
#include "ParameterRows.hpp"
#include "SortedIStrings.hpp"

namespace {

// The databases a, b, c and d: each one's table WHO holds its own letter.
const char databases[] = "abcd";

struct ListLine {
    const char* name;
    const char* comment;
    char database; // that Connect with the line's alias opens
    const char* type = "SQLite3 ODBC Driver";
};

struct ReachCase : testsupport::NamedRow {
    // The user and the system data source file, "{a}" standing for database a's path and
    // so on; nullptr: no file. Every data source name, case aside, is one row's own: the
    // driver manager keeps what it has read of a name.
    const char* user;
    const char* system;
    std::vector<ListLine> lines;          // in the list's order
    std::vector<const char*> unreachable; // names that Connect does not reach
};

// A line of the list: name, alias, comment, node, drive, internal name, type.
std::string listLine(const ListLine& line)
{
    auto padded = [](std::string text, std::size_t width) { return text.append(width - text.size(), ' '); };
    return padded(line.name, 9) + padded(line.name, 9) + padded(line.comment, 31) +
           std::string(9 + 3 + 9, ' ') + padded(line.type, 21);
}

class DirectoryReach : public ::testing::TestWithParam<ReachCase> {
protected:
    void SetUp() override
    {
        files.removeBoth();
        for (const char* db = databases; *db; ++db)
            paths_[*db - 'a'] = files.makeSqlite(std::string("reach_") + *db,
                                                 std::string("CREATE TABLE WHO (NAME VARCHAR(8));"
                                                             "INSERT INTO WHO VALUES ('") +
                                                     *db + "');");
    }
    void TearDown() override { files.removeBoth(); }

    // The file's text with each "{x}" replaced by database x's path.
    std::string withPaths(std::string text) const
    {
        for (const char* db = databases; *db; ++db) {
            const std::string mark = std::string("{") + *db + "}";
            for (std::size_t at; (at = text.find(mark)) != std::string::npos;)
                text.replace(at, mark.size(), paths_[*db - 'a'].string());
        }
        return text;
    }

    // The letter of the database that a connect to the name opens, or the connect's
    // failure text.
    std::string reached(const std::string& name) const
    {
        CLIDatabase database(nullptr, nullptr, nullptr);
        database.setDatabaseName(name.c_str());
        try {
            database.connect();
        } catch (IAccessError& error) {
            return error.text();
        }
        const std::filesystem::path results = files.folder() / "QRESULTS.TXT";
        database.runQueryToFile("SELECT NAME FROM WHO", results.c_str());
        const std::string text = testsupport::readFile(results);
        // The header, the dashes, an empty line, then the row.
        std::size_t at = 0;
        for (int line = 0; line < 3 && at != std::string::npos; ++line)
            at = text.find("\r\n", at) + 2;
        return at < text.size() ? text.substr(at, text.find(' ', at) - at) : "no row in: " + text;
    }

    OdbcTestFiles& files = OdbcTestFiles::instance();
    std::filesystem::path paths_[sizeof databases - 1];
};

TEST_P(DirectoryReach, EachLineConnectsToItsSectionsDatabase)
{
    const ReachCase& row = GetParam();
    if (row.user) files.writeUser(withPaths(row.user));
    if (row.system) files.writeSystem(withPaths(row.system));
    CLIDatabase database(nullptr, nullptr, nullptr);
    SortedIStrings lines;
    ASSERT_EQ(0, database.getDatabaseList(lines));

    std::vector<std::string> shown;
    for (IPosition i = 1; i <= lines.numberOfElements(); ++i)
        shown.push_back(lines.elementAtPosition(i).str());
    std::vector<std::string> expected;
    for (const ListLine& line : row.lines)
        expected.push_back(listLine(line));
    EXPECT_EQ(expected, shown);

    for (IPosition i = 1; i <= lines.numberOfElements() && i <= row.lines.size(); ++i) {
        const std::string alias = lines.elementAtPosition(i).word(2).str(); // as Connect takes it
        EXPECT_EQ(std::string(1, row.lines[i - 1].database), reached(alias)) << alias;
    }
    for (const char* name : row.unreachable)
        EXPECT_NE(std::string::npos, reached(name).find("IM002")) << name;
}

// 989 bytes after "Comment = ": the reader's buffer holds 999 bytes of a line, so what
// follows them is a line of its own.
const std::string longLine = "[LONG]\nDriver = SQLite3\nDatabase = {a}\nComment = " + std::string(989, 'z') +
                             "[SPLIT]\nDriver = SQLite3\nDatabase = {b}\nDescription = after a long line\n";

INSTANTIATE_TEST_SUITE_P(
    Files, DirectoryReach,
    ::testing::Values(
        // The driver manager matches names without regard to case and takes the first section.
        ReachCase{"CaseTwinsInOneFile",
                  "[twin]\nDriver = SQLite3\nDatabase = {a}\nDescription = first twin\n\n"
                  "[TWIN]\nDriver = SQLite3\nDatabase = {b}\nDescription = second twin\n",
                  nullptr,
                  {{"twin", "first twin", 'a'}},
                  {}},
        // The user file comes first.
        ReachCase{"CaseTwinsAcrossFiles",
                  "[Prod]\nDriver = SQLite3\nDatabase = {a}\nDescription = user production\n",
                  "[PROD]\nDriver = SQLite3\nDatabase = {b}\nDescription = system production\n",
                  {{"Prod", "user production", 'a'}},
                  {}},
        // The driver manager looks for a driver in the system file when the user's section
        // names none; the driver then reads the user's section.
        ReachCase{"AUserSectionWithoutADriverTakesTheSystemsDriver",
                  "[Half]\nDatabase = {a}\nDescription = user half\n",
                  "[HALF]\nDriver = SQLite3\nDatabase = {b}\nDescription = system half\n",
                  {{"Half", "user half", 'a'}},
                  {}},
        // The window would show the name with a replacement character, and connect with that.
        ReachCase{
            "ANameThatIsNotUtf8IsLeftOut",
            "[lat\xe9n]\nDriver = SQLite3\nDatabase = {a}\n\n[ASCII]\nDriver = SQLite3\nDatabase = {b}\n",
            nullptr,
            {{"ASCII", "", 'b'}},
            {"lat\xef\xbf\xbdn"}},
        // The section [] names nothing, and hides nothing after it.
        ReachCase{"AnEmptySectionNameHidesNothing",
                  "[BEFORE]\nDriver = SQLite3\nDatabase = {a}\n\n[]\nDriver = SQLite3\nDatabase = {c}\n\n"
                  "[AFTER]\nDriver = SQLite3\nDatabase = {b}\n",
                  "[SYSAFTER]\nDriver = SQLite3\nDatabase = {d}\n",
                  {{"AFTER", "", 'b'}, {"BEFORE", "", 'a'}, {"SYSAFTER", "", 'd'}},
                  {}},
        // The driver manager rejects a file whose first line is not a section or a comment.
        ReachCase{"AFileWithAByteOrderMarkGivesNothing",
                  "\xef\xbb\xbf[BOMUSER]\nDriver = SQLite3\nDatabase = {a}\n",
                  "[BOMSYS]\nDriver = SQLite3\nDatabase = {b}\n",
                  {{"BOMSYS", "", 'b'}},
                  {"BOMUSER"}},
        ReachCase{"ALongLineGoesOnAsALineOfItsOwn",
                  longLine.c_str(),
                  nullptr,
                  {{"LONG", "", 'a'}, {"SPLIT", "after a long line", 'b'}},
                  {}},
        // Keys in any case, blanks and CR LF line ends around them, comments; the first
        // setting of a key counts, and a value keeps its '='.
        ReachCase{
            "SettingsAreReadAsTheDriverManagerReadsThem",
            "# the rules\n\n[RULES]\r\n  driver = SQLite3\r\nDATABASE = {a}\r\nDatabase = {b}\r\n"
            "; Description = a comment\r\n\tdescription\t=  first = kept \t\r\nDescription = second\r\n",
            nullptr,
            {{"RULES", "first = kept", 'a'}},
            {}}),
    testsupport::rowName);

} // namespace
