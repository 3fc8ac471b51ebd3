/*
 * Fetches bytes from the web or a file and turns them into text, sound, pictures or display
 * modules. The typed loads go through loadBytes with the caller's events wrapped by converting, so
 * a failed conversion reaches the same onFailed as a failed fetch. Apart from that, it keeps a
 * table of linked module factories by address.
 */
#include "runtime/modules/Loaders.h"

#include "runtime/base/Error.h"
#include "runtime/graphics/Decoding.h"

namespace runtime {
namespace {

/// The events of a load of bytes that `convert` then makes into the content, or throws an Error at.
template <typename Content, typename Convert>
LoadEvents<std::string> converting(const LoadEvents<Content>& events, Convert convert) {
    const auto onLoaded = [events, convert](std::string bytes) {
        Content content;
        // Only the conversion is guarded. An Error thrown by the caller's own onLoaded is not
        // reported as a failed load.
        try {
            content = convert(std::move(bytes));
        } catch (const Error& failure) {
            return events.fail(failure.what());
        }
        if (events.onLoaded)
            events.onLoaded(std::move(content));
    };
    return {onLoaded, events.onFailed, events.onProgress};
}

std::string withoutByteOrderMark(std::string text) {
    constexpr std::string_view MARK = "\xEF\xBB\xBF";
    // The mark is three bytes long, so a five-byte text that starts with it keeps its last two. A
    // mark further on stays.
    if (text.starts_with(MARK))
        text.erase(0, MARK.size());
    return text;
}

} // namespace

Handle Loaders::loadBytes(Scope& scope, std::string_view address, LoadEvents<std::string> events) {
    if (Http::isWebAddress(address)) {
        // Only the body goes on to the caller; the rest of the reply is dropped.
        const auto onReply = [onLoaded = std::move(events.onLoaded)](HttpReply reply) {
            if (onLoaded)
                onLoaded(std::move(reply.body));
        };
        return http.get(scope, address,
                        {onReply, std::move(events.onFailed), std::move(events.onProgress)});
    }
    // A file is read in one go, so there is no progress to tell.
    const auto reading =
        converting(events, [this](const std::string& file) { return files.read(file); });
    // The read runs from the scope's timer, not inside this call, so its result and its failure
    // both arrive through the events, as for the web. The address is copied because the caller's
    // view may be gone by then.
    return scope.after(0, std::bind_front(reading.onLoaded, std::string(address)));
}

Handle Loaders::loadText(Scope& scope, std::string_view address,
                         const LoadEvents<std::string>& events) {
    return loadBytes(scope, address, converting(events, withoutByteOrderMark));
}

Handle Loaders::loadSound(Scope& scope, std::string_view address,
                          const LoadEvents<SoundPtr>& events) {
    return loadBytes(scope, address,
                     converting(events, [name = std::string(address)](std::string bytes) {
                         return Sound::fromBytes(std::move(bytes), name);
                     }));
}

Handle Loaders::loadDisplayModule(Scope& scope, std::string_view address,
                                  const LoadEvents<DisplayModulePtr>& events) {
    return loadBytes(scope, address,
                     converting(events, [origin = originOf(address)](std::string_view bytes) {
                         // The bytes are a view of a string that lives only until the callback
                         // returns. The origin is worked out beforehand, while the address is
                         // still valid.
                         return DisplayModule::read(bytes, origin);
                     }));
}

Handle Loaders::loadPicture(Scope& scope, std::string_view address,
                            const LoadEvents<BitmapPtr>& events, double density) {
    return loadBytes(scope, address, converting(events, [density](std::string_view bytes) {
                         return decodePicture(bytes, density);
                     }));
}

Handle Loaders::loadVisual(Scope& scope, std::string_view address, const LoadEvents<Visual>& events,
                           double density) {
    return loadBytes(
        scope, address,
        converting(events, [density, origin = originOf(address)](std::string_view bytes) {
            // The content decides, not the address: whatever is not recognised as a picture is
            // read as a module, and fails there if it is neither.
            return isPicture(bytes) ? Visual(decodePicture(bytes, density))
                                    : Visual(DisplayModule::read(bytes, origin));
        }));
}

DisplayModule::Origin Loaders::originOf(std::string_view address) {
    return Http::isWebAddress(address) ? DisplayModule::Origin::web : DisplayModule::Origin::local;
}

void Loaders::linkModule(std::string_view address, ModuleFactory factory) {
    // A second factory for the same address replaces the first.
    linked.insert_or_assign(std::string(address), std::move(factory));
}

ModuleFactory Loaders::linkedModule(std::string_view address) const {
    const auto module = linked.find(address);
    return module == linked.end() ? nullptr : module->second;
}

} // namespace runtime
