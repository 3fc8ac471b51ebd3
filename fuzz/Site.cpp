/*
 * Serves the files of a mock site out of one fuzz input. The constructor cuts the input into
 * `files`, with checksums repaired, and `at` then looks an address up among these and the stock
 * files. A ".dat" that is still a plain index goes through `packed`, which builds the archive anew
 * on each call.
 */
#include "fuzz/Site.h"

#include "fuzz/Checksums.h"
#include "fuzz/Fixture.h"
#include "runtime/base/Error.h"

namespace fuzz {

using namespace runtime;

Site::Site(std::string_view input, const std::string& firstName) {
    constexpr std::string_view DIVIDER = "\n--- ";
    std::string name = firstName;
    while (true) {
        const std::size_t end = input.find(DIVIDER);
        files[name] = withChecksums(std::string(input.substr(0, end)));
        if (end == input.npos)
            break;
        input.remove_prefix(end + DIVIDER.size());
        name = input.substr(0, input.find('\n'));
        // The last name may end without a line break; the minimum then keeps the cut within the
        // input.
        input.remove_prefix(std::min(name.size() + 1, input.size()));
    }
}

std::optional<std::string> Site::at(std::string_view address) const {
    const archive::Entries::value_type* best = nullptr;
    // The input's own files come first, so at equal length they win over stock files.
    for (const archive::Entries* source : {&files, &fixture::stockFiles()})
        for (const auto& file : *source)
            if (contains(address, file.first) && (!best || file.first.size() > best->first.size()))
                best = &file;
    if (!best)
        return std::nullopt;
    const auto& [name, content] = *best;
    return name.ends_with(".dat") && !content.starts_with("PK") ? packed(content) : content;
}

std::string Site::packed(const std::string& index) const {
    archive::Entries entries{{"index.xml", index}};
    for (const archive::Entries* source : {&files, &fixture::stockFiles()})
        for (const auto& file : *source)
            if (contains(index, '"' + file.first + '"'))
                entries.insert(file);
    try {
        return archive::pack(entries);
    } catch (const Error&) {
        return {}; // No archive can hold a file of that name.
    }
}

} // namespace fuzz
