#pragma once

#include "runtime/base/Text.h"
#include "runtime/io/Files.h"

namespace runtime {

/// The addresses and values that a publisher sets, from the installed "build-settings.xml".
class BuildSettings {
public:
    /// Without that file nothing is set. Throws an Error if it is not well-formed.
    explicit BuildSettings(const Files& files);

    /// The fallback serves only for a setting that is missing, not for an empty one.
    std::string get(std::string_view name, std::string_view fallback = {}) const;
    void set(std::string_view name, std::string value);

private:
    TextMap<std::string> values;
};

} // namespace runtime
