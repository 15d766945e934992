/*
 * Builds the report by appending to the string inside the caller's IString. exceptionText
 * overwrites that string, then passes the same object to locationText for each location, so the
 * blocks follow the heading; the inserters format into a temporary first.
 */
#include "ExceptionText.hpp"

#include <cstdint>
#include <string>

IString& exceptionText(IString& out, const IException& exception)
{
    const unsigned long errorId = exception.errorId();
    const unsigned long textCount = exception.textCount();

    // The 32-bit id prints as a signed number: an SQL code of -1031 stays -1031.
    const long signedId = static_cast<std::int32_t>(static_cast<std::uint32_t>(errorId));
    std::string& text = out.str();
    text = "Exception Type : ";
    text += exception.name();
    text += ", Error ID = ";
    text += std::to_string(signedId);
    for (unsigned long i = 0; i < textCount; ++i) {
        text += " ";
        // A null text still leaves its separating blank.
        if (const char* t = exception.text(i)) text += t;
    }

    const unsigned long locationCount = exception.locationCount();
    // Without locations the report ends here, with no heading and no line feed.
    if (locationCount == 0) return out;
    text += " Exception was thrown from these locations :\n";
    for (unsigned long i = 0; i < locationCount; ++i)
        if (const IExceptionLocation* location = exception.locationAtIndex(i)) locationText(out, *location);
    return out;
}

IString& locationText(IString& out, const IExceptionLocation& location)
{
    std::string& text = out.str();
    text += "\nMethod :\n";
    // A missing function name prints as "Unknown", a missing file name as an empty line.
    text += location.functionName() ? location.functionName() : "Unknown";
    text += "\nIn File :\n";
    if (location.fileName()) text += location.fileName();
    text += "\nline # ";
    // Unlike the error id, this prints unsigned: -1 would appear as 4294967295.
    text += std::to_string(static_cast<unsigned long>(static_cast<std::uint32_t>(location.lineNumber())));
    text += "\n";
    return out;
}

std::ostream& operator<<(std::ostream& out, const IException& exception)
{
    IString text;
    exceptionText(text, exception);
    return out << text.c_str();
}

std::ostream& operator<<(std::ostream& out, const IExceptionLocation& location)
{
    IString text;
    locationText(text, location);
    return out << text.c_str();
}
