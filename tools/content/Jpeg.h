#pragma once

#include "tools/content/Canvas.h"

#include <string>

namespace tools {

/// A JPEG file so faithful that a lossless patch laid over it shows no seam. What is transparent
/// becomes black.
std::string encodeJpeg(const Canvas& canvas);

} // namespace tools
