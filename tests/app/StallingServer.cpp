/*
 * A single serving thread polls the listening socket, a wake pipe and the open connections, and
 * copies bytes both ways between each relayed client and its upstream server until that connection
 * reaches its byte limit. A connection without an upstream is read and not answered. The
 * constructor opens the listener and the pipe before it starts the thread, and the destructor
 * wakes and joins the thread before it closes them, so the thread finds them open for as long as
 * it runs. The connection list is local to the thread; the counts and flags shared with the test
 * thread are atomics.
 */
#include "StallingServer.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace apptest {
namespace {

sockaddr_in loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A socket listening on a free loopback port, which it stores in port.
int listenOnLoopback(int& port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    // The order matters: bind to port 0 lets the kernel pick a free port, and getsockname then
    // overwrites address with the port picked. The first failing step skips the rest, so bind is
    // not tried on a negative fd.
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 16) != 0 || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (fd >= 0) ::close(fd);
        throw std::runtime_error("cannot listen on loopback");
    }
    port = ntohs(address.sin_port);
    return fd;
}

int connectToLoopback(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = loopback(port);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

// False when the peer is gone; never raises SIGPIPE in the test process.
bool sendAll(int fd, const char* data, std::size_t count)
{
    while (count > 0) {
        // send may take only part of the data, so the loop goes on from where it stopped.
        const ssize_t sent = ::send(fd, data, count, MSG_NOSIGNAL);
        if (sent <= 0) return false;
        data += sent;
        count -= static_cast<std::size_t>(sent);
    }
    return true;
}

// Plain descriptor numbers without a destructor: copies are harmless, and serve has to close both
// sides itself.
struct Connection {
    int client = -1;
    int server = -1;        // -1 for a silent server
    std::size_t passed = 0; // the server's bytes passed on to the client
    bool stalled = false;
};

} // namespace

StallingServer::StallingServer() : StallingServer(Relay{}) {}

StallingServer::StallingServer(Relay relay) : relay_(std::move(relay))
{
    listener_ = listenOnLoopback(port_);
    // A throwing constructor does not get its destructor run, so the listener has to be closed by
    // hand here.
    if (::pipe2(wake_, O_CLOEXEC) != 0) {
        ::close(listener_);
        throw std::runtime_error("cannot make a pipe");
    }
    // Started last, because serve uses the listener, the pipe and the relay settings at once.
    thread_ = std::thread([this] { serve(); });
}

StallingServer::~StallingServer()
{
    // Set before the byte is written, so the thread finds it true once woken. Without the byte,
    // poll would wait on with no time limit and join would hang.
    stopping_ = true;
    const char wake = 0;
    [[maybe_unused]] const ssize_t written = ::write(wake_[1], &wake, 1);
    thread_.join();
    ::close(listener_);
    ::close(wake_[0]);
    ::close(wake_[1]);
}

void StallingServer::serve()
{
    std::vector<Connection> open;
    std::vector<char> buffer(std::size_t{64} * 1024);
    while (!stopping_) {
        // Entry 0 is the listener and entry 1 the pipe; connection i has its client at 2 + 2i and
        // its server at 3 + 2i, so connection 1 is at 4 and 5.
        std::vector<pollfd> fds{{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        for (const Connection& c : open) {
            fds.push_back({c.client, POLLIN, 0});
            // A stalled connection's server side is not read any more (a negative fd is skipped).
            fds.push_back({c.stalled ? -1 : c.server, POLLIN, 0});
        }
        if (::poll(fds.data(), fds.size(), -1) < 0) continue; // a signal
        if (fds[1].revents != 0) break;

        const std::size_t polled = open.size();
        std::vector<bool> closed(polled, false);
        for (std::size_t i = 0; i < polled; ++i) {
            Connection& c = open[i];
            // Tests for any event, not just POLLIN: a hang-up or error also leads to recv, whose
            // result of 0 or -1 closes the connection.
            if (fds[2 + 2 * i].revents != 0) {
                const ssize_t got = ::recv(c.client, buffer.data(), buffer.size(), 0);
                // A silent server reads what the client sends and never answers.
                closed[i] = got <= 0 || (c.server >= 0 &&
                                         !sendAll(c.server, buffer.data(), static_cast<std::size_t>(got)));
            }
            if (!closed[i] && fds[3 + 2 * i].revents != 0) {
                // Reads no more than the limit still allows. With serverBytes 100000 and the 65536
                // byte buffer full each time, the first read passes on 65536 bytes and the second
                // at most 34464.
                const std::size_t room = std::min(buffer.size(), relay_.serverBytes - c.passed);
                const ssize_t got = ::recv(c.server, buffer.data(), room, 0);
                closed[i] = got <= 0 || !sendAll(c.client, buffer.data(), static_cast<std::size_t>(got));
                if (!closed[i]) c.passed += static_cast<std::size_t>(got);
                if (!closed[i] && c.passed >= relay_.serverBytes) {
                    // Only the direction from the server stops; what the client sends is still
                    // passed on.
                    c.stalled = true;
                    // exchange returns the old value, so only the first connection to stall
                    // creates the marker file.
                    if (!stalled_.exchange(true) && !relay_.stallMarker.empty())
                        std::ofstream(relay_.stallMarker).put('\n');
                }
            }
        }
        // Backwards, so that an erase does not shift the connections still to be checked away from
        // their flags in closed.
        for (std::size_t i = polled; i-- > 0;) {
            if (!closed[i]) continue;
            ::close(open[i].client);
            if (open[i].server >= 0) ::close(open[i].server);
            open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
        }

        // Accepted after the loops above, since a new connection has no entry in this round's fds.
        if (fds[0].revents & POLLIN) {
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) {
                // Compared before the count goes up: with connectionsRelayed 2, the first two
                // connections see 0 and 1 and are relayed, the third sees 2 and is held silent.
                const bool relayed = relay_.upstreamPort != 0 && connections_ < relay_.connectionsRelayed;
                ++connections_;
                Connection c;
                c.client = client;
                if (relayed) c.server = connectToLoopback(relay_.upstreamPort);
                // A relayed client whose upstream cannot be reached is closed, not kept as a
                // silent connection, which a server of -1 would make it.
                if (relayed && c.server < 0)
                    ::close(client);
                else
                    open.push_back(c);
            }
        }
    }
    for (const Connection& c : open) {
        ::close(c.client);
        if (c.server >= 0) ::close(c.server);
    }
}

} // namespace apptest
