#pragma once

#include "runtime/audio/Sound.h"
#include "runtime/base/Text.h"
#include "runtime/io/Files.h"
#include "runtime/io/Http.h"
#include "runtime/modules/DisplayModule.h"
#include "runtime/modules/Module.h"

namespace runtime {

/// Whichever of the two an address turned out to hold.
using Visual = std::variant<BitmapPtr, DisplayModulePtr>;

/// Loads from any address: an installed file's, a stored copy's or one on the web.
/// Content that is not of the kind asked for is a failure. For code, see CodeModuleLoader.
class Loaders {
public:
    Loaders(Files& files, Http& http) : files(files), http(http) {}

    Handle loadBytes(Scope& scope, std::string_view address, LoadEvents<std::string> events);
    /// UTF-8, without any byte-order mark.
    Handle loadText(Scope& scope, std::string_view address, const LoadEvents<std::string>& events);
    Handle loadSound(Scope& scope, std::string_view address, const LoadEvents<SoundPtr>& events);
    Handle loadDisplayModule(Scope& scope, std::string_view address,
                             const LoadEvents<DisplayModulePtr>& events);
    /// `density` is the picture file's pixels per logical pixel.
    Handle loadPicture(Scope& scope, std::string_view address, const LoadEvents<BitmapPtr>& events,
                       double density = 1);
    Handle loadVisual(Scope& scope, std::string_view address, const LoadEvents<Visual>& events,
                      double density = 1);

    /// A stored copy counts as the app's own, like an installed file.
    static DisplayModule::Origin originOf(std::string_view address);

    /// Makes code that is linked into the program answer for a code module's address: for a port
    /// without shared objects, or a test.
    void linkModule(std::string_view address, ModuleFactory factory);
    /// Empty if none is linked there.
    ModuleFactory linkedModule(std::string_view address) const;

private:
    Files& files;
    Http& http;
    TextMap<ModuleFactory> linked;
};

} // namespace runtime
