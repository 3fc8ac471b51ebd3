#pragma once

#include <filesystem>
#include <string>

namespace tools {

/// The display module made of a folder's "index.xml" and the files that it names. A picture that
/// is missing is drawn from the SVG of the same name. Throws if the runtime would refuse the
/// result.
std::string packDisplayModule(const std::filesystem::path& folder);

} // namespace tools
