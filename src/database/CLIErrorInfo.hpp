#pragma once
// The first diagnostic record of a failed CLI call, read once at construction, and the
// text that every exception for a failed CLI call carries: "SQLState :  ", the SQLSTATE,
// two blanks, the message. Build it on the thread that made the failed call, right after
// the call and before any other CLI call on its handles. Holds copies of the handle
// values only; it neither allocates nor frees them.

#include <cstdint>

#include "CallLevelInterface.hpp"
#include "IString.hpp"
#include "NamedObject.hpp"
#include "ReportSite.hpp"

class CLIErrorInfo : public NamedObject {
public:
    // Each handle may be null.
    CLIErrorInfo(cli::SQLHENV environment, cli::SQLHDBC connection, cli::SQLHSTMT statement);
    // Copies the record; makes no CLI call.
    CLIErrorInfo(const CLIErrorInfo& other) = default;
    CLIErrorInfo& operator=(const CLIErrorInfo& other) = default;
    ~CLIErrorInfo() override;

    const char* className() const override { return "CLIErrorInfo"; }
    virtual std::int32_t nativeError() const { return record_.nativeError; }
    virtual IString text() const;

    const char* sqlState() const { return record_.sqlState; }
    const char* message() const { return record_.message; }

private:
    struct Record {
        cli::SQLHENV environment;
        cli::SQLHDBC connection;
        cli::SQLHSTMT statement;
        std::int32_t nativeError;
        char sqlState[6];
        char message[1025];
        std::int16_t messageLength;
    } record_;
};

// Throws the IAccessError of a failed CLI call: fixedText followed by the text of info,
// the native error as error id, severity unrecoverable, located at the report site.
[[noreturn]] void throwCLIFailure(const IString& fixedText, const CLIErrorInfo& info, const ReportSite& site);
