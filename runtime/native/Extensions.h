#pragma once

#include "runtime/native/ExtensionContext.h"

#include <map>

namespace runtime {

/// The native extensions of the device. A desktop has none.
class Extensions {
public:
    void add(std::string_view id, std::string_view contextType,
             std::shared_ptr<NativeExtension> extension);

    /// The context tests false if nothing was added under that id and type.
    ExtensionContext createContext(std::string_view id, std::string_view contextType) const;

private:
    std::map<std::pair<std::string, std::string>, std::shared_ptr<NativeExtension>> present;
};

} // namespace runtime
