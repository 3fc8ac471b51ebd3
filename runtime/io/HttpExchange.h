#pragma once

#include "runtime/io/CurlLibrary.h"
#include "runtime/io/Http.h"

#include <array>
#include <optional>

namespace runtime {

/// The connections that an app's requests share. For the runtime's own sources.
class HttpConnections {
public:
    /// Throws an Error if the network library is missing.
    HttpConnections();

    bool isBusy() const { return exchanges > 0; }

private:
    friend class HttpExchange;

    CurlLibrary curl;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi;
    int exchanges = 0;
    unsigned rounds = 0; ///< How often all the exchanges have been advanced.
};

/// One request on the wire, from its construction to its destruction.
class HttpExchange {
public:
    /// With a body it is a form's POST.
    HttpExchange(std::shared_ptr<HttpConnections> connections, const std::string& address,
                 const std::optional<std::string>& body, std::size_t sizeLimit);
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;
    ~HttpExchange();

    /// Does what can be done without waiting, for all requests; unless another of them has had that
    /// done since this one last asked, so that a turn of the loop does it once, however many wait.
    void advance();

    /// Of a reply that is a success so far.
    LoadProgress progress() const;
    bool hasEnded() const { return result.has_value(); }
    /// Once it has ended: what went wrong, or the empty text.
    std::string failure() const;
    HttpReply takeReply();

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* exchange);

    void restrict();
    long status() const;
    std::string textInfo(CURLINFO which) const;

    std::shared_ptr<HttpConnections> connections;
    const CurlLibrary& curl;
    std::size_t sizeLimit;
    unsigned roundsSeen = connections->rounds;
    std::string received;
    std::array<char, CURL_ERROR_SIZE> complaint{};
    std::optional<CURLcode> result;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy;
};

} // namespace runtime
