#pragma once
// CrLfFileBuffer: the stream buffer under FStreamCheck, over a POSIX file
// descriptor. In text mode it writes every line feed as CR LF and reads CR LF as
// one line feed (a lone CR stays), so the files it writes have CR LF line ends on
// every platform; in binary mode bytes pass unchanged. Positions are byte offsets
// in the file. A write or flush that the file refuses makes overflow/sync fail,
// so the stream sees it in its state. Used by the one thread that owns the stream.

#include <cstddef>
#include <ios>
#include <streambuf>
#include <vector>

#include "RegularFile.hpp"

class CrLfFileBuffer : public std::streambuf {
public:
    CrLfFileBuffer();
    ~CrLfFileBuffer() override; // flushes and closes what it opened; never throws
    CrLfFileBuffer(const CrLfFileBuffer&) = delete;
    CrLfFileBuffer& operator=(const CrLfFileBuffer&) = delete;

    // Opens name with the open(2) flags and permission; false when a file is open
    // already, the system refuses, or name is anything but a regular file (a FIFO, a
    // device, a directory; a symbolic link counts as what it names). Never blocks, and
    // empties the file (O_TRUNC) only once it is known to be a regular file. atEnd
    // positions at the end after opening.
    bool open(const char* name, int openFlags, int permission, bool textMode, bool atEnd);
    // Why the last open() returned false: the system's error number (errno) of the call
    // that failed, or notRegularFile; 0 after an open that succeeded, or one refused
    // before any call (a file open already, no name).
    static constexpr int notRegularFile = RegularFileOpen::notRegularFile;
    int openError() const { return openError_; }
    // Uses an open descriptor that stays the caller's (closing the buffer does not
    // close it). False when a file is open already or fd is no open file.
    bool attach(int fd, bool textMode);
    // As above, with the caller's buffer of length bytes for the written characters;
    // a null buffer or length 0 makes writing unbuffered.
    bool attach(int fd, char* buffer, std::size_t length, bool textMode);
    // Writes out what is buffered and closes (or detaches) the file. False when
    // either step fails or no file is open; the buffer is without a file afterwards.
    bool close();

    bool isOpen() const { return fd_ >= 0; }
    // Whether the file refused a write since it was opened: a failure met in the
    // middle of a bulk sputn is kept here for the final check.
    bool writeFailed() const { return writeFailed_; }
    // The system's error number (errno) of the first write or close that the file
    // refused since it was opened or attached; 0 when none did. It stays after close()
    // until the next open, so the report of a failed close can name it.
    int systemError() const { return systemError_; }
    int fd() const { return fd_; }

protected:
    int_type underflow() override;
    int_type overflow(int_type c) override;
    int sync() override;
    pos_type seekoff(off_type offset, std::ios_base::seekdir direction,
                     std::ios_base::openmode which) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

private:
    enum class Direction { idle, reading, writing };

    bool attachDescriptor(int fd, bool textMode);
    void setUpStorage(char* buffer, std::size_t length, bool unbuffered);
    bool flushPutArea();
    bool leaveReading(); // puts the descriptor back at the reading position
    bool writeAll(const char* data, std::size_t count);
    void noteSystemError(int error);
    off_type readingPosition() const;
    void resetAreas();

    int fd_ = -1;
    bool owned_ = false;
    bool canRead_ = false;
    bool canWrite_ = false;
    bool text_ = true;
    bool writeFailed_ = false;
    int systemError_ = 0;
    int openError_ = 0;
    Direction direction_ = Direction::idle;

    // Writing: the put area holds the stream's characters; a flush translates them
    // into staging_ and hands that to the file in one write.
    std::vector<char> ownPutArea_;
    char* putArea_ = nullptr;
    std::size_t putAreaSize_ = 0;
    bool unbuffered_ = false;
    std::vector<char> staging_;

    // Reading: raw_ holds file bytes from offset rawStart_; the get area holds the
    // characters made from the first rawUsed_ of them. A CR at the end of what was
    // read waits in raw_ until the next byte shows whether it starts a CR LF.
    std::vector<char> raw_;
    std::size_t rawHave_ = 0;
    std::size_t rawUsed_ = 0;
    off_type rawStart_ = 0;
    std::vector<char> getArea_;
};
