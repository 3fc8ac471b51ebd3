/*
 * Starts web requests and reports their outcome through the loop. Each request is polled: a check
 * advances its exchange, reports progress, and ends it on completion or a time limit. Failures
 * found before sending are also reported on a later turn, so the caller has its handle before any
 * event arrives.
 */
#include "runtime/io/Http.h"

#include "runtime/base/Error.h"
#include "runtime/base/Text.h"
#include "runtime/io/HttpExchange.h"

namespace runtime {
namespace {

constexpr const char* FAILURE_KIND = "Network error: ";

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
        // Only a change in the amount loaded restarts the stall clock. If the last came at 10,000
        // ms, the request fails at the first check from 40,000 ms on; the limit on the whole time
        // holds even while data trickles in.
        if (const LoadProgress progress = exchange->progress(); progress.loaded != loaded) {
            loaded = progress.loaded;
            lastHeard = scope.now();
            if (events.onProgress)
                events.onProgress(progress);
            // The progress handler may have cancelled the request, which destroys the exchange
            // used below.
            if (!active())
                return;
        }
        if (exchange->hasEnded())
            end(exchange->failure());
        else if (scope.now() - lastHeard >= Http::STALL_LIMIT ||
                 scope.now() - begun >= Http::TIME_LIMIT)
            end("the request timed out");
    }

    // The reply is taken out first, because cancelling destroys the exchange. Cancelling comes
    // before the events, so that polling has stopped when a handler runs.
    void end(const std::string& failure) {
        HttpReply reply = exchange->takeReply();
        cancel();
        if (!failure.empty())
            events.fail(FAILURE_KIND + failure);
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

Handle Http::get(Scope& scope, std::string_view address, LoadEvents<HttpReply> events,
                 std::size_t sizeLimit) {
    return start(scope, address, std::nullopt, std::move(events), sizeLimit);
}

Handle Http::post(Scope& scope, std::string_view address, const Query& form,
                  LoadEvents<HttpReply> events) {
    return start(scope, address, encodeQuery(form), std::move(events), SIZE_LIMIT);
}

// Before the first request that can be sent there are no connections, hence nothing to wait for.
bool Http::isBusy() const {
    return connections && connections->isBusy();
}

Handle Http::start(Scope& scope, std::string_view address, const std::optional<std::string>& body,
                   LoadEvents<HttpReply> events, std::size_t sizeLimit) {
    // The address is copied because the caller's view may be gone by the later turn. An address
    // that is not a web one skips the responder and fails below.
    if (standIn && isWebAddress(address))
        return scope.after(0, [=, this, address = std::string(address)] {
            std::optional<std::string> reply = standIn(address);
            if (!reply || reply->size() > sizeLimit)
                events.fail(FAILURE_KIND + std::string("there is no reply"));
            else if (events.onLoaded)
                events.onLoaded({std::move(*reply), address});
        });
    try {
        if (!isWebAddress(address))
            throw Error("no web address was given");
        // If this throws, the pointer stays null and the next request tries again.
        if (!connections)
            connections = std::make_shared<HttpConnections>();
    } catch (const Error& failure) {
        return scope.after(
            0, [events = std::move(events), reason = FAILURE_KIND + std::string(failure.what())] {
                events.fail(reason);
            });
    }
    auto exchange =
        std::make_unique<HttpExchange>(connections, std::string(address), body, sizeLimit);
    return std::make_shared<Request>(scope, std::move(exchange), std::move(events))->start();
}

} // namespace runtime
