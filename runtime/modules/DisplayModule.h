#pragma once

#include "runtime/audio/Sound.h"
#include "runtime/base/Xml.h"
#include "runtime/graphics/Fonts.h"
#include "runtime/graphics/Picture.h"
#include "runtime/modules/Clip.h"

#include <map>
#include <variant>

namespace runtime {

class DisplayModule;
using DisplayModulePtr = std::shared_ptr<const DisplayModule>;

/// An archive of data that can be shown, or drawn on for assets; see docs/display-modules.md.
class DisplayModule {
    struct Private {};

public:
    struct Data {
        std::string bytes;
    };
    /// A font file, for `Fonts::add`.
    struct Font {
        std::string bytes;
    };
    /// For `createClip`.
    struct ClipSource {
        Xml element;
    };
    /// A marker has a name and no content.
    using Asset = std::variant<std::monostate, PicturePtr, SoundPtr, ClipSource, Data, Font>;

    /// Where an archive comes from. One from the web brings no fonts: its texts use the app's, and
    /// its font files are not even kept, so that nothing ever parses them; a font asset of it is
    /// read as a marker.
    enum class Origin { local, web };

    /// Throws an Error if the archive is damaged, too large, or refers to what it does not hold.
    static DisplayModulePtr read(std::string_view archive, Origin origin);
    explicit DisplayModule(Private) {}

    /// The declared size.
    Size size() const { return declaredSize; }

    /// A new copy of the module's tree; the module's fonts, if it may bring any, are added for it.
    /// Groups are Sprites and texts are TextFields. Throws an Error if a picture in it is damaged.
    ClipPtr createRoot(Scope& scope, Fonts& fonts) const;
    ClipPtr createClip(const ClipSource& source, Scope& scope, Fonts& fonts) const;

    /// Two parallel lists, empty unless the module is an asset bundle.
    const std::vector<std::string>& assetNameArray() const { return assetNames; }
    const std::vector<Asset>& assetDataArray() const { return assets; }

private:
    friend class ClipBuilder;
    friend class DisplayModuleReader;

    /// A picture's file and density, as the index gives them.
    using PictureKey = std::pair<std::string, std::string>;
    static PictureKey keyOf(const Xml& picture);

    Size declaredSize;
    Xml index;
    std::map<PictureKey, PicturePtr> pictures;
    std::vector<std::string> fontFiles;
    std::vector<std::string> assetNames;
    std::vector<Asset> assets;
};

} // namespace runtime
