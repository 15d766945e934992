#pragma once
// The exception of a failing call of the administrative API (the directory scan): its
// text is the client's message for the status record's SQL code followed by the text for
// its SQLSTATE, and its error id is the SQL code (printed signed by the report).

#include <cstdint>

#include "DirectoryApi.hpp"
#include "SQLException.hpp"

class ClientError : public SQLException {
public:
    explicit ClientError(const admin::StatusRecord& status);
    ClientError(const char* text, unsigned long errorId);
    ClientError(const ClientError& other);
    ~ClientError() override;

    const char* className() const override { return "ClientError"; }

    // Sets the error id and the text from the record; returns the error id.
    unsigned long setFromStatusRecord(const admin::StatusRecord& status);
};

// Size of the buffer that getClientMessage fills: two texts of up to 1024 bytes and a zero.
constexpr int clientMessageBufferSize = 2049;

// Writes the message text for the record's SQL code (or a single line feed when the client
// has none) and the SQLSTATE text (when it has one) into buffer, which holds at least
// clientMessageBufferSize bytes. Returns the SQL code.
std::int32_t getClientMessage(char* buffer, const admin::StatusRecord& status);
