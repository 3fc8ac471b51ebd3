/*
 * Loads a display module and copies its assets into a table by name, from which the typed lookups
 * are answered. The table is filled before onSuccess runs, so the caller can fetch assets from
 * within that callback.
 */
#include "shell/assets/AssetLibrary.h"

#include "runtime/base/Error.h"

namespace shell {

using namespace runtime;

namespace {

/// In a bundle "house.dat", the entry "title.fontdef" announces the font "title.dat".
constexpr std::string_view FONT_MARKER = "fontdef";

} // namespace

void AssetLibrary::loadAssetBundle(std::string_view address, std::function<void()> onSuccess,
                                   std::function<void(const std::string&)> onFailure) {
    // For "ads/house.dat" this is "dat". Without a dot, rfind gives npos, adding 1 wraps to 0, and
    // the whole address becomes the suffix.
    const std::string suffix(address.substr(address.rfind('.') + 1));
    const auto onLoaded = [this, suffix,
                           onSuccess = std::move(onSuccess)](const DisplayModulePtr& bundle) {
        index(*bundle, suffix);
        onSuccess();
    };
    loading = env.app.loaders.loadDisplayModule(env.scope, fileStorage.getFilePath(address),
                                                {onLoaded, std::move(onFailure)});
}

void AssetLibrary::index(const DisplayModule& bundle, std::string_view fontSuffix) {
    std::vector<std::string> fontNames;
    for (std::size_t i = 0; i < bundle.assetNameArray().size(); ++i) {
        std::string name = bundle.assetNameArray()[i];
        if (name.empty())
            continue;
        names.push_back(name);
        assets.insert_or_assign(name, bundle.assetDataArray()[i]);
        if (name.ends_with(FONT_MARKER))
            fontNames.push_back(
                name.replace(name.find(FONT_MARKER), FONT_MARKER.size(), fontSuffix));
    }
    // A marker may stand before its font in the bundle, so fonts are looked up only once the whole
    // bundle is in the table. A marker without a matching font is passed over.
    for (const std::string& name : fontNames)
        if (const auto* font = getInstance<DisplayModule::Font>(name))
            env.app.fonts.add(font->bytes);
}

BitmapPtr AssetLibrary::getBitmapData(std::string_view name) const {
    // An Error thrown while the picture yields its bitmap ends in the same null as a missing name.
    try {
        const auto* picture = getInstance<PicturePtr>(name);
        return picture ? (*picture)->bitmap() : nullptr;
    } catch (const Error&) {
        return nullptr;
    }
}

} // namespace shell
