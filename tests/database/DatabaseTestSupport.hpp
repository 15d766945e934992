#pragma once
// Helpers of the database layer's tests: results files read back byte for byte, expected
// texts written with "\n" and turned into CR LF, padded fields, and a fixture that gives
// each test a real SQLite database behind the data source TESTDB and a connected
// CLIDatabase. Used on the test's main thread.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CLIDatabase.hpp"
#include "FileContents.hpp"
#include "OdbcTestFiles.hpp"
#include "Utf8.hpp"
#include "Utf8ReferenceDecoder.hpp"

namespace dbtest {

// The text with every line feed written as CR LF, as the results file holds it.
inline std::string crlf(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// Valid UTF-8 text followed by blanks up to width characters (continuation bytes do not count).
inline std::string pad(const std::string& text, std::size_t width)
{
    std::size_t characters = 0;
    for (const char c : text)
        characters += !utf8::isContinuation(c);
    return text + std::string(width > characters ? width - characters : 0, ' ');
}

// The reference decoder, with a check of a result table's line widths in characters.
class ReferenceDecoder : public testsupport::Utf8ReferenceDecoder {
public:
    // Checks that the header, the dashes and the first row of a result table in a results
    // file (lines 1, 2 and 4; line 3 is empty) are each that many characters wide.
    void expectTableLinesOfWidth(const std::string& file, std::size_t width) const
    {
        std::vector<std::string> lines;
        for (std::size_t at = 0, end; (end = file.find("\r\n", at)) != std::string::npos; at = end + 2)
            lines.push_back(file.substr(at, end - at));
        ASSERT_GE(lines.size(), 4u);
        for (std::size_t i : {0u, 1u, 3u})
            EXPECT_EQ(width, characters(lines[i])) << "line " << i + 1;
    }
};

// What ends the field of a value that does not show whole: U+2026, one character.
inline const std::string cutMark = "\xE2\x80\xA6";

inline std::string dashes(std::size_t width)
{
    return std::string(width - 2, '-') + "  ";
}

// Result table lines for the given widths: header, dash line, empty line, rows, the end.
struct Table {
    std::vector<std::size_t> widths;
    std::string text;

    explicit Table(std::vector<std::pair<std::string, std::size_t>> columns)
    {
        for (auto& [name, width] : columns) {
            widths.push_back(width);
            text += pad(name, width);
        }
        text += "\n";
        for (auto width : widths)
            text += dashes(width);
        text += "\n\n";
    }
    Table& row(const std::vector<std::string>& values)
    {
        for (std::size_t i = 0; i < values.size(); ++i)
            text += pad(values[i], widths[i]);
        text += "\n";
        return *this;
    }
    std::string end(unsigned long rows) const
    {
        return text + "\n\n" + std::to_string(rows) + " rows returned\n\n";
    }
};

class SqliteDatabase : public ::testing::Test {
protected:
    // The tables of every test; a test may add its own with its own SQL.
    virtual std::string schema() const
    {
        return "CREATE TABLE T (ID INTEGER, NAME VARCHAR(10));"
               "INSERT INTO T VALUES (1, 'ALPHA');"
               "INSERT INTO T VALUES (2, 'BETA');";
    }

    void SetUp() override
    {
        OdbcTestFiles& files = OdbcTestFiles::instance();
        files.removeBoth();
        dbFile = files.makeSqlite("testdb", schema());
        files.writeUser(OdbcTestFiles::sqliteSource("TESTDB", dbFile, "test database"));
        results = files.folder() / "QRESULTS.TXT";
        std::filesystem::remove(results);
        database = std::make_unique<CLIDatabase>(nullptr, nullptr, nullptr);
        database->setDatabaseName("TESTDB");
        database->connect();
    }
    void TearDown() override
    {
        database.reset();
        OdbcTestFiles::instance().removeBoth();
    }

    // Runs sql into the results file and returns the file's bytes.
    std::string run(const std::string& sql)
    {
        database->runQueryToFile(sql.c_str(), results.c_str());
        return testsupport::readFile(results);
    }

    std::filesystem::path dbFile;
    std::filesystem::path results;
    std::unique_ptr<CLIDatabase> database;
};

} // namespace dbtest
