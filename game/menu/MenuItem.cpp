/*
 * Turns one `item` element into the display object that its `type` calls for, by way of a table of
 * factory functions. Both the constructor and a later rebuild go through `createItem`, so an item
 * is made, placed and replaced in one way only. Clicks and disposal are passed on to the built
 * item, and without one they do nothing.
 */
#include "game/menu/MenuItem.h"

#include "game/core/Engine.h"
#include "game/menu/FlintEffectItem.h"
#include "game/menu/GameElementItem.h"
#include "game/menu/ads/CPMStarItem.h"
#include "game/menu/ads/CPMStarItem2.h"
#include "game/menu/controls/CustomBar.h"
#include "game/menu/controls/CustomButtonWithStates.h"
#include "game/menu/controls/CustomIndicator.h"
#include "game/menu/controls/CustomStateButton.h"
#include "game/menu/controls/CustomTextInput.h"
#include "game/menu/pictures/GallerySelectorItem.h"
#include "game/menu/pictures/HiddenObjectSceneSelectorItem.h"
#include "game/menu/pictures/SceneSelectorItem.h"
#include "game/menu/pictures/SceneViewItem.h"
#include "game/menu/pictures/SharedPictureItem.h"

#include <algorithm>

namespace game {

using namespace runtime;

namespace {

struct Kind {
    std::string_view type;
    std::shared_ptr<MenuItemBase> (*make)(Engine&, const Xml&);
};

// The comparison with `type` is exact, so "Button" finds nothing where "button" does. A new kind
// needs only a row here, provided that its constructor takes the engine and the element, as `make`
// passes those two.
constexpr Kind KINDS[] = {
    {"static", MenuItemBase::make<MenuItemBase>},
    {"button", MenuItemBase::make<CustomButton>},
    {"bar", MenuItemBase::make<CustomBar>},
    {"indicator", MenuItemBase::make<CustomIndicator>},
    {"stateButton", MenuItemBase::make<CustomStateButton>},
    {"stateButton2", MenuItemBase::make<CustomButtonWithStates>},
    {"textInput", MenuItemBase::make<CustomTextInput>},
    {"sceneSelector", MenuItemBase::make<SceneSelectorItem>},
    {"hoSceneSelector", MenuItemBase::make<HiddenObjectSceneSelectorItem>},
    {"sceneViewer", MenuItemBase::make<SceneViewItem>},
    {"gameElement", MenuItemBase::make<GameElementItem>},
    {"sharedPicture", MenuItemBase::make<SharedPictureItem>},
    {"gallerySelector", MenuItemBase::make<GallerySelectorItem>},
    {"cpmstar", MenuItemBase::make<CPMStarItem>},
    {"cpmstar2", MenuItemBase::make<CPMStarItem2>},
    {"flintEffect", MenuItemBase::make<FlintEffectItem>},
};

} // namespace

MenuItem::MenuItem(Engine& engine, Xml element) : engine(engine), myData(std::move(element)) {
    createItem();
    // The two flags treat odd values differently: `visible="yes"` hides the item, as only "true"
    // shows it, while `mouseEnabled="yes"` leaves the pointer on, as only "false" turns it off.
    visible = myData.attribute("visible", "true") == "true";
    name = myData.attribute("name");
    setPointerEnabled(myData.attribute("mouseEnabled") != "false");
}

void MenuItem::createItem() {
    if (myItem) {
        myItem->dispose();
        removeChild(*myItem);
        // Cleared before the lookup, so that a type without a row leaves no disposed item behind
        // to be offered clicks.
        myItem = nullptr;
    }

    const Kind* kind = std::ranges::find(KINDS, myData.attribute("type"), &Kind::type);
    if (kind == std::end(KINDS))
        return;
    // The factory builds the item completely before it returns. Until then `myItem` is null, and a
    // click that arrives during the build is not taken.
    myItem = kind->make(engine, myData);
    addChildAt(myItem, 0);
    x = engine.utility.calculateValue(myData.attribute("x"));
    y = engine.utility.calculateValue(myData.attribute("y"));
}

void MenuItem::dispose() {
    if (myItem)
        myItem->dispose();
}

bool MenuItem::registerClick(double clickX, double clickY) {
    return myItem && myItem->registerClick(clickX, clickY);
}

} // namespace game
