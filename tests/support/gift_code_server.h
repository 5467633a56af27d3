// A gift-code server on loopback: it lists the codes that it is given at /list, and keeps every use that is posted to
// /use. It has LoopbackServer's failing paths too.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "support/loopback_server.h"

namespace qv::test {

class GiftCodeServer {
public:
    /// The fields of one use, by name.
    using Form = std::map<std::string, std::string>;

    /// `addRoutes` gives it paths of the test's own.
    explicit GiftCodeServer(std::string codes, const std::function<void(httplib::Server&)>& addRoutes = {})
        : codes_(std::move(codes)), server_([this, &addRoutes](httplib::Server& routes) {
              routes.Get("/list", [this](const auto&, auto& reply) {
                  ++listings;
                  reply.set_content(codes_, "text/plain");
              });
              routes.Post("/use", [this](const httplib::Request& request, auto&) {
                  const std::lock_guard lock(mutex_);
                  Form& form = posts_.emplace_back();
                  for (const auto& [name, part] : request.files) form[name] = part.content;
              });
              if (addRoutes) addRoutes(routes);
          }) {}

    std::string url(const std::string& path) const { return server_.url(path); }
    std::vector<Form> posted() {
        const std::lock_guard lock(mutex_);
        return posts_;
    }
    /// While the lock is held, a use that is posted waits for an answer.
    [[nodiscard]] std::unique_lock<std::mutex> holdUses() { return std::unique_lock(mutex_); }

    /// How often the list has been asked for.
    std::atomic<int> listings = 0;

private:
    std::string codes_;
    std::mutex mutex_;
    std::vector<Form> posts_;
    LoopbackServer server_;  ///< Last, so that it stops before what its handlers use is gone.
};

}  // namespace qv::test
