#include "FStreamCheck.hpp"

#include <fcntl.h>

#include <string>
#include <system_error>

#include "ReportSite.hpp"

namespace {
// This stream's report sites (see ReportSite: fixed report texts, not this file's lines).
namespace site {
constexpr const char* file = "COMMON\\CMNSRC\\FSTRMCHK";
constexpr ReportSite constructEmpty{file, "FStreamCheck::FStreamCheck()", 66};
constexpr ReportSite constructNamed{file, "FStreamCheck::FStreamCheck(const char*,int,int)", 99};
constexpr ReportSite constructOnHandle{file, "FStreamCheck::FStreamCheck(int)", 124};
constexpr ReportSite constructOnHandleAndBuffer{file, "FStreamCheck::FStreamCheck(int,char*,int)", 158};
constexpr ReportSite checkState{file, "FStreamCheck::checkState()", 179};
constexpr ReportSite open{file, "FStreamCheck::open(const char*,int,int)", 289};
constexpr ReportSite read{file, "FStreamCheck::read(char*,int)", 333};
constexpr ReportSite seekoff{file, "FStreamCheck::seekoff(streamoff,ios::seek_dir,int)", 433};
constexpr ReportSite write{file, "FStreamCheck::write(const char*,int)", 523};
constexpr ReportSite close{file, "FStreamCheck::close()", 560};
} // namespace site

// open(2) flags for the stream's mode bits; -1 when the mode asks for neither
// reading nor writing.
int openFlags(int mode)
{
    const bool reading = (mode & FStreamCheck::input) != 0;
    const bool writing = (mode & (FStreamCheck::output | FStreamCheck::append)) != 0;
    if (!reading && !writing) return -1;
    int flags = reading && writing ? O_RDWR : writing ? O_WRONLY : O_RDONLY;
    if (writing) {
        if (!(mode & FStreamCheck::noCreate)) flags |= O_CREAT;
        if (mode & FStreamCheck::noReplace) flags |= O_CREAT | O_EXCL;
        if (mode & FStreamCheck::append) flags |= O_APPEND;
        // Output alone replaces the file's content, as truncate does.
        const bool keepsContent = reading || (mode & (FStreamCheck::append | FStreamCheck::atEnd));
        if ((mode & FStreamCheck::truncate) || !keepsContent) flags |= O_TRUNC;
    }
    return flags;
}
// The system's reason for an error number (errno); empty for none (0).
std::string systemReason(int systemError)
{
    return systemError == 0 ? std::string() : std::generic_category().message(systemError);
}

// Why the buffer could not open a file by name; empty when it tried no call.
std::string openFailureReason(const CrLfFileBuffer& buffer)
{
    if (buffer.openError() == CrLfFileBuffer::notRegularFile) return "Not a regular file";
    return systemReason(buffer.openError());
}

// The error of a state test. With a reason the report reads "<name> <reason>": its texts
// print newest first, so the reason goes in first and the name stays the top text.
FStreamError stateError(const char* name, int bits, const std::string& reason)
{
    if (reason.empty()) return FStreamError(name, bits);
    FStreamError error(reason.c_str(), bits);
    error.setText(name);
    return error;
}
} // namespace

FStreamError::FStreamError(const char* text, int errorId)
    : IAccessError(text, static_cast<unsigned long>(static_cast<unsigned int>(errorId)),
                   IException::unrecoverable)
{
}

FStreamError::~FStreamError() = default;

const char* FStreamError::className() const
{
    return "FStreamError";
}

FStreamCheck::FStreamCheck()
{
    std::basic_ios<char>::rdbuf(&buffer_);
    testState(site::constructEmpty);
}

FStreamCheck::FStreamCheck(const char* name, int mode, int prot)
{
    std::basic_ios<char>::rdbuf(&buffer_);
    const std::string reason = openFile(name, mode, prot);
    fileName_ = name;
    testState(site::constructNamed, reason);
}

FStreamCheck::FStreamCheck(int fd)
{
    std::basic_ios<char>::rdbuf(&buffer_);
    if (!buffer_.attach(fd, true)) setstate(std::ios::failbit);
    testState(site::constructOnHandle);
}

FStreamCheck::FStreamCheck(int fd, char* buffer, int length)
{
    std::basic_ios<char>::rdbuf(&buffer_);
    const std::size_t size = length > 0 ? static_cast<std::size_t>(length) : 0;
    if (!buffer_.attach(fd, buffer, size, true)) setstate(std::ios::failbit);
    testState(site::constructOnHandleAndBuffer);
}

FStreamCheck::~FStreamCheck()
{
    buffer_.close();
    // The fstream part outlives the buffer member: give it back its own.
    std::basic_ios<char>::rdbuf(std::fstream::rdbuf());
}

const char* FStreamCheck::className() const
{
    return "FStreamCheck";
}

int FStreamCheck::stateBits() const
{
    const std::ios::iostate state = rdstate();
    int bits = 0;
    if (state & std::ios::eofbit) bits |= endOfFileBit;
    if (state & std::ios::failbit) bits |= failureBit;
    if (state & std::ios::badbit) bits |= badBit;
    return bits;
}

void FStreamCheck::clearState()
{
    // This stream library knows no hard failure, so nothing survives the clear.
    clear();
}

void FStreamCheck::testState(const ReportSite& where, const std::string& reason)
{
    if (rdstate() == std::ios::goodbit) return;
    const int bits = stateBits();
    clearState();
    throwAt(stateError(fileName(), bits, reason), where.location());
}

std::string FStreamCheck::openFile(const char* name, int mode, int prot)
{
    const int flags = openFlags(mode);
    if (name && flags >= 0 && buffer_.open(name, flags, prot, !(mode & binaryMode), (mode & atEnd) != 0))
        return std::string();
    setstate(std::ios::failbit);
    return name && flags >= 0 ? openFailureReason(buffer_) : std::string();
}

int FStreamCheck::openFileRefusal() const
{
    // After a close the buffer still holds the closed file's reason, which is no longer ours.
    return buffer_.isOpen() ? buffer_.systemError() : 0;
}

void FStreamCheck::checkState()
{
    // A bad stream is one whose writing the file refused: name the system's reason.
    testState(site::checkState, bad() ? systemReason(openFileRefusal()) : std::string());
}

void FStreamCheck::open(const char* name, int mode, int prot)
{
    clearState();
    fileName_ = name;
    const std::string reason = openFile(name, mode, prot);
    testState(site::open, reason);
}

void FStreamCheck::close()
{
    // A write that failed before: through the inserters (the state shows it) or
    // straight through the buffer (the buffer remembers it).
    if (buffer_.writeFailed()) setstate(std::ios::badbit);
    bool failed = (rdstate() & std::ios::badbit) != 0;
    int systemError = 0;
    if (!buffer_.isOpen()) {
        setstate(std::ios::failbit);
        failed = true;
    } else {
        if (buffer_.pubsync() == -1) {
            setstate(std::ios::badbit);
            failed = true;
        }
        if (!buffer_.close()) {
            setstate(std::ios::failbit);
            failed = true;
        }
        systemError = buffer_.systemError();
    }
    if (failed) testState(site::close, systemReason(systemError));
}

bool FStreamCheck::is_open() const
{
    return buffer_.isOpen();
}

std::istream& FStreamCheck::read(char* buffer, int count)
{
    clearState();
    if (count < 0)
        setstate(std::ios::failbit);
    else
        std::istream::read(buffer, count);
    // The file ended before count characters: the caller learns the count from the
    // stream and the end of the file from its state.
    if (gcount() > 0 && rdstate() == (std::ios::eofbit | std::ios::failbit)) return *this;
    testState(site::read);
    return *this;
}

std::istream& FStreamCheck::read(signed char* buffer, int count)
{
    return read(reinterpret_cast<char*>(buffer), count);
}

std::istream& FStreamCheck::read(unsigned char* buffer, int count)
{
    return read(reinterpret_cast<char*>(buffer), count);
}

std::ostream& FStreamCheck::write(const char* data, int count)
{
    clearState();
    if (count < 0) {
        setstate(std::ios::failbit);
    } else {
        std::ostream::sentry ready(*this);
        // Fewer characters taken than asked: end of file plus failure.
        if (ready && buffer_.sputn(data, count) != count) setstate(std::ios::eofbit | std::ios::failbit);
    }
    testState(site::write, systemReason(openFileRefusal()));
    return *this;
}

std::ostream& FStreamCheck::write(const signed char* data, int count)
{
    return write(reinterpret_cast<const char*>(data), count);
}

std::ostream& FStreamCheck::write(const unsigned char* data, int count)
{
    return write(reinterpret_cast<const char*>(data), count);
}

std::streampos FStreamCheck::seekoff(std::streamoff offset, std::ios::seekdir direction, int mode)
{
    std::ios::openmode which{};
    if (mode & input) which |= std::ios::in;
    if (mode & output) which |= std::ios::out;
    const std::streampos position = buffer_.pubseekoff(offset, direction, which);
    if (position == std::streampos(std::streamoff(-1)))
        throwAt(FStreamError("Attempt to seek on FStreamCheck to invalid position", seekErrorId),
                site::seekoff.location());
    return position;
}

std::streampos FStreamCheck::seekpos(long position, int mode)
{
    return seekoff(position, std::ios::beg, mode);
}

std::streamoff FStreamCheck::fileSize()
{
    const std::streampos here = seekoff(0, std::ios::cur, input | output);
    const std::streampos size = seekoff(0, std::ios::end, input | output);
    seekoff(here, std::ios::beg, input | output);
    return size;
}

const char* FStreamCheck::fileName() const
{
    return fileName_.data() ? fileName_.data() : "";
}

const char* FStreamCheck::setFileName(const char* name)
{
    fileName_ = name;
    return fileName();
}
