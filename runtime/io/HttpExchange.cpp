/*
 * Runs HTTP requests through libcurl without blocking. Each exchange puts its own easy handle into
 * the multi handle of the shared connections, so one call of advance moves them all on and gives
 * the finished ones their results. Body bytes gather in memory through receive. A caller advances
 * until the exchange has ended, asks for the failure, then takes the reply.
 */
#include "runtime/io/HttpExchange.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace runtime {
namespace {

constexpr long REDIRECT_LIMIT = 10;
constexpr long CONNECTIONS_PER_HOST = 6;

bool isSuccess(long status) {
    return status >= 200 && status < 300;
}

/// Encodes what no request line can carry, as a browser does, and leaves the rest as it stands.
std::string fitForTheWire(std::string_view address) {
    std::string encoded;
    for (const char& byte : address) {
        const auto code = static_cast<unsigned char>(byte);
        // A "%" stays, so what is already encoded is not encoded twice: "a b%20c" becomes
        // "a%20b%20c".
        encoded += code <= ' ' || code > '~' ? percentEncode({&byte, 1}) : std::string(1, byte);
    }
    return encoded;
}

} // namespace

HttpConnections::HttpConnections() : multi(curl.multiInit(), curl.multiCleanup) {
    curl.multiSetopt(multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS, CONNECTIONS_PER_HOST);
}

HttpExchange::HttpExchange(std::shared_ptr<HttpConnections> shared, const std::string& address,
                           const std::optional<std::string>& body, std::size_t sizeLimit)
    : connections(std::move(shared)), curl(connections->curl), sizeLimit(sizeLimit),
      easy(curl.easyInit(), curl.easyCleanup) {
    CURL* request = easy.get();
    curl.easySetopt(request, CURLOPT_URL, fitForTheWire(address).c_str());
    // By this pointer advance gets from a finished easy handle to its exchange, so the object must
    // stay where it is.
    curl.easySetopt(request, CURLOPT_PRIVATE, this);
    curl.easySetopt(request, CURLOPT_WRITEFUNCTION, receive);
    curl.easySetopt(request, CURLOPT_WRITEDATA, this);
    curl.easySetopt(request, CURLOPT_ERRORBUFFER, complaint.data());
    curl.easySetopt(request, CURLOPT_USERAGENT, "Vellumere");
    curl.easySetopt(request, CURLOPT_ACCEPT_ENCODING, "");
    curl.easySetopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    // Otherwise cancelling would wait for a name server's answer.
    curl.easySetopt(request, CURLOPT_QUICK_EXIT, 1L);
    if (body)
        curl.easySetopt(request, CURLOPT_COPYPOSTFIELDS, body->c_str());
    restrict();

    // A request that was not added gets no message from libcurl, so without a result here it would
    // never end.
    if (curl.multiAddHandle(connections->multi.get(), request) != CURLM_OK)
        result = CURLE_FAILED_INIT;
    ++connections->exchanges;
}

HttpExchange::~HttpExchange() {
    // The handle has to leave the multi handle before its cleanup, which `easy` does after this
    // body has run.
    curl.multiRemoveHandle(connections->multi.get(), easy.get());
    --connections->exchanges;
}

void HttpExchange::restrict() {
    CURL* request = easy.get();
    curl.easySetopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easySetopt(request, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.easySetopt(request, CURLOPT_MAXREDIRS, REDIRECT_LIMIT);
    // This stops a reply that declares too great a length; receive stops one that declares none or
    // grows when unpacked.
    curl.easySetopt(request, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(sizeLimit));
    // Certificates are checked either way, but reading the system's whole bundle of authorities
    // takes several frames, and its directory gives just the one that is needed.
    if (std::error_code missing; std::filesystem::is_directory(textInfo(CURLINFO_CAPATH), missing))
        curl.easySetopt(request, CURLOPT_CAINFO, nullptr);
}

void HttpExchange::advance() {
    // With two exchanges at round 4, the first to ask finds its count current, performs and makes
    // it 5. The second holds 4 against 5, catches up and returns. On the next turn both hold 5
    // again.
    if (std::exchange(roundsSeen, connections->rounds) != connections->rounds)
        return;
    roundsSeen = ++connections->rounds;

    CURLM* multi = connections->multi.get();
    int remaining = 0;
    curl.multiPerform(multi, &remaining);
    while (const CURLMsg* message = curl.multiInfoRead(multi, &remaining)) {
        void* exchange = nullptr;
        curl.easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
        static_cast<HttpExchange*>(exchange)->result = message->data.result;
    }
}

LoadProgress HttpExchange::progress() const {
    if (!isSuccess(status()))
        return {};
    const auto amount = [&](CURLINFO which) {
        curl_off_t bytes = 0;
        curl.easyGetinfo(easy.get(), which, &bytes);
        // libcurl gives -1 for an unknown length, which becomes the 0 that LoadProgress has for
        // it.
        return static_cast<std::size_t>(std::max<curl_off_t>(bytes, 0));
    };
    return {amount(CURLINFO_SIZE_DOWNLOAD_T), amount(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T)};
}

std::string HttpExchange::failure() const {
    if (result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED)
        return "the reply is too large";
    if (result != CURLE_OK)
        return complaint[0] != '\0' ? complaint.data() : curl.easyStrerror(*result);
    // To libcurl a 404 is a transfer that went well, so the status is checked too.
    return isSuccess(status()) ? "" : fmt::format("the server answered with status {}", status());
}

HttpReply HttpExchange::takeReply() {
    return {std::move(received), textInfo(CURLINFO_EFFECTIVE_URL), textInfo(CURLINFO_CONTENT_TYPE)};
}

std::size_t HttpExchange::receive(char* bytes, std::size_t, std::size_t count, void* exchange) {
    auto& self = *static_cast<HttpExchange*>(exchange);
    // What is held never exceeds the limit, so the subtraction cannot wrap. With a limit of 10 and
    // 8 held, 2 more bytes fit and 3 end the transfer.
    if (count > self.sizeLimit - self.received.size())
        return CURL_WRITEFUNC_ERROR;
    self.received.append(bytes, count);
    return count;
}

long HttpExchange::status() const {
    long code = 0;
    curl.easyGetinfo(easy.get(), CURLINFO_RESPONSE_CODE, &code);
    return code;
}

std::string HttpExchange::textInfo(CURLINFO which) const {
    const char* text = nullptr;
    curl.easyGetinfo(easy.get(), which, &text);
    return text ? text : "";
}

} // namespace runtime
