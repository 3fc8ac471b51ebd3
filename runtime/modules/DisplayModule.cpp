/*
 * Reads an archive into a module that is constant afterwards, and builds a new clip from its index
 * at each request; the root is a clip made from the whole index.
 */
#include "runtime/modules/DisplayModule.h"

#include "runtime/modules/ClipBuilder.h"
#include "runtime/modules/DisplayModuleReader.h"

namespace runtime {

DisplayModulePtr DisplayModule::read(std::string_view archive, Origin origin) {
    const auto module = std::make_shared<DisplayModule>(Private{});
    DisplayModuleReader(archive, origin, *module).read();
    return module;
}

ClipPtr DisplayModule::createRoot(Scope& scope, Fonts& fonts) const {
    return createClip({index}, scope, fonts);
}

ClipPtr DisplayModule::createClip(const ClipSource& source, Scope& scope, Fonts& fonts) const {
    // Texts are created with these fonts, so they are added before building.
    for (const std::string& file : fontFiles)
        fonts.add(file);
    return ClipBuilder(*this, fonts).build(source.element, scope);
}

DisplayModule::PictureKey DisplayModule::keyOf(const Xml& picture) {
    // Densities are compared as text: "2" and "2.0" make different keys.
    return {picture.attribute("src"), picture.attribute("density", "1")};
}

} // namespace runtime
