#pragma once
// Between byte offsets in a store's text and character positions, which count the UTF-16
// units of the text as the view shows it (a line feed is one, a byte that is not part of
// a valid UTF-8 character is one). A text of ASCII only needs no index: the two are the
// same. Otherwise the index holds the character position at which each line starts; it is
// built on the first conversion after the text changed, in one pass over the text.
// Used by one thread at a time (the view's, the GUI thread).

#include <QtGlobal>

#include <vector>

class TextStore;

class CharacterIndex {
public:
    explicit CharacterIndex(const TextStore& store) : store_(store) {}

    // Forget everything: the text has changed.
    void invalidate();

    qint64 characterOf(qint64 position);
    qint64 positionOf(qint64 character);
    qint64 characterCount();

private:
    void build();

    const TextStore& store_;
    bool built_ = false;
    bool ascii_ = true;
    std::vector<qint64> lineStarts_; // character position of each line's start (non-ASCII text)
    qint64 count_ = 0;
};
