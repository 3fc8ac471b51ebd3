/*
 * Splits, trims, lowers and replaces text byte by byte, independent of the locale.
 */
#include "runtime/base/Text.h"

namespace runtime {

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Positions are relative to what is left, as each round removes a piece and its separator from
    // the view.
    for (std::size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

// The result is a view of the caller's characters and is valid only as long as they are.
std::string_view trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == text.npos)
        return {};
    return text.substr(first, text.find_last_not_of(BLANKS) + 1 - first);
}

std::string toLower(std::string_view text) {
    std::string lowered(text);
    for (char& letter : lowered)
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
    return lowered;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 for ever. The search resumes behind each match and never
    // looks at inserted text, so replacing "a" by "aa" in "aba" ends with "aabaa".
    for (std::size_t at = text.find(from); at != text.npos && !from.empty(); at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

} // namespace runtime
