// A real web server on loopback, with a path for each way in which a server can fail:
// /500, /moved, /stall, /cut and /endless, for GET and POST alike.
#pragma once

#include <httplib.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace qv::test {

// Runs an httplib server on a free loopback port in a thread of its own, and is already listening
// when the constructor returns. The failing paths and then the caller's are registered before that
// thread starts. Destruction releases stalled requests, stops the server and then joins the
// thread.
class LoopbackServer {
public:
    using Request = httplib::Request;
    using Response = httplib::Response;

    /// `addRoutes` gives it the test's own paths; their handlers run on other threads.
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& addRoutes,
                            std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : server_(std::move(server)) {
        // Writing to a connection that the client has closed would otherwise end the whole test
        // process.
        std::signal(SIGPIPE, SIG_IGN);
        addFaults();
        addRoutes(*server_);
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::jthread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() {
        // Must precede stop(): a handler held in /stall would keep the server's thread from
        // finishing, and the join would hang.
        closing_ = true;
        closing_.notify_all();
        server_->stop();
    }

    std::string url(const std::string& path, const std::string& origin = "http://127.0.0.1") const {
        return origin + ":" + std::to_string(port_) + path;
    }

private:
    void addFaults() {
        const auto add = [this](const char* path, const httplib::Server::Handler& handler) {
            server_->Get(path, handler).Post(path, handler);
        };
        add("/500", [](const Request&, Response& reply) { reply.status = 500; });
        add("/moved", [](const Request&, Response& reply) { reply.set_redirect("/list"); });
        add("/stall", [this](const Request&, Response&) { closing_.wait(false); });
        add("/cut", [](const Request&, Response& reply) {
            // Announces 1000 bytes but sends 20 and gives up, so the body ends early.
            reply.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                sink.os << "Vgoodcode|I0|J500|Z;";
                return false;
            });
        });
        add("/endless", [](const Request&, Response& reply) {
            reply.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                const std::string more(1 << 16, 'x');
                return sink.write(more.data(), more.size());
            });
        });
    }

    std::atomic<bool> closing_ = false;
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    // Last, so that it is destroyed and joined first, while the server and the flag still exist.
    std::jthread thread_;
};

}  // namespace qv::test
