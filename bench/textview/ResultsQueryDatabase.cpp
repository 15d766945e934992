// The benchmark's query through the results writer, on the data source BENCH.
#include "ResultsQuery.hpp"

#include <string>

#include "CLIDatabase.hpp"
#include "IException.hpp"

bool runResultsQuery(qint64 rows, const QString& fileName, QString* errorText)
{
    try {
        CLIDatabase database(nullptr, nullptr, nullptr);
        database.setDatabaseName("BENCH");
        database.connect();
        // The limit is on id, so the result has exactly rows lines only if the ids run from 1
        // without gaps.
        const std::string sql =
            "SELECT id, name, city, amount, created FROM bench WHERE id <= " + std::to_string(rows);
        database.runQueryToFile(sql.c_str(), fileName.toLocal8Bit().constData());
        return true;
    } catch (const IException& exception) {
        *errorText = QString::fromUtf8(exception.text());
        // An IException from connecting or from the query ends here; errorText is written without
        // a check, so it must not be null.
        return false;
    }
}
