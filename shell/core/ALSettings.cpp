/*
 * Turns an application descriptor into a lookup table of settings. loadXML walks the element tree
 * through helpers that ignore namespace prefixes, and the getters then read the filled map;
 * getSubSetting and number both go through getSetting. Before loadXML has run, every lookup comes
 * back absent.
 */
#include "shell/core/ALSettings.h"

#include "runtime/base/Conversions.h"

namespace shell {

using namespace runtime;

namespace {

std::string_view withoutPrefix(std::string_view name) {
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::vector<Xml> childrenNamed(const Xml& parent, std::string_view localName) {
    std::vector<Xml> found = parent.children();
    std::erase_if(found, [&](const Xml& each) { return withoutPrefix(each.name()) != localName; });
    return found;
}

// A missing child gives an empty element instead of a failure, so loadXML can look inside
// `initialWindow` without checking that it is there.
Xml childNamed(const Xml& parent, std::string_view localName) {
    const std::vector<Xml> found = childrenNamed(parent, localName);
    return found.empty() ? Xml() : found.front();
}

std::string languageOf(const Xml& element) {
    for (const auto& [name, value] : element.attributes())
        if (withoutPrefix(name) == "lang")
            return value;
    return {};
}

} // namespace

void ALSettings::loadXML(const Xml& descriptor) {
    id = trim(childNamed(descriptor, "id").text());
    rendering = trim(childNamed(childNamed(descriptor, "initialWindow"), "renderMode").text());
    // A key that occurs twice keeps the later value. An element without a language attribute is
    // stored under the empty key.
    for (const Xml& description : childrenNamed(descriptor, "description"))
        for (const Xml& setting : childrenNamed(description, "text"))
            settings[languageOf(setting)] = trim(setting.text());
}

std::optional<std::string> ALSettings::getSetting(std::string_view key) const {
    const auto found = settings.find(key);
    return found == settings.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> ALSettings::getSubSetting(std::string_view key,
                                                     std::string_view subKey) const {
    // For "a,1;b,2" and the name "b" the second item splits into "b" and "2", and "2" is returned.
    // A bare "b" ends the search with nothing, even if a later item of that name has a value.
    for (const std::string& item : split(getSetting(key).value_or(""), ';')) {
        const std::vector<std::string> pieces = split(item, ',');
        if (pieces.front() == subKey)
            return pieces.size() > 1 ? std::optional(pieces[1]) : std::nullopt;
    }
    return std::nullopt;
}

double ALSettings::number(std::string_view key, double fallback) const {
    const std::optional<std::string> value = getSetting(key);
    return value ? toNumber(*value) : fallback;
}

} // namespace shell
