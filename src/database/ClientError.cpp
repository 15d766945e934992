/*
 * Turns a status record into exception text and error id: getClientMessage builds both message
 * texts in a local buffer, and setFromStatusRecord passes them on.
 */
#include "ClientError.hpp"

#include <cstdint>
#include <cstring>

ClientError::ClientError(const admin::StatusRecord& status) : SQLException(nullptr, 0)
{
    setFromStatusRecord(status);
}

ClientError::ClientError(const char* text, unsigned long errorId) : SQLException(text, errorId) {}

ClientError::ClientError(const ClientError& other) = default;

ClientError::~ClientError() = default;

unsigned long ClientError::setFromStatusRecord(const admin::StatusRecord& status)
{
    char message[clientMessageBufferSize];
    // This call also fills message, so it must precede appendText.
    setErrorId(static_cast<std::uint32_t>(getClientMessage(message, status)));
    appendText(message);
    return errorId();
}

std::int32_t getClientMessage(char* buffer, const admin::StatusRecord& status)
{
    // A code without text, and a client that refuses to give one, both leave a line feed.
    if (admin::getSqlcodeMessage(buffer, 1024, 72, "sqlmsg.mo", &status) <= 0) std::strcpy(buffer, "\n");
    char stateText[1025];
    // Appends behind the first text; 1024 + 1024 bytes and the zero make up the 2049 of
    // clientMessageBufferSize.
    if (admin::getSqlstateMessage(stateText, 1024, 72, status.sqlstate) > 0) std::strcat(buffer, stateText);
    return status.sqlcode;
}
