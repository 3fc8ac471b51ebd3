#pragma once

#include "runtime/base/Text.h"
#include "runtime/base/Xml.h"

#include <optional>

namespace shell {

/// The settings of one build, as its application descriptor gives them: each `text` element of a
/// `description` is one setting, whose three-letter key is the element's language attribute.
/// Nothing is validated; a misspelt key is never read.
class ALSettings {
public:
    /// Names are matched without their namespace prefix. Values are only trimmed.
    void loadXML(const runtime::Xml& descriptor);

    const std::string& applicationId() const { return id; }
    const std::string& renderMode() const { return rendering; }

    std::optional<std::string> getSetting(std::string_view key) const;
    /// For a setting of the form "name,value;name,value": the value of the first item of that name.
    std::optional<std::string> getSubSetting(std::string_view key, std::string_view subKey) const;

    bool has(std::string_view key) const { return settings.contains(key); }
    /// Exactly, letter case included.
    bool is(std::string_view key, std::string_view value) const { return getSetting(key) == value; }
    bool isTrue(std::string_view key) const { return is(key, "true"); }
    /// The fallback serves only for an absent setting; a value that is no number gives NaN.
    double number(std::string_view key, double fallback) const;

private:
    runtime::TextMap<std::string> settings;
    std::string id;
    std::string rendering;
};

} // namespace shell
