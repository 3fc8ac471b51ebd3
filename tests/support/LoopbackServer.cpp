/*
 * Answers web requests on this machine with replies that a test has set, whole or left unfinished
 * on purpose, over HTTP or HTTPS. The server calls answer on its own threads, which notes the
 * request and picks the reply. The test's thread uses the same handlers, notes and closing flag,
 * so a mutex guards them. The constructor returns once the server runs; the destructor wakes
 * stalled replies before it stops the server and joins its thread.
 */
#include "tests/support/LoopbackServer.h"

#include "runtime/base/CHandle.h"

#include <fmt/core.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <condition_variable>
#include <csignal>

namespace test {
namespace {

using Manner = LoopbackServer::Reply::Manner;

// Also the name in the certificate and the host in each address, so the three agree.
constexpr auto HOST = "127.0.0.1";

std::unique_ptr<httplib::Server> secureServer() {
    const runtime::CHandle<EVP_PKEY, EVP_PKEY_free> key(
        EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const runtime::CHandle<X509, X509_free> certificate(X509_new());
    // Belongs to the certificate and must not be freed here. Used as the issuer too, it makes the
    // certificate a self-signed one.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(HOST), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour before now until an hour after.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Comes last, as the signature covers all the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    // The server's context takes references of its own, so both handles may let go on return.
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

} // namespace

// Must stay at one address while the server runs, as the request handler holds a plain pointer to
// it.
struct LoopbackServer::Running {
    void answer(const httplib::Request& incoming, httplib::Response& response);
    void sendUnfinished(const Reply& reply, httplib::Response& response);

    std::unique_ptr<httplib::Server> server;
    std::string origin;
    std::thread listener;

    std::mutex mutex;
    std::condition_variable closed;
    bool closing = false;
    std::map<std::string, std::function<Reply(const Request&)>> handlers;
    Reply otherwise{.status = 404};
    std::vector<Request> requests;
};

void LoopbackServer::Running::answer(const httplib::Request& incoming,
                                     httplib::Response& response) {
    const Request request{incoming.method,
                          incoming.path,
                          incoming.target,
                          incoming.body,
                          {incoming.params.begin(), incoming.params.end()}};
    std::unique_lock lock(mutex);
    // Noted before it is answered, so a test sees a request even while its reply stalls.
    requests.push_back(request);
    // An unknown path gets an empty handler here, which leaves the reply for the rest in force.
    const auto handler = handlers[request.path];
    Reply reply = otherwise;
    // A handler may itself call serve or requests, which take the same mutex, and a slow one must
    // not hold up other requests.
    lock.unlock();

    if (handler)
        reply = handler(request);
    response.status = reply.status;
    if (!reply.location.empty())
        response.set_header("Location", reply.location);
    if (reply.manner == Manner::Whole)
        response.set_content(reply.body, reply.contentType);
    else
        sendUnfinished(reply, response);
}

void LoopbackServer::Running::sendUnfinished(const Reply& reply, httplib::Response& response) {
    // Keeps a copy of the reply, since the server asks for the content after answer has returned.
    // The body is sent once and false then breaks off; only Endless returns true, until closing,
    // and so is asked again.
    const auto send = [this, reply](std::size_t, httplib::DataSink& sink) {
        const bool sent = sink.write(reply.body.data(), reply.body.size());
        std::unique_lock lock(mutex);
        // Waiting releases the mutex, so other requests are still answered meanwhile.
        if (reply.manner == Manner::Stalls)
            closed.wait(lock, [&] { return closing; });
        return sent && reply.manner == Manner::Endless && !closing;
    };
    // Chunks need no length and can go on for ever. The other manners announce twice what they
    // send: 131,072 bytes for a body of 65,536, and 2 for an empty one, so the client is left
    // expecting more.
    if (reply.manner == Manner::Endless)
        response.set_chunked_content_provider(reply.contentType, send);
    else
        response.set_content_provider(
            2 * std::max<std::size_t>(reply.body.size(), 1), reply.contentType,
            [send](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                return send(offset, sink);
            });
}

std::optional<std::string> LoopbackServer::Request::parameter(std::string_view name) const {
    for (const auto& [key, value] : parameters)
        if (key == name)
            return value;
    return std::nullopt;
}

LoopbackServer::LoopbackServer(Kind kind) : running(std::make_unique<Running>()) {
    // Writing to a connection that the client has closed would otherwise end the process. This
    // holds for the whole process.
    std::signal(SIGPIPE, SIG_IGN);
    running->server = kind == Kind::Secure ? secureServer() : std::make_unique<httplib::Server>();
    httplib::Server& server = *running->server;
    const httplib::Server::Handler answer = std::bind_front(&Running::answer, running.get());
    // The pattern takes every path, and answer chooses among them.
    server.Get(".*", answer).Post(".*", answer);
    // A connection that was kept open would hold up the server's end.
    server.set_keep_alive_max_count(1).set_tcp_nodelay(true);

    const int port = server.bind_to_any_port(HOST);
    if (port < 0)
        throw std::runtime_error("there is no free port");
    running->origin =
        fmt::format("{}://{}:{}", kind == Kind::Secure ? "https" : "http", HOST, port);
    running->listener = std::thread([&server] { server.listen_after_bind(); });
    // Without this a test could send a request, or destroy the server, before it runs.
    while (!server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock lock(running->mutex);
        // Set under the mutex, so a stalled reply cannot miss it between its check and its sleep.
        running->closing = true;
    }
    // Must come before the join, which would otherwise wait for replies that are still stalling.
    running->closed.notify_all();
    running->server->stop();
    running->listener.join();
}

std::string LoopbackServer::address(std::string_view path) const {
    return running->origin + std::string(path);
}

void LoopbackServer::serve(const std::string& path, Reply reply) {
    // The handler keeps the reply and gives out a copy for each request.
    handle(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void LoopbackServer::serveTheRest(Reply reply) {
    const std::scoped_lock lock(running->mutex);
    running->otherwise = std::move(reply);
}

void LoopbackServer::handle(const std::string& path, std::function<Reply(const Request&)> handler) {
    const std::scoped_lock lock(running->mutex);
    running->handlers[path] = std::move(handler);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests(std::string_view path) const {
    const std::scoped_lock lock(running->mutex);
    std::vector<Request> found = running->requests;
    // An empty path keeps them all. The list is a copy, so later requests do not change it.
    std::erase_if(found, [&](const Request& each) { return !path.empty() && each.path != path; });
    return found;
}

} // namespace test
