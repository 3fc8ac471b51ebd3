#pragma once

#include "shell/core/Environment.h"
#include "shell/core/FileStorage.h"

namespace shell {

/// Loads an asset bundle for the shell and hands out its assets by name. They are only data.
class AssetLibrary {
public:
    using Asset = runtime::DisplayModule::Asset;

    AssetLibrary(Environment& env, const FileStorage& fileStorage)
        : env(env), fileStorage(fileStorage) {}

    /// A stored copy takes the address's place, and this load that of one under way.
    void loadAssetBundle(std::string_view address, std::function<void()> onSuccess,
                         std::function<void(const std::string& reason)> onFailure = {});

    /// Null unless there is an asset of that name and kind.
    template <typename Kind>
    const Kind* getInstance(std::string_view name) const {
        const auto entry = assets.find(name);
        return entry == assets.end() ? nullptr : std::get_if<Kind>(&entry->second);
    }
    /// Null unless the asset is an undamaged picture. All who ask share its pixels.
    runtime::BitmapPtr getBitmapData(std::string_view name) const;
    /// In the order of loading; a name that was loaded twice stands twice.
    const std::vector<std::string>& getAssetList() const { return names; }

private:
    void index(const runtime::DisplayModule& bundle, std::string_view fontSuffix);

    Environment& env;
    const FileStorage& fileStorage;
    runtime::TextMap<Asset> assets;
    std::vector<std::string> names;
    runtime::Handle loading;
};

} // namespace shell
