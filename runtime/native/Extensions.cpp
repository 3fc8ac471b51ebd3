/*
 * Keeps native extensions by the pair of id and context type, and wraps the one found in a context
 * that shares its ownership.
 */
#include "runtime/native/Extensions.h"

namespace runtime {

void Extensions::add(std::string_view id, std::string_view contextType,
                     std::shared_ptr<NativeExtension> extension) {
    // Adding the same pair again replaces the entry, but contexts made earlier keep the old
    // extension.
    present[{std::string(id), std::string(contextType)}] = std::move(extension);
}

ExtensionContext Extensions::createContext(std::string_view id,
                                           std::string_view contextType) const {
    const auto found = present.find({std::string(id), std::string(contextType)});
    return ExtensionContext(found == present.end() ? nullptr : found->second);
}

} // namespace runtime
