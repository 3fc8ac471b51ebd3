/*
 * Loads a page in rounds that share one `PageSource`. Each parse shows which style sheets are
 * wanted; once they have ended, the page is parsed again, until a parse asks for nothing new. Then
 * the pictures are fetched into the same source, which the finished page reads from. `awaited`
 * counts open requests, and the last to end starts the next step.
 */
#include "runtime/web/PageLoad.h"

#include "runtime/base/Error.h"
#include "runtime/graphics/Decoding.h"

#include <ranges>
#include <utility>

namespace runtime {
namespace {

constexpr std::size_t TEXT_LIMIT = 2 << 20;
constexpr std::size_t PICTURE_FILE_LIMIT = 8 << 20;
/// Of all a page's pictures together.
constexpr double PIXEL_LIMIT = 32'000'000;

} // namespace

PageLoad::PageLoad(Scope& scope, Http& http, const Fonts& fonts, std::string_view address,
                   Size viewport, LoadEvents<std::shared_ptr<Page>> events)
    : scope(scope), http(http), fonts(fonts), viewport(viewport), events(std::move(events)) {
    requests.push_back(http.get(
        scope, address,
        {std::bind_front(&PageLoad::receivePage, this), std::bind_front(&PageLoad::fail, this)},
        TEXT_LIMIT));
}

void PageLoad::receivePage(HttpReply reply) {
    // References are resolved against the address in the reply, not the one asked for.
    source->address = std::move(reply.address);
    source->html = std::move(reply.body);
    parse();
}

void PageLoad::parse() {
    // Only parsing shows which style sheets are wanted, and those may import more.
    try {
        page = std::make_shared<Page>(source, fonts, viewport);
    } catch (const Error& failure) {
        return fail(failure.what());
    }
    // Each handler writes through a reference to its map entry, so entries must stay in place
    // until the replies are in.
    for (auto& [address, text] : source->styleSheets)
        fetch(
            address, TEXT_LIMIT, [&text = text](std::string sheet) { text = std::move(sheet); },
            &PageLoad::parse);
    if (awaited == 0)
        fetchPictures();
}

void PageLoad::fetchPictures() {
    for (const std::string& address : source->pictures | std::views::keys)
        fetch(address, PICTURE_FILE_LIMIT,
              std::bind_front(&PageLoad::receivePicture, this, address), &PageLoad::finish);
    if (awaited == 0)
        finish();
}

void PageLoad::receivePicture(const std::string& address, std::string_view file) {
    try {
        const Size size = measurePicture(file);
        // Added before the check and never taken back: after 30 million pixels, a picture of 3
        // million is left out, and so is each one after it. Measuring first avoids decoding a
        // picture that won't be kept.
        pixels += size.width * size.height;
        if (pixels <= PIXEL_LIMIT)
            source->pictures[address] = decodePicture(file);
    } catch (const Error& failure) {
        scope.diagnostics().trace("The page goes without {}: {}", address, failure.what());
    }
}

void PageLoad::fetch(const std::string& address, std::size_t sizeLimit,
                     std::function<void(std::string)> receive, void (PageLoad::*next)()) {
    // Keeps the rounds finite: a sheet that failed or came empty is not asked for again.
    if (!fetched.insert(address).second)
        return;
    const auto onEnd = [this, next] {
        // `next` may end in an event that destroys this object, so nothing may follow it.
        if (--awaited == 0)
            (this->*next)();
    };
    const auto onLoaded = [receive = std::move(receive), onEnd](HttpReply reply) {
        receive(std::move(reply.body));
        onEnd();
    };
    // Counted before the request is made, so that its end always finds it included.
    ++awaited;
    requests.push_back(
        http.get(scope, address, {onLoaded, [onEnd](const std::string&) { onEnd(); }}, sizeLimit));
}

void PageLoad::finish() {
    // The events are moved out first, because the handler may destroy this object while it runs.
    std::exchange(events, {}).onLoaded(std::move(page));
}

void PageLoad::fail(const std::string& reason) {
    std::exchange(events, {}).fail(reason);
}

} // namespace runtime
