/*
 * Loads name and value pairs from an XML file into a map and looks them up there, with a fallback
 * for missing names.
 */
#include "runtime/io/BuildSettings.h"

#include "runtime/base/Xml.h"

namespace runtime {

BuildSettings::BuildSettings(const Files& files) {
    constexpr std::string_view FILE_NAME = "build-settings.xml";
    if (!files.exists(FILE_NAME))
        return;
    for (const Xml& setting : Xml::parse(files.read(FILE_NAME), FILE_NAME).children("setting"))
        set(setting.attribute("name"), setting.attribute("value"));
}

std::string BuildSettings::get(std::string_view name, std::string_view fallback) const {
    const auto setting = values.find(name);
    return setting == values.end() ? std::string(fallback) : setting->second;
}

// A later value replaces an earlier one, so the last of several settings with one name in the file
// wins.
void BuildSettings::set(std::string_view name, std::string value) {
    values.insert_or_assign(std::string(name), std::move(value));
}

} // namespace runtime
