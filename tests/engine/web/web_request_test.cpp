/*
 * Runs web requests against a server on this machine and compares the body or the error text. A
 * request is polled with `advance` until it says it is done, and `ScriptedDevice` decides whether
 * there is a network. The cases cover bad replies and addresses, time limits, abandoned requests
 * and a certificate that nobody vouches for.
 */
#include "engine/web/web_request.h"

#include <gmock/gmock.h>
#include <openssl/x509.h>

#include "engine/device/scripted_device.h"
#include "support/loopback_server.h"

namespace qv::test {
namespace {

using testing::HasSubstr;

void serveList(httplib::Server& server) {
    server.Get("/list", [](const auto&, auto& reply) { reply.set_content("hello", "text/plain"); });
}

/// The body, or what went wrong.
std::string fetch(const std::string& url, Seconds timeLimit = 60s) {
    // The result may be read once `advance` returns true; until then the loop yields the processor
    // to other threads. Failures get a prefix so that one string can be matched for either
    // outcome.
    WebRequest request(url, timeLimit);
    while (!request.advance()) std::this_thread::yield();
    return request.succeeded() ? request.body() : "failed: " + request.error();
}

TEST(WebRequest, OnlyAWholeGoodReplyFromAnAllowedAddressSucceeds) {
    ScriptedDevice machine;
    const LoopbackServer server(serveList);
    const std::pair<std::string, const char*> cases[] = {
        {server.url("/list"), "hello"},
        {server.url("/500"), "failed: HTTP status 500"},
        {server.url("/moved"), "failed: HTTP status 302"},
        {server.url("/cut"), "failed: "},
        {server.url("/endless"), "failed: The reply is too long"},
        {"", "failed: No address"},
        {"http://", "failed: The address is malformed"},
        {server.url("/list", "ftp://127.0.0.1"), "failed: Unsupported protocol"},
        {"file:///etc/hostname", "failed: "},
        {server.url("/list", "http://127.0.0.2"), "not on this machine"},
        {server.url("/list", "http://127.0.0.1@127.0.0.2"), "not on this machine"},
    };
    for (const auto& [url, outcome] : cases) EXPECT_THAT(fetch(url), HasSubstr(outcome)) << url;
    EXPECT_THAT(fetch(server.url("/stall"), 0.1s), HasSubstr("Timeout"));
    // Left to the end because it makes later requests fail too, even with the server still
    // running.
    machine.online = false;
    EXPECT_THAT(fetch(server.url("/list")), HasSubstr("no network"));
}

TEST(WebRequest, AStalledOneNeitherBlocksNorHasToBeWaitedFor) {
    ScriptedDevice machine;
    const LoopbackServer server(serveList);
    // Destroyed before the server, being declared after it, and still unfinished. If its
    // destructor waited for the reply, the test could hang for up to the hour allowed.
    WebRequest request(server.url("/stall"), 1h);
    for (int frame = 0; frame < 1000; ++frame) ASSERT_FALSE(request.advance());
    EXPECT_FALSE(request.succeeded());
}

TEST(WebRequest, ASelfSignedCertificateIsRefused) {
    const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    // Points into the certificate, so it isn't freed here. It must be filled in before it is
    // copied as the issuer, which is what makes the certificate its own issuer.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago to an hour ahead, so the refusal can't come from the dates.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Comes last because the signature covers the fields set above; changing one later would make
    // it invalid.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    ScriptedDevice machine;
    const LoopbackServer server(serveList, std::make_unique<httplib::SSLServer>(certificate.get(), key.get()));
    EXPECT_THAT(fetch(server.url("/list", "https://127.0.0.1")), HasSubstr("peer certificate"));
}

}  // namespace
}  // namespace qv::test
