// Between byte offsets and character positions (UTF-16 units of the shown text).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CharacterIndex.hpp"
#include "ParameterRows.hpp"
#include "TextStore.hpp"

namespace {

// The first value of each row goes to the NamedRow base and names the test; the others follow in
// the order below.
struct CharacterCase : testsupport::NamedRow {
    std::string text;
    // (byte offset, character position) pairs at character boundaries
    std::vector<std::pair<qint64, qint64>> points;
    qint64 count;
};

class CharacterIndexTest : public testing::TestWithParam<CharacterCase> {};

TEST_P(CharacterIndexTest, BytesAndCharactersMapBothWays)
{
    const CharacterCase& c = GetParam();
    TextStore store;
    store.setText(QByteArray(c.text.data(), static_cast<qsizetype>(c.text.size())));
    CharacterIndex index(store);
    EXPECT_EQ(index.characterCount(), c.count);
    // Each pair is checked in both directions, so a row may list only offsets where a character
    // starts or the text ends.
    for (const auto& [byte, character] : c.points) {
        EXPECT_EQ(index.characterOf(byte), character) << "byte " << byte;
        EXPECT_EQ(index.positionOf(character), byte) << "character " << character;
    }
}

// In TwoByteCharacters each C3 A9 pair is two bytes but one unit, so byte 4 is character 2; the
// newline counts as one, which puts byte 5 at character 3.
INSTANTIATE_TEST_SUITE_P(
    Texts, CharacterIndexTest,
    testing::Values(
        CharacterCase{"Ascii", "ab\ncd", {{0, 0}, {2, 2}, {3, 3}, {5, 5}}, 5},
        CharacterCase{
            "TwoByteCharacters", "\xc3\xa9\xc3\xa9\nab", {{0, 0}, {2, 1}, {4, 2}, {5, 3}, {7, 5}}, 5},
        CharacterCase{"InvalidBytesCountOneEach",
                      "\xff\x80x\n\xc3",
                      {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}},
                      5},
        CharacterCase{"OutsideTheBasicPlaneIsTwoUnits",
                      "a\xf0\x9f\x98\x80"
                      "b\n",
                      {{0, 0}, {1, 1}, {5, 3}, {6, 4}, {7, 5}},
                      5},
        CharacterCase{"LaterLines", "x\n\xc3\xa9\n\ny", {{2, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}}, 6}),
    testsupport::rowName);

// The four-byte character starts at byte 1 and fills positions 1 and 2, so position 2, its second
// half, leads back to byte 1.
TEST(CharacterIndex, SecondUnitOfAPairMapsToItsCharacter)
{
    TextStore store;
    store.setText("a\xf0\x9f\x98\x80"
                  "b");
    CharacterIndex index(store);
    EXPECT_EQ(index.positionOf(2), 1);
    store.setText("abc");
    // The index has already answered for the old text, which had 4 units, so it is invalidated
    // before it is asked about the new one.
    index.invalidate();
    EXPECT_EQ(index.characterCount(), 3);
}

} // namespace
