#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tools {

/// What is wrong with the content, told as a compiler tells it: a line for each fault, which begins
/// with its place.
class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& place, const std::string& fault)
        : ContentError(place, std::vector{fault}) {}
    ContentError(const std::string& place, const std::vector<std::string>& faults)
        : std::runtime_error(lines(place, faults)) {}

private:
    static std::string lines(const std::string& place, const std::vector<std::string>& faults) {
        std::string text;
        for (const std::string& fault : faults)
            text += fmt::format("{}{}: {}", text.empty() ? "" : "\n", place, fault);
        return text;
    }
};

} // namespace tools
