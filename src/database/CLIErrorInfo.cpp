/*
 * Reads the CLI's diagnostic record into fixed buffers at construction and turns it into the
 * exception of a failed call. text() and throwCLIFailure use only that stored copy, so a caller
 * may drop the statement handle between building the object and throwing.
 */
#include "CLIErrorInfo.hpp"

#include <cstring>

#include "IException.hpp"

CLIErrorInfo::CLIErrorInfo(cli::SQLHENV environment, cli::SQLHDBC connection, cli::SQLHSTMT statement)
{
    // The result of SQLError is ignored; if it stores nothing, the cleared record gives empty
    // texts and native error 0.
    std::memset(&record_, 0, sizeof record_);
    record_.environment = environment;
    record_.connection = connection;
    record_.statement = statement;
    cli::SQLError(environment, connection, statement, reinterpret_cast<cli::SQLCHAR*>(record_.sqlState),
                  &record_.nativeError, reinterpret_cast<cli::SQLCHAR*>(record_.message),
                  static_cast<cli::SQLSMALLINT>(sizeof record_.message), &record_.messageLength);
    // Whatever the call stored, both texts stay terminated within their fields.
    record_.sqlState[sizeof record_.sqlState - 1] = '\0';
    record_.message[sizeof record_.message - 1] = '\0';
}

CLIErrorInfo::~CLIErrorInfo() = default;

IString CLIErrorInfo::text() const
{
    IString result("SQLState :  ");
    result += record_.sqlState;
    result += "  ";
    result += record_.message;
    return result;
}

void throwCLIFailure(const IString& fixedText, const CLIErrorInfo& info, const ReportSite& site)
{
    const IString text = fixedText + info.text();
    // The error id is unsigned, so a negative code wraps: -1031 is passed as 4294966265.
    IAccessError error(text, static_cast<std::uint32_t>(info.nativeError()), IException::unrecoverable);
    throwAt(error, site.location());
}
