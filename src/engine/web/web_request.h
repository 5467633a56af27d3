// One web request, which goes on while the game runs and never holds up a frame. It speaks only http and https,
// verifies certificates and follows no redirect. Destroying it cancels it.
//
//     WebRequest request(url, 10s);
//     co_await request.finished();
//     if (request.succeeded()) show(request.body());
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"

namespace qv {

struct FormField {
    std::string name, value;
};

class WebRequest {
public:
    static constexpr std::size_t longestReply = 2 << 20;  ///< Bytes.

    /// A GET; with a form, a multipart POST. The limit is in real time, whatever the game's clock does.
    WebRequest(const std::string& url, Seconds timeLimit, const std::vector<FormField>& form = {});
    ~WebRequest();

    /// Does what can be done without waiting. True once the request has ended, well or not.
    bool advance();
    Wait finished() {
        return waitUntil([this] { return advance(); });
    }

    /// A whole reply has come, with a status of 2xx.
    bool succeeded() const { return !transfer_ && error_.empty(); }
    const std::string& body() const { return body_; }
    /// For the log. It holds nothing of the form or the reply.
    const std::string& error() const { return error_; }

private:
    class Transfer;

    std::string body_, error_;
    std::unique_ptr<Transfer> transfer_;  ///< Null once it has ended.
};

/// Escapes all but letters, digits and "-._~", so that the text can stand in a link.
std::string escapeForUri(std::string_view text);

}  // namespace qv
