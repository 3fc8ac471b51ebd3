#pragma once

#include "tools/content/Canvas.h"

#include <pugixml.hpp>

#include <filesystem>
#include <string>

namespace tools {

// Each throws an error that names the file.

std::string readFile(const std::filesystem::path& file);
/// Makes the directories that lead to the file.
void writeFile(const std::filesystem::path& file, std::string_view content);

/// The error for a document that is not well-formed is "<file>:<line>: <reason>".
pugi::xml_document readXml(const std::filesystem::path& file);
void writeXml(const std::filesystem::path& file, const pugi::xml_document& document);

/// "<file>:<line>" of an element that `readXml` read from that file.
std::string placeOf(pugi::xml_node element, const std::filesystem::path& file);

/// As the attributes `x`, `y`, `width` and `height`.
void appendBox(pugi::xml_node element, const Box& box);

} // namespace tools
