#pragma once
// Runs the benchmark's query through the results writer: SELECT of the first <rows> rows
// of table bench on the data source BENCH (run.sh makes both), into the results file.

#include <QString>

// Returns false with errorText when the query cannot be run (no database layer, no data
// source); the results file then says nothing.
bool runResultsQuery(qint64 rows, const QString& fileName, QString* errorText);
