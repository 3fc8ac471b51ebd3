// What libFuzzer calls. In the environment, FUZZ_TARGET names the target and FUZZ_WORDS its
// dictionary.

#include "fuzz/Targets.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iomanip>
#include <random>
#include <string>

// NOLINTBEGIN(readability-identifier-naming)
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

namespace {

// Texts that `mutated` puts in place of a field or uses as the value of a setting. Several sit at
// numeric edges: 2147483648 is one more than a signed 32-bit integer holds.
constexpr std::array EXTREMES{
    "",      "0",      "-1",   "0.001", "0.5",  "2",   "255",      "4000",      "32768",
    "70000", "1e9",    "-1e9", "1e-9",  "1e38", "NaN", "Infinity", "-Infinity", "2147483648",
    "1e308", "1e-320", "true", "false", "null", "{}",  "[]",       "{param1}",
};

// An unset variable becomes an empty text, because callers build strings and views from the result
// and a null pointer would be undefined behaviour there.
const char* fromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

std::vector<std::string> readWords() {
    // One word is there from the start, so the list is never empty and `random() % WORDS.size()`
    // never divides by zero, even if the dictionary cannot be opened.
    std::vector<std::string> words{"word"};
    std::ifstream dictionary(fromEnvironment("FUZZ_WORDS"));
    for (std::string word; dictionary >> std::quoted(word);)
        words.push_back(word);
    return words;
}

/// Changes a text by whole values and lines, which mostly leaves XML and JSON well-formed.
class TextMutator {
public:
    TextMutator(std::string text, unsigned seed) : text(std::move(text)), random(seed) {}

    std::string mutated() {
        const Span field = pick(FIELD_ENDS);
        const Span line = pick("\n");
        // Static, so the dictionary is read once per process and not for each mutation.
        static const std::vector<std::string> WORDS = readWords();
        const std::string word = WORDS[random() % WORDS.size()];
        const std::string extreme = EXTREMES[random() % EXTREMES.size()];
        switch (random() % 8) {
        case 0:
        case 1:
            return with(field, extreme);
        case 2:
            return with(field, textOf(pick(FIELD_ENDS)));
        case 3:
            return with(field, garbled(textOf(field)));
        case 4:
            // A span of length 0 replaces nothing, so the copied line is inserted before the
            // chosen one.
            return with({line.start, 0}, textOf(pick("\n")) + '\n');
        case 5:
            return with(field, word);
        case 6:
            return withSetting(line, word, extreme);
        default:
            return with(line, "");
        }
    }

private:
    static constexpr std::string_view FIELD_ENDS = "\"<>,;:=\n";

    struct Span {
        std::size_t start;
        std::size_t length;
    };

    /// What lies between two of those characters. A short one is as likely as a long one, and the
    /// names in a tag are passed over.
    Span pick(std::string_view ends) {
        // For `<a b="1">` only `1` is collected: `a b` follows a `<` and ends at `=`, and the
        // other pieces are empty.
        std::vector<Span> spans;
        for (std::size_t start = 0; start <= text.size();) {
            // At the end of the text `end` equals its size, where `text[end]` is still valid and
            // reads as a null character.
            const std::size_t end = std::min(text.find_first_of(ends, start), text.size());
            const bool isName =
                ends == FIELD_ENDS && (text[end] == '=' || (start > 0 && text[start - 1] == '<'));
            if (end > start && !isName)
                spans.push_back({start, end - start});
            start = end + 1;
        }
        // With nothing to pick, the empty span at 0 turns a replacement into an insertion at the
        // front.
        return spans.empty() ? Span{0, 0} : spans[random() % spans.size()];
    }

    std::string textOf(Span span) const { return text.substr(span.start, span.length); }

    std::string with(Span span, std::string_view replacement) const {
        return std::string(text).replace(span.start, span.length, replacement);
    }

    /// As an attribute if the line has an element, else as an action.
    std::string withSetting(Span line, const std::string& name, const std::string& value) const {
        // The search starts behind `<` and one more character. `<a b="1">` with `word` and `0`
        // becomes `<a word="0" b="1">`.
        const std::size_t tagEnd = textOf(line).find_first_of(" />", 2);
        if (text[line.start] == '<' && tagEnd != std::string::npos)
            return with({line.start + tagEnd, 0}, ' ' + name + "=\"" + value + '"');
        return with({line.start, 0}, "setVar," + name + ',' + value + '\n');
    }

    static std::string garbled(std::string value) {
        constexpr std::size_t GROWTH = 40;
        const std::size_t size = value.size();
        // The mutator works in place, so the buffer first gets 40 spare bytes; the second resize
        // cuts it to the length that was returned.
        value.resize(size + GROWTH);
        value.resize(
            LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(value.data()), size, value.size()));
        return value;
    }

    std::string text;
    // Seeded only from the constructor, so the same text, seed and dictionary choose the same
    // mutation again.
    std::mt19937 random;
};

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
    // Every fourth seed value leaves the work to libFuzzer's own byte mutations, which also reach
    // malformed input.
    if (seed % 4 == 0)
        return LLVMFuzzerMutate(data, size, room);
    // The text is a copy, so `data` can be overwritten afterwards. It is cut to `room`, the most
    // that the buffer holds.
    const std::string text = TextMutator({data, data + size}, seed).mutated().substr(0, room);
    std::ranges::copy(text, data);
    return text.size();
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    fuzz::targetNamed(fromEnvironment("FUZZ_TARGET"))({data, size});
    return 0;
}
// NOLINTEND(readability-identifier-naming)
