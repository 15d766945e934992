/*
 * Builds the file text in a memory buffer and writes it out in pieces of about 1 MiB. Each value
 * comes from the row number alone, so the same row count gives the same bytes.
 */
#include "ResultsFileGenerator.hpp"

#include <QFile>

namespace {

QByteArray field(const QByteArray& value, int width)
{
    // The last argument cuts a value longer than width, which keeps the columns aligned.
    return value.leftJustified(width, ' ', true);
}

} // namespace

bool writeGeneratedResults(const QString& fileName, qint64 rows)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const int widths[] = {15, 44, 34, 24, 36};
    const char* names[] = {"ID", "NAME", "CITY", "AMOUNT", "CREATED"};
    QByteArray out;
    for (int c = 0; c < 5; ++c)
        out += field(names[c], widths[c]);
    out += "\r\n";
    // Two blanks end each column's dashes: width 15 gives 13 dashes and 2 blanks.
    for (const int width : widths)
        out += QByteArray(width - 2, '-') + "  ";
    out += "\r\n\r\n";
    for (qint64 r = 1; r <= rows; ++r) {
        out += field(QByteArray::number(r), widths[0]);
        // The remainder scatters the numbers: row 1 gives 7919, row 127 gives 1005713 - 1000003 =
        // 5710.
        out += field("customer name " + QByteArray::number(r * 7919 % 1000003), widths[1]);
        out += field("city " + QByteArray::number(r % 977), widths[2]);
        out += field(QByteArray::number(double(r % 100000) / 100.0, 'f', 2), widths[3]);
        out += field("2026-12-26 10:" + QByteArray::number(10 + r % 50) + ":00", widths[4]);
        out += "\r\n";
        if (out.size() > (1 << 20)) {
            if (file.write(out) != out.size()) return false;
            out.clear();
        }
    }
    out += "\r\n\r\n" + QByteArray::number(rows) + " rows returned\r\n\r\n";
    return file.write(out) == out.size() && file.flush();
}
