#pragma once
// The ODBC configuration of one test process: a temporary folder with a user data
// source file (ODBCINI) and a system folder (ODBCSYSINI) holding the drivers' odbcinst.ini
// and, when a test writes one, a system odbc.ini. The driver manager reads both variables
// once per process, so they are set before the first ODBC call and never changed; a test
// changes the files' contents instead. The driver manager also keeps a data source's
// settings once it has read them (for some seconds, whatever the file says then), so a
// data source name stands for one set of settings in a process: writing a name again with
// other settings throws, and a whole test binary run in one process reads what each test
// wrote. Also makes SQLite databases with the sqlite3 shell. Used by the test's main thread.

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "FileContents.hpp"
#include "ShellCommand.hpp"
#include "TemporaryFolder.hpp"

class OdbcTestFiles {
public:
    static OdbcTestFiles& instance()
    {
        static OdbcTestFiles files;
        return files;
    }

    const std::filesystem::path& folder() const { return folder_.path(); }
    std::filesystem::path userFile() const { return folder() / "user.ini"; }
    std::filesystem::path systemFile() const { return folder() / "sys" / "odbc.ini"; }
    std::filesystem::path driversFile() const { return folder() / "sys" / "odbcinst.ini"; }

    void writeUser(const std::string& content) { writeDataSources(userFile(), content); }
    void writeSystem(const std::string& content) { writeDataSources(systemFile(), content); }
    void removeUser() { std::filesystem::remove(userFile()); }
    void removeSystem() { std::filesystem::remove(systemFile()); }
    void removeBoth()
    {
        removeUser();
        removeSystem();
    }
    void removeDrivers() { std::filesystem::remove(driversFile()); }
    void restoreDrivers() { testsupport::writeFile(driversFile(), drivers()); }

    // A new SQLite database file in the folder, built by the sqlite3 shell from sql.
    std::filesystem::path makeSqlite(const std::string& name, const std::string& sql)
    {
        std::filesystem::path db = folder() / (name + ".db");
        const std::filesystem::path script = folder() / (name + ".sql");
        std::filesystem::remove(db);
        testsupport::writeFile(script, sql);
        const std::string command = "sqlite3 '" + db.string() + "' < '" + script.string() + "'";
        if (testsupport::runCommand(command).exitCode != 0)
            throw std::runtime_error("sqlite3 failed on " + script.string());
        return db;
    }

    // A data source section for a SQLite database, read row by row as it is fetched
    // (StepAPI), as the sample's data source reads it.
    static std::string sqliteSource(const std::string& name, const std::filesystem::path& db,
                                    const std::string& description = "")
    {
        std::string section =
            "[" + name + "]\nDriver = SQLite3\nDatabase = " + db.string() + "\nStepAPI = 1\n";
        if (!description.empty()) section += "Description = " + description + "\n";
        return section;
    }

    OdbcTestFiles(const OdbcTestFiles&) = delete;
    OdbcTestFiles& operator=(const OdbcTestFiles&) = delete;

private:
    OdbcTestFiles() : folder_("talmoran-odbc")
    {
        std::filesystem::create_directories(folder() / "sys");
        restoreDrivers();
        // On the test's main thread, before the driver manager (on any thread) first reads them.
        // NOLINTBEGIN(concurrency-mt-unsafe)
        ::setenv("ODBCINI", userFile().c_str(), 1);
        ::setenv("ODBCSYSINI", (folder() / "sys").c_str(), 1);
        // NOLINTEND(concurrency-mt-unsafe)
    }

    // The drivers the tests use, under the names the system's odbcinst.ini gives them.
    static std::string drivers()
    {
        const std::string library = "/usr/lib/x86_64-linux-gnu/odbc/";
        auto pick = [&](const char* file) {
            for (const char* dir :
                 {"/usr/lib/x86_64-linux-gnu/odbc/", "/usr/lib/aarch64-linux-gnu/odbc/", "/usr/lib/odbc/"})
                if (std::filesystem::exists(std::string(dir) + file)) return std::string(dir) + file;
            return library + file;
        };
        return "[SQLite3]\nDescription = SQLite3 ODBC Driver\nDriver = " + pick("libsqlite3odbc.so") +
               "\n\n[PostgreSQL ANSI]\nDescription = PostgreSQL ODBC driver (ANSI version)\nDriver = " +
               pick("psqlodbca.so") + "\n";
    }

    // Writes a data source file after checking that no section in it has another name's
    // settings than the same name had before in this process (blank lines aside).
    void writeDataSources(const std::filesystem::path& file, const std::string& content)
    {
        std::istringstream lines(content);
        std::map<std::string, std::string> sections;
        std::string line, name;
        while (std::getline(lines, line)) {
            if (line.empty()) continue;
            if (line.front() == '[' && line.find(']') != std::string::npos)
                sections[name = line.substr(1, line.find(']') - 1)];
            else
                sections[name] += line + "\n";
        }
        for (const auto& [section, settings] : sections) {
            if (section.empty()) continue; // lines before the first section, or [], name no data source
            const auto [known, added] = settings_.emplace(section, settings);
            if (!added && known->second != settings)
                throw std::logic_error("data source [" + section + "] written with other settings than " +
                                       "before in this process, which the driver manager may still "
                                       "hold: give it a name of its own");
        }
        testsupport::writeFile(file, content);
    }

    testsupport::TemporaryFolder folder_;
    std::map<std::string, std::string> settings_; // of every data source written, by name
};
