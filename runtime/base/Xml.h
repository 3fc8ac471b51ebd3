#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pugi {
struct xml_node_struct;
} // namespace pugi

namespace runtime {

/// An element of a parsed document, or none. It is cheap to copy and keeps its document alive.
/// Whatever is missing reads as empty, so a chain of look-ups needs no tests along the way.
class Xml {
public:
    Xml() = default;

    /// Gives the root element. Throws an Error of the form "<source>:<line>: <reason>" if the text
    /// is not well-formed.
    static Xml parse(std::string_view text, std::string_view source = "XML");

    explicit operator bool() const { return node != nullptr; }
    bool operator==(const Xml& other) const { return node == other.node; }

    std::string name() const;
    /// The element's own text, character data included.
    std::string text() const;
    /// The element as markup.
    std::string toString() const;

    /// An attribute with an empty value is still present.
    bool has(std::string_view name) const { return find(name) != nullptr; }
    std::string attribute(std::string_view name, std::string_view fallback = {}) const;
    /// The fallback serves only for a missing attribute; an empty one is 0.
    double number(std::string_view name, double fallback = 0) const;
    /// Whether the attribute is exactly "true".
    bool flag(std::string_view name) const;
    std::vector<std::pair<std::string, std::string>> attributes() const;

    /// The first child element of that name.
    Xml child(std::string_view name) const;
    /// The first child element of that name whose attribute has that value.
    Xml child(std::string_view name, std::string_view attribute, std::string_view value) const;
    /// The child elements of that name, or all of them, in document order.
    std::vector<Xml> children(std::string_view name = {}) const;

private:
    const char* find(std::string_view attribute) const;
    Xml relative(pugi::xml_node_struct* other) const;

    std::shared_ptr<pugi::xml_node_struct> node;
};

} // namespace runtime
