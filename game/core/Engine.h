#pragma once

#include "game/core/ActionManager.h"
#include "game/core/AssetLibrary.h"
#include "game/core/BundleLoader.h"
#include "game/core/DataXML.h"
#include "game/core/DownloadQueue.h"
#include "game/core/ExternalAPIManager.h"
#include "game/core/GameContent.h"
#include "game/core/GameState.h"
#include "game/core/PreparedPictures.h"
#include "game/core/SoundManager.h"
#include "game/core/StatsManager.h"
#include "game/core/Utility.h"
#include "runtime/loop/Scope.h"

namespace runtime {
class Fonts;
struct Services;
} // namespace runtime

namespace game {

class MouseEmulator;

/// What one run of a game has one of. The module's root owns it, and it must outlive every object
/// that is given it, display objects included.
///
/// Building it starts nothing. The preloader calls `state.init` and the `registerActions` of the
/// statistics, the plug-ins and the sound, each at its point of the start-up: an action that is
/// fired earlier is dropped.
class Engine {
public:
    /// Throws an Error if the document is not well-formed.
    Engine(runtime::Scope& scope, runtime::Services& services, GameContent content);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    runtime::Diagnostics& diagnostics() const { return scope.diagnostics(); }
    runtime::Fonts& fonts() const;

    runtime::Scope& scope;
    runtime::Services& services;
    const GameContent content;
    const DataXML data;
    GameState state;
    const Utility utility;
    ActionManager actions;
    StatsManager stats;
    ExternalAPIManager externalAPI;
    SoundManager sound;
    DownloadQueue downloads;
    BundleLoader bundles;
    /// Null unless the configuration asks for the virtual cursor and the preloader has made it.
    std::shared_ptr<MouseEmulator> cursor;
    PreparedPictures prepared;
    /// Last, so that the clips in it can use all the above until they are destroyed.
    AssetLibrary assets;
};

} // namespace game
