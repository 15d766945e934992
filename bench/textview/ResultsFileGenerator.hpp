#pragma once
// Writes a results file in the results writer's form-1 layout (header, dash line, empty
// line, one line per row padded to the column widths, two empty lines, the count line,
// an empty line; CR LF line ends) without a database, for runs where none is wanted.

#include <QString>

// Five columns of widths 15, 44, 34, 24, 36: 155 bytes a row with its CR LF.
bool writeGeneratedResults(const QString& fileName, qint64 rows);
