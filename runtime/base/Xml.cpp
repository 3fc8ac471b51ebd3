/*
 * Wraps pugixml so that an element can be kept without holding on to its document separately.
 * `parse` ties the root's node pointer to the ownership of the whole document, and `relative`
 * hands that ownership on to the children that are looked up. The methods rebuild a light pugixml
 * handle from the raw pointer; a null handle reads as empty there, which is why a missing element
 * needs no tests here.
 */
#include "runtime/base/Xml.h"

#include "runtime/base/Conversions.h"
#include "runtime/base/Error.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace runtime {

Xml Xml::parse(std::string_view text, std::string_view source) {
    const auto document = std::make_shared<pugi::xml_document>();
    // pugixml parses a copy of its own, so `text` need not outlive the call.
    const auto result = document->load_buffer(text.data(), text.size());
    if (!result) {
        const auto line = std::ranges::count(text.substr(0, result.offset), '\n') + 1;
        throw Error(fmt::format("{}:{}: {}", source, line, result.description()));
    }
    Xml root;
    // Shares the document's reference count but points at the root node.
    root.node = {document, document->document_element().internal_object()};
    return root;
}

std::string Xml::name() const {
    return pugi::xml_node(node.get()).name();
}

std::string Xml::text() const {
    std::string joined;
    // Elements have no value in pugixml, so only text directly inside counts: "x", a child element
    // holding "y", then "z" gives "xz".
    for (const pugi::xml_node part : pugi::xml_node(node.get()))
        joined += part.value();
    return joined;
}

std::string Xml::toString() const {
    std::ostringstream markup;
    // The raw format adds no indentation or line breaks that would mix with the content.
    pugi::xml_node(node.get()).print(markup, "", pugi::format_raw);
    return markup.str();
}

std::string Xml::attribute(std::string_view name, std::string_view fallback) const {
    const char* value = find(name);
    return std::string(value ? value : fallback);
}

double Xml::number(std::string_view name, double fallback) const {
    const char* value = find(name);
    return value ? toNumber(value) : fallback;
}

bool Xml::flag(std::string_view name) const {
    const char* value = find(name);
    return value && std::string_view(value) == "true";
}

std::vector<std::pair<std::string, std::string>> Xml::attributes() const {
    std::vector<std::pair<std::string, std::string>> all;
    for (const pugi::xml_attribute each : pugi::xml_node(node.get()).attributes())
        all.emplace_back(each.name(), each.value());
    return all;
}

Xml Xml::child(std::string_view name) const {
    // An empty name finds nothing here, while `children` takes it to mean every element.
    for (const pugi::xml_node each : pugi::xml_node(node.get()))
        if (each.type() == pugi::node_element && each.name() == name)
            return relative(each.internal_object());
    return {};
}

Xml Xml::child(std::string_view name, std::string_view attribute, std::string_view value) const {
    // A missing attribute reads as empty, so an empty `value` also matches an element without that
    // attribute. The match is moved out of a temporary list.
    for (Xml& each : children(name))
        if (each.attribute(attribute) == value)
            return std::move(each);
    return {};
}

std::vector<Xml> Xml::children(std::string_view name) const {
    std::vector<Xml> found;
    // When `name` is empty, the type test alone keeps text nodes out of the result.
    for (const pugi::xml_node each : pugi::xml_node(node.get()))
        if (each.type() == pugi::node_element && (name.empty() || each.name() == name))
            found.push_back(relative(each.internal_object()));
    return found;
}

// Null means that the attribute is missing, an empty string that it is present without content.
// The characters belong to the document and must not be kept beyond it.
const char* Xml::find(std::string_view attribute) const {
    for (const pugi::xml_attribute each : pugi::xml_node(node.get()).attributes())
        if (each.name() == attribute)
            return each.value();
    return nullptr;
}

Xml Xml::relative(pugi::xml_node_struct* other) const {
    Xml element;
    // `other` must be from the same document as `node`, since that document's reference count is
    // the one being shared.
    element.node = {node, other};
    return element;
}

} // namespace runtime
