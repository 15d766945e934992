#pragma once
// The text of a read-only view: one block of memory with line feeds as line ends, and
// the index of its lines.
//
// Importing reads a file once into memory, in one allocation and one pass of reads; the
// file is never mapped, so a file that is rewritten or truncated while it is shown (the
// next query does that to the results file) can neither crash nor change the text.
// Only a regular file is read, and opening it never blocks (the class library's RegularFile.hpp).
// Import turns each CR LF into a line feed and drops one end-of-file byte 0x1A at the
// file's end; every other byte is kept (a lone CR too). The bytes are decoded by the
// tool's one UTF-8 rule (Utf8.hpp): a well-formed sequence is its character and every
// other byte the Latin-1 character of its own, and the text is held as the UTF-8 of
// those characters, so valid text is held as it is and no byte of a file is lost.
// Export writes the text with CR LF line ends and no end-of-file byte, so an exported
// file imports as the same text.
//
// Reading a file (read) may run on any thread, so that a slow file holds up only the
// thread that asked for it; the store itself is used by one thread at a time (the
// view's, the GUI thread).

#include <QByteArray>
#include <QString>

#include "LineIndex.hpp"
#include "TextFileReader.hpp"

// A file's text as read, valid UTF-8 with its lines, waiting to be inserted into a store.
struct FileText {
    QString fileName;
    TextFileContent content;
};

class TextStore {
public:
    // [any thread] Reads the file into text. Returns false when the file cannot be opened
    // (also when it is not a regular file) or read, or does not fit in memory; errorText
    // (may be null) then says why.
    static bool read(const QString& fileName, FileText& text, QString* errorText);
    // Inserts a text that read gave at position (clamped to the text). Returns false and
    // leaves the text unchanged when the two do not fit in memory together.
    bool insert(FileText&& text, qint64 position, QString* errorText);
    // read and insert in one.
    bool importFile(const QString& fileName, qint64 position, QString* errorText);
    // Replaces the text by text, taken as it is (line feeds as line ends).
    void setText(const QByteArray& text);
    void clear();

    qint64 size() const { return text_.size(); }
    const char* data() const { return text_.constData(); }
    const LineIndex& lines() const { return lines_; }
    // The whole text; shares the store's memory until either side changes.
    const QByteArray& text() const { return text_; }
    // The bytes [from, to), clamped to the text.
    QByteArray mid(qint64 from, qint64 to) const;

    // Writes the whole text to the file, created or replaced, with CR LF line ends.
    // Returns false with errorText (may be null) when creating, writing or closing fails;
    // an existing file then keeps its old content.
    bool exportFile(const QString& fileName, QString* errorText) const;

    // Whether the text is ASCII only (then bytes and characters are the same).
    bool isAscii() const { return ascii_; }

private:
    QByteArray text_;
    LineIndex lines_;
    bool ascii_ = true;
};
