// A bad line between one guest and its host, on loopback. It keeps real time, in a thread of its own.
#pragma once

#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

namespace qv::test {

// Forwards UDP datagrams between guest and host through one socket, dropping some at random and
// holding the rest for a fixed delay. The guest sends to port() instead of to the host. One thread
// does all the work: take() queues what arrives, and relay() sends what has come due.
class LossyRelay {
public:
    /// The share that is lost and the delay both count for each direction.
    LossyRelay(std::uint16_t hostPort, double loss, std::chrono::milliseconds delay)
        : host_(onLoopback(hostPort)), isLost_(loss), delay_(delay) {
        socklen_t size = sizeof own_;
        // Binding to port 0 lets the system choose; getsockname then writes the chosen port into
        // own_, where port() reads it.
        if (bind(socket_, plain(own_), size) != 0 || getsockname(socket_, plain(own_), &size) != 0)
            throw std::runtime_error("the relay has no port");
        thread_ = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested()) relay();
        });
    }
    ~LossyRelay() {
        // Assigning an empty thread requests a stop and joins, so the socket is closed after its
        // last use.
        thread_ = {};
        close(socket_);
    }

    std::uint16_t port() const { return ntohs(own_.sin_port); }

private:
    using Clock = std::chrono::steady_clock;

    struct Datagram {
        Clock::time_point due;
        sockaddr_in to;
        std::vector<char> bytes;
    };

    static sockaddr_in onLoopback(std::uint16_t port) { return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}}; }
    static sockaddr* plain(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

    void relay() {
        pollfd waiting{socket_, POLLIN, 0};
        // Waits at most 2 ms, so that due datagrams and a stop are noticed even when nothing
        // arrives.
        if (poll(&waiting, 1, 2) > 0) take();
        // The delay is the same for all, so the queue is in order of due time and looking at the
        // front is enough.
        for (; !underWay_.empty() && underWay_.front().due <= Clock::now(); underWay_.pop_front()) {
            Datagram& next = underWay_.front();
            sendto(socket_, next.bytes.data(), next.bytes.size(), 0, plain(next.to), sizeof next.to);
        }
    }

    void take() {
        char bytes[4096];
        sockaddr_in from{};
        socklen_t size = sizeof from;
        const ssize_t length = recvfrom(socket_, bytes, sizeof bytes, MSG_DONTWAIT, plain(from), &size);
        if (length < 0 || isLost_(random_)) return;
        // The port alone tells the sides apart, as both are on loopback. Any other sender counts
        // as the guest, and replies go to the latest one.
        const bool isFromHost = from.sin_port == host_.sin_port;
        if (!isFromHost) guest_ = from;
        underWay_.push_back({Clock::now() + delay_, isFromHost ? guest_ : host_, {bytes, bytes + length}});
    }

    int socket_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in own_ = onLoopback(0), guest_ = onLoopback(0), host_;
    // A fixed seed repeats the same pattern of losses over the sequence of datagrams received.
    std::mt19937 random_{1};
    std::bernoulli_distribution isLost_;
    std::chrono::milliseconds delay_;
    std::deque<Datagram> underWay_;
    std::jthread thread_;
};

}  // namespace qv::test
