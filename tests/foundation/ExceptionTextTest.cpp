/*
 * Pins down, to the byte, the report that exceptionText builds from an exception and the part that
 * locationText builds for one location. Most tests construct an exception, add texts or locations
 * and compare the string from report(). The expected order is type name, error id, texts from
 * newest to oldest, then the locations. The stream inserters must give the same strings as the two
 * functions.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ExceptionText.hpp"
#include "ParameterRows.hpp"

namespace {
// The exception is taken by reference to the base class, yet the expected reports name the derived
// type, so the type name comes from the object itself.
std::string report(const IException& e)
{
    IString out;
    exceptionText(out, e);
    return out.str();
}
} // namespace

TEST(ExceptionText, WithoutTextAndLocationEndsAtTheErrorId)
{
    EXPECT_EQ(report(IAccessError(nullptr, 3)), "Exception Type : IAccessError, Error ID = 3");
}

TEST(ExceptionText, AnEmptyTextLeavesOneBlankAfterTheErrorId)
{
    // An empty text still counts as a text and brings its separating blank, whereas the null text
    // in the test above adds nothing.
    EXPECT_EQ(report(IException("", 2)), "Exception Type : IException, Error ID = 2 ");
}

struct ErrorIdRow : testsupport::NamedRow {
    unsigned long id;
    const char* printed;
};
class ExceptionTextErrorId : public testing::TestWithParam<ErrorIdRow> {};

// The low 32 bits are read as two's complement: 4294966265 is 4294967296 - 1031 and prints as
// -1031. The sign changes between 2147483647 and 2147483648.
TEST_P(ExceptionTextErrorId, PrintsTheIdAsASigned32BitNumber)
{
    EXPECT_EQ(report(IException(nullptr, GetParam().id)),
              std::string("Exception Type : IException, Error ID = ") + GetParam().printed);
}

INSTANTIATE_TEST_SUITE_P(Ids, ExceptionTextErrorId,
                         testing::Values(ErrorIdRow{"Zero", 0, "0"},
                                         ErrorIdRow{"SqlCode", 4294966265ul, "-1031"},
                                         ErrorIdRow{"LargestPositive", 2147483647ul, "2147483647"},
                                         ErrorIdRow{"SmallestNegative", 2147483648ul, "-2147483648"},
                                         ErrorIdRow{"MinusOne", 4294967295ul, "-1"}),
                         testsupport::rowName);

TEST(ExceptionText, TextsPrintNewestFirstOnTheErrorIdLine)
{
    IException e("older");
    e.setText("newer");
    EXPECT_EQ(report(e), "Exception Type : IException, Error ID = 0 newer older");
}

TEST(ExceptionText, OneTextAndOneLocationGiveTheFullReportToTheByte)
{
    IAccessError e("QRESULTS.TXT", 2);
    e.addLocation(IExceptionLocation("COMMON\\CMNSRC\\FSTRMCHK",
                                     "FStreamCheck::FStreamCheck(const char*,int,int)", 99));
    EXPECT_EQ(report(e), "Exception Type : IAccessError, Error ID = 2 QRESULTS.TXT"
                         " Exception was thrown from these locations :\n"
                         "\nMethod :\nFStreamCheck::FStreamCheck(const char*,int,int)"
                         "\nIn File :\nCOMMON\\CMNSRC\\FSTRMCHK"
                         "\nline # 99\n");
}

TEST(ExceptionText, AbsentFunctionAndFileAndLineZero)
{
    IException e("t");
    // The two null names are treated differently: a missing function prints as "Unknown", a
    // missing file as an empty line.
    e.addLocation(IExceptionLocation(nullptr, nullptr, 0));
    EXPECT_EQ(report(e),
              "Exception Type : IException, Error ID = 0 t Exception was thrown from these locations :\n"
              "\nMethod :\nUnknown\nIn File :\n\nline # 0\n");
}

TEST(ExceptionText, LineNumbersAreNeverSigned)
{
    IString out;
    // The same value prints as -1 when it is an error id.
    locationText(out, IExceptionLocation("f", "m", 4294967295ul));
    EXPECT_EQ(out.str(), "\nMethod :\nm\nIn File :\nf\nline # 4294967295\n");
}

TEST(ExceptionText, SixLocationsShowTheFirstFourAndTheLast)
{
    IException e(nullptr, 1);
    // GCC 12 at -O3 inlines this concatenation and then warns, inside libstdc++'s
    // char_traits.h, of a memcpy overlap that cannot occur (a false positive of that
    // compiler's -Wrestrict); silenced for this statement alone.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
    // Each name is a temporary string that is gone after its statement, while the report is built
    // later, so the location has to hold a copy of it.
    for (unsigned long line = 1; line <= 6; ++line)
        e.addLocation(IExceptionLocation("f", ("m" + std::to_string(line)).c_str(), line));
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    std::string expected =
        "Exception Type : IException, Error ID = 1 Exception was thrown from these locations :\n";
    // The fifth location is left out, and no mark in the report shows the gap.
    for (const int line : {1, 2, 3, 4, 6})
        expected +=
            "\nMethod :\nm" + std::to_string(line) + "\nIn File :\nf\nline # " + std::to_string(line) + "\n";
    EXPECT_EQ(report(e), expected);
}

TEST(ExceptionText, ExceptionTextReplacesAndLocationTextAppends)
{
    // The old content must vanish here, while "kept" below must stay in front of the location.
    IString out("old content");
    exceptionText(out, IException(nullptr, 5));
    EXPECT_EQ(out.str(), "Exception Type : IException, Error ID = 5");

    IString kept("kept");
    locationText(kept, IExceptionLocation("f", "m", 1));
    EXPECT_EQ(kept.str(), "kept\nMethod :\nm\nIn File :\nf\nline # 1\n");
}

TEST(ExceptionText, InsertersWriteTheSameTextsAndNothingElse)
{
    IException e("text", 4);
    std::ostringstream withoutLocation;
    withoutLocation << e;
    EXPECT_EQ(withoutLocation.str(), "Exception Type : IException, Error ID = 4 text");

    e.addLocation(IExceptionLocation("file", "main()", 7));
    std::ostringstream full;
    full << e;
    // Comparing with report() ties the inserter to exceptionText, whose exact bytes the tests
    // above fix.
    EXPECT_EQ(full.str(), report(e));

    std::ostringstream location;
    location << *e.locationAtIndex(0);
    EXPECT_EQ(location.str(), "\nMethod :\nmain()\nIn File :\nfile\nline # 7\n");
}
