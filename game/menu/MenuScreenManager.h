#pragma once

#include "game/menu/MenuScreen.h"
#include "runtime/graphics/Picture.h"

namespace game {

/// Shows one menu of the configuration at a time. It does not animate: it leaves the menu's
/// transition in the game variables for the next screen change.
///
/// It is hidden until its first `renderMenu`, and must be owned by a shared_ptr.
class MenuScreenManager : public runtime::Sprite {
public:
    explicit MenuScreenManager(Engine& engine);

    /// Null before the first `renderMenu`.
    const std::shared_ptr<MenuScreen>& currentMenu() const { return screen; }

    /// Shows the menu of that name, or "root" if there is none. `skipTransition` changes nothing:
    /// the next screen change plays the menu's transition all the same.
    void renderMenu(std::string_view menuName, bool skipTransition = false, bool skipAudio = false);
    /// Hides the manager and disposes its screen.
    void hide();
    /// Builds the screen's items anew, all but the bitmaps, so that texts are translated again.
    void update();
    /// Has nothing to release: destroying a manager stops its screen, without the exit actions.
    void cleanUp() {}

    /// Whether, while the pointer is on a button of the menu on show, the thumbnails of the
    /// selectors that it leads to are cut ahead of time and the pictures of the menu of scene
    /// pictures that it opens kept decoded, so that a click on it is answered at once. For the
    /// full-screen menus, of which one manager is the one to ask.
    bool preparesNextMenus = false;

private:
    runtime::Xml findMenu(std::string_view menuName) const;
    /// Queues the thumbnails of the selectors on show, and lets go of all thumbnails if neither
    /// they nor any selector one click away has any: the player has left the menus of scenes.
    void prepareThumbnails();
    /// The menus that the pieces "showMenu" of the action name.
    std::vector<runtime::Xml> menusOpenedBy(std::string_view action) const;
    /// Menus of thumbnails or scene pictures, which take the longest to show for the first time.
    static bool showsScenePictures(const runtime::Xml& menu);
    /// The backgrounds and viewed scene pictures of the menus of scene pictures that the action
    /// of a button on show opens: each costs a whole screen's pixels. Queues the thumbnails of
    /// their selectors as well.
    std::vector<runtime::PicturePtr> picturesOpenedBy(const runtime::DisplayObject& button,
                                                      std::string_view action) const;
    runtime::PicturePtr viewedPicture(const runtime::Xml& viewer) const;
    void publishTransition(const runtime::Xml& menu);

    Engine& engine;
    std::string prefix; ///< Of every menu's id.
    runtime::Xml shown; ///< The menu of the screen.
    std::shared_ptr<MenuScreen> screen;
};

} // namespace game
