#include "engine/web/web_request.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <optional>

#include "engine/device/device.h"

namespace qv {
namespace {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

using Address = Handle<CURLU, curl_url_cleanup>;

/// Null for a text that is no address.
Address parse(const std::string& url) {
    Address address(curl_url());
    return curl_url_set(address.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK ? std::move(address) : nullptr;
}

/// Decided by the name alone: even looking one up would leave the machine.
bool isLoopback(const Address& address) {
    char* text = nullptr;
    if (curl_url_get(address.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) return false;
    const std::string host = Handle<char, curl_free>(text).get();
    return host == "127.0.0.1" || host == "[::1]" || host == "localhost";
}

std::size_t receive(char* bytes, std::size_t, std::size_t count, std::string* body) {
    if (body->size() + count > WebRequest::longestReply) return 0;
    body->append(bytes, count);
    return count;
}

}  // namespace

class WebRequest::Transfer {
public:
    Transfer(Address address, Seconds timeLimit, const std::vector<FormField>& form, std::string& body)
        : address_(std::move(address)) {
        set(CURLOPT_CURLU, address_.get());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(timeLimit / 1ms)));
        set(CURLOPT_WRITEFUNCTION, receive);
        set(CURLOPT_WRITEDATA, &body);
        // Or giving up would wait for a name lookup that is still under way.
        set(CURLOPT_QUICK_EXIT, 1L);
        // The folder of certificates is read as it is needed; the bundle would be parsed whole within one frame.
        if (curl_version_info(CURLVERSION_NOW)->capath) set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
        if (device().keepsToLoopback()) set(CURLOPT_PROXY, "");
        if (!form.empty()) attach(form);
        curl_multi_add_handle(driver_.get(), easy_.get());
    }
    ~Transfer() { curl_multi_remove_handle(driver_.get(), easy_.get()); }

    /// Nothing while it goes on; then what went wrong, which is empty after a success.
    std::optional<std::string> advance() {
        int count = 0;
        if (const CURLMcode fault = curl_multi_perform(driver_.get(), &count)) return curl_multi_strerror(fault);
        const CURLMsg* end = curl_multi_info_read(driver_.get(), &count);
        if (!end) return std::nullopt;
        if (end->data.result == CURLE_WRITE_ERROR) return "The reply is too long";
        if (end->data.result != CURLE_OK) return curl_easy_strerror(end->data.result);
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        return status / 100 == 2 ? "" : fmt::format("HTTP status {}", status);
    }

private:
    void set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }

    void attach(const std::vector<FormField>& form) {
        form_.reset(curl_mime_init(easy_.get()));
        for (const FormField& field : form) {
            curl_mimepart* part = curl_mime_addpart(form_.get());
            curl_mime_name(part, field.name.c_str());
            curl_mime_data(part, field.value.data(), field.value.size());
        }
        set(CURLOPT_MIMEPOST, form_.get());
    }

    Address address_;
    Handle<CURLM, curl_multi_cleanup> driver_{curl_multi_init()};
    Handle<curl_mime, curl_mime_free> form_;
    Handle<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
};

WebRequest::WebRequest(const std::string& url, Seconds timeLimit, const std::vector<FormField>& form) {
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    Address address = parse(url);
    if (!address)
        error_ = url.empty() ? "No address is set" : "The address is malformed";
    else if (!device().hasNetwork())
        error_ = "There is no network";
    else if (device().keepsToLoopback() && !isLoopback(address))
        error_ = "The address is not on this machine";
    else
        transfer_ = std::make_unique<Transfer>(std::move(address), timeLimit, form, body_);
}

WebRequest::~WebRequest() = default;

bool WebRequest::advance() {
    if (!transfer_) return true;
    const std::optional<std::string> outcome = transfer_->advance();
    if (!outcome) return false;
    transfer_.reset();
    error_ = *outcome;
    return true;
}

std::string escapeForUri(std::string_view text) {
    // The library takes a length of 0 to mean a text that ends in a zero.
    if (text.empty()) return {};
    return Handle<char, curl_free>(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()))).get();
}

}  // namespace qv
