#pragma once

#include "runtime/audio/Audio.h"
#include "runtime/display/Windows.h"
#include "runtime/graphics/Fonts.h"
#include "runtime/io/BuildSettings.h"
#include "runtime/io/Http.h"
#include "runtime/io/Stores.h"
#include "runtime/modules/Loaders.h"
#include "runtime/native/Extensions.h"
#include "runtime/native/System.h"

namespace runtime {

/// All that the runtime offers an app and its modules, for as long as the app runs. It is for the
/// objects that put others together; those others are handed the few that they use.
struct Services {
    Windows& windows;
    Stage& stage;
    Fonts& fonts;
    Audio& audio;
    Http& http;
    Loaders& loaders;
    Files& files;
    Stores& stores;
    Extensions& extensions;
    BuildSettings& settings;
    System& system;

    /// The application descriptor; see `readFile`.
    std::filesystem::path descriptor;
    /// The address from which the app itself was started. An installed app's has no host part.
    std::string appAddress;
};

} // namespace runtime
