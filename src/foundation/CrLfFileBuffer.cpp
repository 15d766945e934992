/*
 * Moves characters between a stream and a POSIX descriptor, in text mode turning LF into CR LF on
 * the way out and CR LF into LF on the way in. The descriptor has one offset for both directions,
 * so direction_ records which area is live, and a change of direction first settles the other one.
 * Written characters gather in the put area until flushPutArea sends them; bytes read land in raw_
 * and become characters in getArea_. open or attach must come first, since they set the access
 * flags and lay out the storage; after close either may be called again.
 */
#include "CrLfFileBuffer.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr std::size_t defaultBufferSize = std::size_t{64} * 1024;
}

CrLfFileBuffer::CrLfFileBuffer() = default;

CrLfFileBuffer::~CrLfFileBuffer()
{
    // The result of close() is dropped here, so a caller who must know whether the last flush
    // reached the file has to call close() beforehand.
    if (isOpen()) close();
}

bool CrLfFileBuffer::open(const char* name, int openFlags, int permission, bool textMode, bool atEnd)
{
    openError_ = 0;
    if (isOpen() || !name) return false;
    // The file is emptied only once it has proved a regular file.
    const RegularFileOpen opened = openRegularFile(name, openFlags, static_cast<mode_t>(permission));
    if (opened.descriptor < 0) {
        openError_ = opened.error;
        return false;
    }
    const int fd = opened.descriptor;
    if (atEnd && ::lseek(fd, 0, SEEK_END) < 0) {
        // errno is saved before ::close, which may overwrite it.
        openError_ = errno;
        ::close(fd);
        return false;
    }
    fd_ = fd;
    owned_ = true;
    systemError_ = 0;
    // The access mode is a field compared as a whole, not a set of bits: O_RDONLY is 0 on Linux
    // and could not be found by masking.
    const int access = openFlags & O_ACCMODE;
    canRead_ = access == O_RDONLY || access == O_RDWR;
    canWrite_ = access == O_WRONLY || access == O_RDWR;
    text_ = textMode;
    setUpStorage(nullptr, defaultBufferSize, false);
    return true;
}

bool CrLfFileBuffer::attach(int fd, bool textMode)
{
    if (!attachDescriptor(fd, textMode)) return false;
    setUpStorage(nullptr, defaultBufferSize, false);
    return true;
}

bool CrLfFileBuffer::attach(int fd, char* buffer, std::size_t length, bool textMode)
{
    if (!attachDescriptor(fd, textMode)) return false;
    setUpStorage(buffer, length, !buffer || length == 0);
    return true;
}

bool CrLfFileBuffer::attachDescriptor(int fd, bool textMode)
{
    if (isOpen() || fd < 0) return false;
    // This one call both proves that fd is open and tells which directions it allows.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0) return false;
    fd_ = fd;
    owned_ = false;
    systemError_ = 0;
    const int access = flags & O_ACCMODE;
    canRead_ = access == O_RDONLY || access == O_RDWR;
    canWrite_ = access == O_WRONLY || access == O_RDWR;
    text_ = textMode;
    return true;
}

void CrLfFileBuffer::setUpStorage(char* buffer, std::size_t length, bool unbuffered)
{
    unbuffered_ = unbuffered;
    if (unbuffered) {
        // One character of room is enough: overflow stores the character there and flushes it at
        // once.
        ownPutArea_.assign(1, '\0');
        putArea_ = ownPutArea_.data();
        putAreaSize_ = 1;
    } else if (buffer) {
        // The caller's buffer is used in place, so it must outlive the attachment; close() still
        // flushes from it.
        putArea_ = buffer;
        putAreaSize_ = length;
    } else {
        ownPutArea_.assign(length, '\0');
        putArea_ = ownPutArea_.data();
        putAreaSize_ = ownPutArea_.size();
    }
    // Reading reads ahead in blocks of its own (at least two bytes, so that a CR and
    // the byte after it always fit together).
    raw_.assign(std::max<std::size_t>(length, defaultBufferSize / 16), '\0');
    // Translation never makes more characters than it takes bytes, so the size of raw_ is enough.
    // A caller's buffer of 100 bytes still gives 4096 here, a sixteenth of the default size.
    getArea_.assign(raw_.size(), '\0');
    resetAreas();
}

void CrLfFileBuffer::resetAreas()
{
    // With null areas the next character written or read has to go through overflow or underflow,
    // which is where the direction is chosen.
    setp(nullptr, nullptr);
    setg(nullptr, nullptr, nullptr);
    rawHave_ = rawUsed_ = 0;
    rawStart_ = 0;
    direction_ = Direction::idle;
    writeFailed_ = false;
}

bool CrLfFileBuffer::close()
{
    if (!isOpen()) return false;
    bool ok = true;
    if (direction_ == Direction::writing) ok = flushPutArea();
    // After EINTR Linux has already released the descriptor number, and a second close could hit a
    // file opened since; so it counts as closed.
    if (owned_ && ::close(fd_) != 0 && errno != EINTR) {
        noteSystemError(errno);
        ok = false;
    }
    fd_ = -1;
    owned_ = false;
    canRead_ = canWrite_ = false;
    // This also clears writeFailed_, so that flag has to be asked for before closing; systemError_
    // stays.
    resetAreas();
    return ok;
}

void CrLfFileBuffer::noteSystemError(int error)
{
    // The first refusal is the cause; what fails after it follows from it.
    if (systemError_ == 0) systemError_ = error;
}

bool CrLfFileBuffer::writeAll(const char* data, std::size_t count)
{
    while (count > 0) {
        // A write may take only part: of 10000 bytes with 4096 taken, the next round offers the
        // remaining 5904.
        const ssize_t written = ::write(fd_, data, count);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // errno is read right after the write, before any other call can change it.
            noteSystemError(written < 0 ? errno : EIO);
            return false;
        }
        data += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

bool CrLfFileBuffer::flushPutArea()
{
    const char* begin = pbase();
    const char* end = pptr();
    bool ok = true;
    if (begin && end > begin) {
        if (!text_) {
            ok = writeAll(begin, static_cast<std::size_t>(end - begin));
        } else {
            // Runs between line feeds are copied whole; each line feed becomes CR LF. The
            // staging area, twice the characters, holds the worst case (all line feeds).
            const std::size_t characters = static_cast<std::size_t>(end - begin);
            // staging_ only grows, so later flushes reuse it. The three characters "a\nb" reserve
            // six bytes and send four.
            if (staging_.size() < 2 * characters) staging_.resize(2 * characters);
            char* out = staging_.data();
            const char* run = begin;
            while (run < end) {
                const char* lineFeed =
                    static_cast<const char*>(std::memchr(run, '\n', static_cast<std::size_t>(end - run)));
                const char* runEnd = lineFeed ? lineFeed : end;
                std::memcpy(out, run, static_cast<std::size_t>(runEnd - run));
                out += runEnd - run;
                if (!lineFeed) break;
                *out++ = '\r';
                *out++ = '\n';
                run = lineFeed + 1;
            }
            ok = writeAll(staging_.data(), static_cast<std::size_t>(out - staging_.data()));
        }
    }
    // What the file refused is dropped; the failure is kept for the final check.
    if (!ok) writeFailed_ = true;
    // The put area is installed again even after a failure or with nothing pending. A caller that
    // leaves the writing direction must therefore clear it, or later characters would be stored
    // without passing through overflow.
    setp(putArea_, putArea_ + putAreaSize_);
    return ok;
}

// Finds the file offset of the next unread character by replaying the translation over raw_. With
// rawStart_ 100, raw bytes "a\r\nb" and two characters consumed, the CR LF counts twice and the
// result is 103. Valid only while reading, when the get area matches raw_.
CrLfFileBuffer::off_type CrLfFileBuffer::readingPosition() const
{
    const std::size_t consumed = static_cast<std::size_t>(gptr() - eback());
    if (!text_) return rawStart_ + static_cast<off_type>(consumed);
    std::size_t rawIndex = 0;
    for (std::size_t produced = 0; produced < consumed; ++produced) {
        if (raw_[rawIndex] == '\r' && rawIndex + 1 < rawUsed_ && raw_[rawIndex + 1] == '\n')
            rawIndex += 2;
        else
            rawIndex += 1;
    }
    return rawStart_ + static_cast<off_type>(rawIndex);
}

bool CrLfFileBuffer::leaveReading()
{
    if (direction_ != Direction::reading) return true;
    // Must be computed before the areas are cleared, since it is derived from the get pointers and
    // rawUsed_.
    const off_type position = readingPosition();
    setg(nullptr, nullptr, nullptr);
    rawHave_ = rawUsed_ = 0;
    direction_ = Direction::idle;
    // A descriptor that cannot seek (a pipe) has no position to go back to.
    return ::lseek(fd_, position, SEEK_SET) >= 0 || errno == ESPIPE;
}

CrLfFileBuffer::int_type CrLfFileBuffer::overflow(int_type c)
{
    if (!isOpen() || !canWrite_) return traits_type::eof();
    // Read-ahead has moved the descriptor past the reader's position; without going back, the
    // output would land too far on.
    if (direction_ == Direction::reading && !leaveReading()) return traits_type::eof();
    if (direction_ != Direction::writing) {
        setp(putArea_, putArea_ + putAreaSize_);
        direction_ = Direction::writing;
    }
    if (pptr() == epptr() && !flushPutArea()) return traits_type::eof();
    // An eof argument brings no character to store; not_eof turns it into a value that means
    // success.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    if (unbuffered_ && !flushPutArea()) return traits_type::eof();
    return c;
}

CrLfFileBuffer::int_type CrLfFileBuffer::underflow()
{
    if (gptr() && gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (!isOpen() || !canRead_) return traits_type::eof();
    if (direction_ == Direction::writing) {
        const bool flushed = flushPutArea();
        // Flushing put the area back; it is removed so that the next write goes through overflow
        // and changes direction properly.
        setp(nullptr, nullptr);
        direction_ = Direction::idle;
        if (!flushed) return traits_type::eof();
    }

    std::size_t carry = 0;
    if (direction_ == Direction::reading) {
        // The last chunk is used up: keep the bytes it did not use (a waiting CR).
        carry = rawHave_ - rawUsed_;
        std::memmove(raw_.data(), raw_.data() + rawUsed_, carry);
        // The carried bytes now start raw_, so its offset moves along: with 4096 bytes held and
        // 4095 used, one CR goes to index 0 and rawStart_ grows by 4095.
        rawStart_ += static_cast<off_type>(rawUsed_);
    } else {
        const off_type here = ::lseek(fd_, 0, SEEK_CUR);
        rawStart_ = here < 0 ? 0 : here;
    }
    direction_ = Direction::reading;
    rawHave_ = carry;
    rawUsed_ = 0;

    std::size_t produced = 0;
    bool atEndOfFile = false;
    // A second round is needed when the only byte at hand is a CR: it makes no character until
    // another byte or the end of the file arrives.
    while (produced == 0) {
        if (!atEndOfFile && rawHave_ < raw_.size()) {
            ssize_t got;
            do {
                got = ::read(fd_, raw_.data() + rawHave_, raw_.size() - rawHave_);
            } while (got < 0 && errno == EINTR);
            if (got <= 0)
                atEndOfFile = true; // a read error ends the input as the end of file does
            else
                rawHave_ += static_cast<std::size_t>(got);
        }
        if (rawHave_ == 0) break;

        std::size_t i = 0;
        if (!text_) {
            std::memcpy(getArea_.data(), raw_.data(), rawHave_);
            produced = i = rawHave_;
        } else {
            while (i < rawHave_) {
                const char c = raw_[i];
                if (c != '\r') {
                    getArea_[produced++] = c;
                    ++i;
                } else if (i + 1 < rawHave_) {
                    // Only the CR directly before the line feed is absorbed: CR CR LF gives a CR
                    // and then a line feed.
                    const bool crLf = raw_[i + 1] == '\n';
                    getArea_[produced++] = crLf ? '\n' : '\r';
                    i += crLf ? 2 : 1;
                } else if (atEndOfFile) {
                    getArea_[produced++] = '\r'; // a CR that ends the file stays a CR
                    ++i;
                } else {
                    break; // wait for the byte after this CR
                }
            }
        }
        rawUsed_ = i;
        if (atEndOfFile && produced == 0) break;
    }
    setg(getArea_.data(), getArea_.data(), getArea_.data() + produced);
    if (produced == 0) return traits_type::eof();
    return traits_type::to_int_type(*gptr());
}

int CrLfFileBuffer::sync()
{
    // While reading there is nothing to write, and the read-ahead is kept.
    if (direction_ == Direction::writing && !flushPutArea()) return -1;
    return 0;
}

// Offsets count file bytes, so in text mode a line end counts as two. The open mode is ignored,
// because reading and writing share one position.
CrLfFileBuffer::pos_type CrLfFileBuffer::seekoff(off_type offset, std::ios_base::seekdir direction,
                                                 std::ios_base::openmode)
{
    const pos_type failed = pos_type(off_type(-1));
    if (!isOpen()) return failed;
    if (direction_ == Direction::writing) {
        const bool flushed = flushPutArea();
        setp(nullptr, nullptr);
        direction_ = Direction::idle;
        if (!flushed) return failed;
    }
    off_type target;
    int whence = SEEK_SET;
    if (direction == std::ios_base::beg) {
        target = offset;
    } else if (direction == std::ios_base::cur) {
        // While reading, the descriptor's own offset includes the read-ahead, so the position is
        // worked out from the characters consumed.
        const off_type here =
            direction_ == Direction::reading ? readingPosition() : ::lseek(fd_, 0, SEEK_CUR);
        if (here < 0) return failed;
        target = here + offset;
    } else {
        target = offset;
        whence = SEEK_END;
    }
    if (whence == SEEK_SET && target < 0) return failed;
    // Read-ahead is dropped only after this succeeds; a refused seek leaves the reader where it
    // was. Even a query for the current position drops it, and the next read fetches those bytes
    // again.
    const off_type result = ::lseek(fd_, target, whence);
    if (result < 0) return failed;
    // The descriptor is where the stream now is: what was read ahead is dropped.
    setg(nullptr, nullptr, nullptr);
    rawHave_ = rawUsed_ = 0;
    direction_ = Direction::idle;
    return pos_type(result);
}

CrLfFileBuffer::pos_type CrLfFileBuffer::seekpos(pos_type position, std::ios_base::openmode which)
{
    return seekoff(off_type(position), std::ios_base::beg, which);
}
