#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace runtime {

/// Keeps empty pieces: "a,,b," gives four, and the empty text gives one.
std::vector<std::string> split(std::string_view text, char separator);

std::string_view trim(std::string_view text);

/// Lowers the ASCII letters only.
std::string toLower(std::string_view text);

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

/// A table by name in which looking a name up allocates nothing.
template <typename T>
using TextMap = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;

} // namespace runtime
