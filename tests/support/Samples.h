#pragma once

#include "runtime/graphics/Bitmap.h"

#include <map>
#include <string>

namespace test {

// Small files of each kind that the app loads.

std::string pngOf(const runtime::Bitmap& bitmap);
std::string pngOf(runtime::Size size, runtime::Color color);
std::string jpegOf(const runtime::Bitmap& bitmap);
/// An Ogg Vorbis file of a sine wave at half the full level.
std::string oggOf(double milliseconds, double hertz = 441, int sampleRate = 44100);
/// A font file whose faces call themselves `to` where they said `from`: of the same length, so
/// that the file stays whole.
std::string renamedFont(std::string font, std::string_view from, std::string_view to);
/// A zip archive of files by name. With an "index.xml" it is a display module.
std::string archiveOf(const std::map<std::string, std::string>& files);

} // namespace test
