/*
 * Reads and writes whole files, and XML on top of that. A document passes two parsers: libxml2
 * judges whether it is well-formed, then pugixml builds the tree that callers use. Failures to
 * open, parse or write become ContentErrors that begin with the file.
 */
#include "tools/content/Files.h"

#include "tools/content/ContentError.h"

#include <libxml/parser.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

namespace tools {
namespace {

/// Our usual parser forgives a repeated attribute, a bare "&" and more; this one forgives nothing.
void checkWellFormed(const std::string& text, const std::filesystem::path& file) {
    struct Flaw {
        int line;
        std::string reason;
    };
    std::optional<Flaw> first;
    xmlSetStructuredErrorFunc(&first, [](void* context, auto* error) {
        auto& flaw = *static_cast<std::optional<Flaw>*>(context);
        // Keeps the first fatal error, since later ones often follow from it; warnings and
        // recoverable errors pass.
        if (!flaw && error->level == XML_ERR_FATAL)
            flaw = Flaw{error->line, error->message};
    });
    xmlFreeDoc(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                             XML_PARSE_NONET));
    // The handler stays registered after this call and would otherwise keep a pointer to a dead
    // local.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (first)
        throw ContentError(fmt::format("{}:{}", file.string(), first->line),
                           first->reason.substr(0, first->reason.find('\n')));
}

} // namespace

std::string readFile(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw ContentError(file, "cannot be read");
    std::ostringstream content;
    content << stream.rdbuf();
    return content.str();
}

void writeFile(const std::filesystem::path& file, std::string_view content) {
    // Made absolute because a bare name such as "game.xml" has an empty parent path.
    create_directories(absolute(file).parent_path());
    std::ofstream stream(file, std::ios::binary);
    // One check covers opening and writing; without the flush, an error could first arise in the
    // destructor, which swallows it.
    if (!(stream << content).flush())
        throw ContentError(file, "cannot be written");
}

pugi::xml_document readXml(const std::filesystem::path& file) {
    const std::string text = readFile(file);
    checkWellFormed(text, file);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result)
        throw ContentError(file, result.description());
    return document;
}

void writeXml(const std::filesystem::path& file, const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "  ");
    writeFile(file, text.str());
}

std::string placeOf(pugi::xml_node element, const std::filesystem::path& file) {
    const std::string before = readFile(file).substr(0, element.offset_debug());
    return fmt::format("{}:{}", file.string(), std::ranges::count(before, '\n') + 1);
}

void appendBox(pugi::xml_node element, const Box& box) {
    element.append_attribute("x") = box.x;
    element.append_attribute("y") = box.y;
    element.append_attribute("width") = box.width;
    element.append_attribute("height") = box.height;
}

} // namespace tools
