#pragma once

#include "game/core/EmulatedMouseClickInterface.h"
#include "game/menu/ItemLabel.h"
#include "game/menu/ItemRules.h"
#include "runtime/display/PictureView.h"
#include "runtime/display/Sprite.h"

namespace game {

class Engine;

/// One `item` element of a menu: the kind "static", and the base of all other kinds. It shows a
/// clip, a text, a bitmap or a rectangle, with drop shadows and fades. Nothing tells an item that a
/// game variable has changed: it looks for itself in every frame.
class MenuItemBase : public runtime::Sprite, public EmulatedMouseClickInterface {
public:
    /// The way to get an item: the constructor alone builds nothing.
    template <typename Kind>
    static std::shared_ptr<MenuItemBase> make(Engine& engine, const runtime::Xml& element) {
        std::shared_ptr<MenuItemBase> item = std::make_shared<Kind>(engine, element);
        item->build();
        return item;
    }

    MenuItemBase(Engine& engine, runtime::Xml element);

    const runtime::Xml& data() const { return myData; }
    /// Null unless the medium is "text".
    const std::shared_ptr<ItemLabel>& label() const { return textField; }
    /// Kinds that act on clicks act only while this is true.
    bool isActive() const { return active; }

    /// Stops all that the item does. It stays on display until its screen is removed.
    virtual void dispose();
    /// The point is in the screen's coordinates.
    bool registerClick(double /*clickX*/, double /*clickY*/) override { return false; }
    void updateFilters() { applyFilters(); }

protected:
    enum class Medium { None, Clip, Text, Bitmap, Rect, FilledRect, Unknown };

    /// Builds what the item shows. It runs `checkStates` before it returns, so a kind's rules must
    /// be ready for that. A bitmap item without its picture gets no further than looking for it.
    virtual void create();
    /// A kind's last step, when the item is complete in all other respects.
    virtual void afterBuild() {}
    virtual void applyFilters() { showFilters(false); }
    /// The frame check: the fade by the pointer's distance, then `checkStates`.
    virtual void enterFrame();
    virtual void checkStates();
    /// The text before it is translated.
    virtual std::string getBaseText() const;

    /// Keeps a listener, a load or the like going until the item is disposed.
    void keep(runtime::Handle handle) { activities.push_back(std::move(handle)); }
    bool isDisposed() const { return disposed; }
    /// Does nothing if it is running already.
    void startFrameCheck();

    /// Pulls the values of the element, then those of each `state` that matches. A value is never
    /// reset: what a state set stays if the element has nothing to put in its place.
    void getDefaultValues();
    void setText();
    void showFilters(bool hovered);
    runtime::PicturePtr findPicture() const;

    /// `width` and `height`.
    runtime::Size box(runtime::Size fallback = {}) const;
    /// A colour text that may hold references.
    std::uint32_t resolveColor(std::string_view text) const;

    Engine& engine;
    const runtime::Xml myData;
    const Medium medium;
    std::shared_ptr<ItemLabel> textField;
    std::shared_ptr<runtime::PictureView> bitmapSprite;
    bool active = true;
    bool emulatedMouse = false;

    std::string myAction = "undefined";
    std::string myColor = "0x000000";
    std::string myRolloverColor = "0xFF0000";
    std::string myText = "default text";
    double myAlpha = 1;

private:
    static Medium mediumOf(const runtime::Xml& element);

    void build();
    void pullValuesFromNode(const runtime::Xml& node);
    void checkForStateOverrides();
    /// False if the picture of a bitmap item is missing.
    bool createMedium();
    void createClip();
    void createText();
    /// `fontsize` with the variables' values of now.
    double fontSize() const;
    void readInteractions();
    void fadeOutLoop();
    void fadeInLoop();

    const ItemRules rules;
    /// What the text was made of, when the game variables had seen that many stores.
    struct TextInputs {
        std::uint64_t changes;
        std::string source; ///< `myText`, which a state may replace.
        std::string base;
        bool translates;
        std::optional<double> fitFrom;
        std::optional<std::string> translation;
        std::string shown;
    };
    std::optional<TextInputs> textInputs;
    /// What the rules said, when the game variables had seen that many stores.
    bool ruled = false;
    std::uint64_t ruledAt = 0;
    std::optional<bool> ruledVisible;
    std::optional<bool> ruledActive;
    std::optional<double> alphaMouseDistance; ///< None unless the item fades with the distance.
    runtime::Handle frameCheck;
    runtime::Handle pulse;
    std::vector<runtime::Handle> activities;
    bool disposed = false;
};

} // namespace game
