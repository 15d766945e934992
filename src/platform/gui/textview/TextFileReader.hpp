#pragma once
// Reads a whole file into memory as a view holds it: each CR LF joined to a line feed,
// one end-of-file byte 0x1A at the file's end dropped, every other byte kept. Beside the
// text it finds the start of every line and whether the text is UTF-8 (and ASCII only):
// a file's bytes are read once from the file and gone over twice in memory, once to find
// the line feeds (the UTF-8 check right behind, on bytes still in the cache) and once to
// move the lines into place. A large file is split into parts at line ends, each part read and worked
// on by a thread of its own; the parts' results are the same as one part's would be.
// Any thread; a call uses only its own data.

#include <QByteArray>
#include <QString>

#include "LineIndex.hpp"

class QFile;

struct TextFileContent {
    QByteArray text;
    LineIndex lines;
    bool utf8 = true;  // the whole text is valid UTF-8
    bool ascii = true; // the whole text is ASCII (then also utf8)
};

// Reads the open file from its start. parts: how many parts to split it into, 0 to
// choose by its size and the machine's cores. Returns false with errorText when the
// file cannot be read; a file that shrinks while it is read gives the bytes read.
// Throws std::bad_alloc when the text does not fit in memory.
bool readTextFile(QFile& file, TextFileContent& content, QString* errorText, int parts = 0);
