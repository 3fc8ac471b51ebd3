#include "runtime/io/HttpExchange.h"

#include "runtime/base/Error.h"

#include <algorithm>
#include <filesystem>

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
        encoded += code <= ' ' || code > '~' ? percentEncode({&byte, 1}) : std::string(1, byte);
    }
    return encoded;
}

} // namespace

HttpConnections::HttpConnections() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK)
        multi.reset(curl_multi_init());
    if (!multi)
        throw Error("the network library cannot start");
    curl_multi_setopt(multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS, CONNECTIONS_PER_HOST);
}

HttpExchange::HttpExchange(std::shared_ptr<HttpConnections> shared, const std::string& address,
                           const std::optional<std::string>& body, std::size_t sizeLimit)
    : connections(std::move(shared)), sizeLimit(sizeLimit), easy(curl_easy_init()) {
    CURL* request = easy.get();
    curl_easy_setopt(request, CURLOPT_URL, fitForTheWire(address).c_str());
    curl_easy_setopt(request, CURLOPT_PRIVATE, this);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(request, CURLOPT_ERRORBUFFER, complaint.data());
    curl_easy_setopt(request, CURLOPT_USERAGENT, "Vellumere");
    curl_easy_setopt(request, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    // Otherwise cancelling would wait for a name server's answer.
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
    if (body)
        curl_easy_setopt(request, CURLOPT_COPYPOSTFIELDS, body->c_str());
    restrict();

    if (curl_multi_add_handle(connections->multi.get(), request) != CURLM_OK)
        result = CURLE_FAILED_INIT;
    ++connections->exchanges;
}

HttpExchange::~HttpExchange() {
    curl_multi_remove_handle(connections->multi.get(), easy.get());
    --connections->exchanges;
}

void HttpExchange::restrict() {
    CURL* request = easy.get();
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, REDIRECT_LIMIT);
    curl_easy_setopt(request, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(sizeLimit));
    // Certificates are checked either way, but reading the system's whole bundle of authorities
    // takes several frames, and its directory gives just the one that is needed.
    if (std::error_code missing; std::filesystem::is_directory(textInfo(CURLINFO_CAPATH), missing))
        curl_easy_setopt(request, CURLOPT_CAINFO, nullptr);
}

void HttpExchange::advance() {
    CURLM* multi = connections->multi.get();
    int remaining = 0;
    curl_multi_perform(multi, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
        void* exchange = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
        static_cast<HttpExchange*>(exchange)->result = message->data.result;
    }
}

LoadProgress HttpExchange::progress() const {
    if (!isSuccess(status()))
        return {};
    const auto amount = [&](CURLINFO which) {
        curl_off_t bytes = 0;
        curl_easy_getinfo(easy.get(), which, &bytes);
        return static_cast<std::size_t>(std::max<curl_off_t>(bytes, 0));
    };
    return {amount(CURLINFO_SIZE_DOWNLOAD_T), amount(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T)};
}

std::string HttpExchange::failure() const {
    if (result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED)
        return "the reply is too large";
    if (result != CURLE_OK)
        return complaint[0] != '\0' ? complaint.data() : curl_easy_strerror(*result);
    return isSuccess(status()) ? "" : fmt::format("the server answered with status {}", status());
}

HttpReply HttpExchange::takeReply() {
    return {std::move(received), textInfo(CURLINFO_EFFECTIVE_URL), textInfo(CURLINFO_CONTENT_TYPE)};
}

std::size_t HttpExchange::receive(char* bytes, std::size_t, std::size_t count, void* exchange) {
    auto& self = *static_cast<HttpExchange*>(exchange);
    if (count > self.sizeLimit - self.received.size())
        return CURL_WRITEFUNC_ERROR;
    self.received.append(bytes, count);
    return count;
}

long HttpExchange::status() const {
    long code = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &code);
    return code;
}

std::string HttpExchange::textInfo(CURLINFO which) const {
    const char* text = nullptr;
    curl_easy_getinfo(easy.get(), which, &text);
    return text ? text : "";
}

} // namespace runtime
