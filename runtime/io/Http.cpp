#include "runtime/io/Http.h"

#include "runtime/base/Text.h"
#include "runtime/io/HttpExchange.h"

namespace runtime {
namespace {

/// Watches an exchange from the loop and tells of its course. Its watch owns it.
class Request : public Subscription, public std::enable_shared_from_this<Request> {
public:
    Request(Scope& scope, std::unique_ptr<HttpExchange> exchange, LoadEvents<HttpReply> events)
        : scope(scope), exchange(std::move(exchange)), events(std::move(events)),
          begun(scope.now()), lastHeard(begun) {}

    Handle start() {
        // Polling from now on could end the request within this very turn.
        watch = scope.after(0, [self = shared_from_this()] {
            self->watch = self->scope.poll([self] { self->check(); });
        });
        return scope.adopt(shared_from_this());
    }

private:
    void check() {
        exchange->advance();
        if (const LoadProgress progress = exchange->progress(); progress.loaded != loaded) {
            loaded = progress.loaded;
            lastHeard = scope.now();
            if (events.onProgress)
                events.onProgress(progress);
            if (!active())
                return;
        }
        if (exchange->hasEnded())
            end(exchange->failure());
        else if (scope.now() - lastHeard >= Http::STALL_LIMIT ||
                 scope.now() - begun >= Http::TIME_LIMIT)
            end("the request timed out");
    }

    void end(const std::string& failure) {
        HttpReply reply = exchange->takeReply();
        cancel();
        if (!failure.empty())
            events.fail("Network error: " + failure);
        else if (events.onLoaded)
            events.onLoaded(std::move(reply));
    }

    void onCancel() override {
        exchange.reset();
        watch.cancel();
    }

    Scope& scope;
    std::unique_ptr<HttpExchange> exchange;
    LoadEvents<HttpReply> events;
    Milliseconds begun;
    Milliseconds lastHeard;
    std::size_t loaded = 0;
    Handle watch;
};

} // namespace

bool Http::isWebAddress(std::string_view address) {
    const std::string beginning = toLower(address.substr(0, 8));
    return beginning.starts_with("http://") || beginning.starts_with("https://");
}

std::string Http::resolve(std::string_view base, std::string_view link) {
    link = trim(link);
    if (!schemeOf(link).empty())
        return std::string(link);
    if (link.empty() || link.starts_with('#'))
        return std::string(base.substr(0, base.find('#'))).append(link);

    const CHandle<CURLU, curl_url_cleanup> address(curl_url());
    for (const std::string_view part : {base, link})
        if (curl_url_set(address.get(), CURLUPART_URL, std::string(part).c_str(),
                         CURLU_ALLOW_SPACE) != CURLUE_OK)
            return "";
    char* text = nullptr;
    curl_url_get(address.get(), CURLUPART_URL, &text, 0);
    const CHandle<char, curl_free> whole(text);
    return whole ? whole.get() : "";
}

Handle Http::get(Scope& scope, std::string_view address, LoadEvents<HttpReply> events,
                 std::size_t sizeLimit) {
    return start(scope, address, std::nullopt, std::move(events), sizeLimit);
}

Handle Http::post(Scope& scope, std::string_view address, const Query& form,
                  LoadEvents<HttpReply> events) {
    return start(scope, address, encodeQuery(form), std::move(events), SIZE_LIMIT);
}

bool Http::isBusy() const {
    return connections && connections->isBusy();
}

Handle Http::start(Scope& scope, std::string_view address, const std::optional<std::string>& body,
                   LoadEvents<HttpReply> events, std::size_t sizeLimit) {
    if (!isWebAddress(address))
        return scope.after(0, [events = std::move(events)] {
            events.fail("Network error: no web address was given");
        });
    if (!connections)
        connections = std::make_shared<HttpConnections>();
    auto exchange =
        std::make_unique<HttpExchange>(connections, std::string(address), body, sizeLimit);
    return std::make_shared<Request>(scope, std::move(exchange), std::move(events))->start();
}

} // namespace runtime
