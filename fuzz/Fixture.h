#pragma once

#include "game/core/GameContent.h"
#include "runtime/io/Archive.h"

#include <filesystem>

/// What every input finds in place. It is made once and never changes, and it is all small, so that
/// an input takes milliseconds.
namespace fuzz::fixture {

/// "stock.png", "stock.jpg", "stock.ogg" and "stock.ttf".
const runtime::archive::Entries& stockFiles();

/// The installed files of the build, with tiny pictures and only one of the fonts.
const std::filesystem::path& appDirectory();

/// The text of fuzz/game.xml.
const std::string& document();

/// The document with a picture or a sound for the usual keys, and three scenes of four patches.
game::GameContent content(std::string_view document);

} // namespace fuzz::fixture
