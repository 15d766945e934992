#pragma once
// A TCP server on loopback that a test points a data source at, to show what the tool does
// when its database server stops answering. A silent one accepts every connection and
// never answers it (a host that takes the connection and then hangs). A relay passes
// connections on to a real server on loopback and back (the driver's cancel requests,
// which come on connections of their own, too), and can stall: a connection on which it
// has passed a given number of the server's bytes passes on nothing more from the server
// and stays open (a server that stops in the middle of a result), and the connections
// after the first ones are held silent (a server that takes no more connections).
// Serves on one thread of its own while it lives; the test thread reads its counts.

#include <atomic>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <thread>

namespace apptest {

class StallingServer {
public:
    struct Relay {
        int upstreamPort = 0; // on 127.0.0.1
        // After so many of the server's bytes a connection stalls, and the file stallMarker
        // (when named) is created.
        std::size_t serverBytes = SIZE_MAX;
        std::filesystem::path stallMarker;
        // The connections passed on; those after them are held silent.
        int connectionsRelayed = INT_MAX;
    };

    // Silent.
    StallingServer();
    explicit StallingServer(Relay relay);
    ~StallingServer();
    StallingServer(const StallingServer&) = delete;
    StallingServer& operator=(const StallingServer&) = delete;

    int port() const { return port_; }
    // The connections accepted so far.
    int connections() const { return connections_; }
    bool stalled() const { return stalled_; }

private:
    void serve();

    int listener_ = -1;
    int port_ = 0;
    int wake_[2] = {-1, -1}; // a pipe that ends the serving thread's wait
    Relay relay_;            // upstream port 0: silent
    std::atomic<int> connections_{0};
    std::atomic<bool> stalled_{false};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

} // namespace apptest
