/*
 * Builds what an item shows and then keeps it in step with the game variables and the pointer.
 * `make` constructs the item and calls `build`, which collects the values, creates the medium and
 * starts the frame check; from then on `enterFrame` and `checkStates` do the work until `dispose`.
 * The steps are virtual and need a shared owner, which is why they cannot run in the constructor.
 * Text and rule answers are cached against the variables' change count, so that a frame without a
 * store costs little.
 */
#include "game/menu/MenuItemBase.h"

#include "game/core/Engine.h"
#include "game/menu/ItemFilters.h"
#include "game/menu/VirtualCursor.h"
#include "runtime/display/Animate.h"

#include <cmath>
#include <utility>

namespace game {

using namespace runtime;

namespace {

constexpr double PULSE_LOW = 0.2;
constexpr double PULSE_HALF_SECONDS = 0.5;
constexpr double FADE_IN_SECONDS = 1;
constexpr double DEFAULT_INTERACTION_DISTANCE = 100;

/// Full within a third of the reach, and gone at five sixths of it.
double alphaAtDistance(double distance, double reach) {
    // With a reach of 100, a distance of 20 gives 1.27, cut to 1; 50 gives 1 - 16.7 / 50 = 0.67;
    // 90 gives -0.13, cut to 0. A reach of 0 fails the comparison first, so the division by it is
    // not made.
    return distance < reach ? clampAlpha(1 - (distance - reach / 3) / (reach / 2)) : 0;
}

/// An attribute cannot hold a line break, so the configuration writes one as "\n".
std::string fixXMLNewlines(std::string_view text) {
    return replaceAll(text, "\\n", "\n");
}

} // namespace

// The medium and the rules are read from `myData`, not from the parameter, which has been moved
// from by then. This relies on `myData` being declared before both of them.
MenuItemBase::MenuItemBase(Engine& engine, Xml element)
    : engine(engine), myData(std::move(element)), medium(mediumOf(myData)), rules(myData) {}

MenuItemBase::Medium MenuItemBase::mediumOf(const Xml& element) {
    constexpr std::pair<std::string_view, Medium> MEDIA[] = {
        {"", Medium::None},         {"swf", Medium::Clip},  {"text", Medium::Text},
        {"bitmap", Medium::Bitmap}, {"rect", Medium::Rect}, {"rectFilled", Medium::FilledRect},
    };
    const std::string given = element.attribute("medium");
    for (const auto& [mediumName, kind] : MEDIA)
        if (mediumName == given)
            return kind;
    return Medium::Unknown;
}

void MenuItemBase::build() {
    // Comes first because `create` already uses the colour and the text that a matching state may
    // have replaced.
    getDefaultValues();
    create();
    keep(engine.actions.registerAction("updateFilters", [this] { updateFilters(); }));
    emulatedMouse = usesVirtualCursor(engine);
    afterBuild();
}

void MenuItemBase::dispose() {
    // Set before anything is stopped, so that code which runs from here on can ask `isDisposed`.
    disposed = true;
    frameCheck.cancel();
    pulse.cancel();
    activities.clear();
    // A hidden manager keeps its disposed screen on the stage.
    if (bitmapSprite)
        bitmapSprite->releasePixels();
}

void MenuItemBase::create() {
    if (myData.attribute("animation") == "pulse")
        fadeOutLoop();
    // A bitmap item without its picture stops here: it gets no scale, filters or interactions, and
    // no frame check, so its rules are not asked. A pulse has already been started above.
    if (!createMedium())
        return;

    scaleX = myData.number("scaleX", 1);
    scaleY = myData.number("scaleY", 1);
    applyFilters();
    readInteractions();

    if (myData.has("fadeInAfter")) {
        // Transparent from the start, or the item would show during the delay. This branch ends at
        // full alpha and does not read the `alpha` attribute.
        alpha = 0;
        keep(animate(engine.scope, *this, Property::Alpha,
                     {.to = 1,
                      .seconds = FADE_IN_SECONDS,
                      .delay = myData.number("fadeInAfter"),
                      .easing = easing::outCubic,
                      .alongside = true}));
    } else {
        alpha = myData.number("alpha", 1);
    }

    startFrameCheck();
    // Run once right away, so that a rule can hide the item before it is first seen and not only
    // at the next frame check.
    checkStates();
}

bool MenuItemBase::createMedium() {
    switch (medium) {
    case Medium::Clip:
        createClip();
        break;
    case Medium::Text:
        createText();
        break;
    case Medium::Bitmap:
        if (PicturePtr picture = findPicture()) {
            bitmapSprite = add<PictureView>(std::move(picture));
            break;
        }
        engine.diagnostics().trace("Bitmap data not found:---------{}", myData.toString());
        return false;
    case Medium::Rect:
        graphics.drawRect(Rect::of(box()), TRANSPARENT);
        break;
    case Medium::FilledRect:
        graphics.drawRect(Rect::of(box()), Color{toColor(myColor)});
        break;
    case Medium::None:
    case Medium::Unknown:
        break;
    }
    return true;
}

// A missing clip is only traced. Unlike a missing bitmap it does not end `create`, so the empty
// item still gets its rules and its frame check.
void MenuItemBase::createClip() {
    const std::string key = myData.attribute("id");
    if (const SpritePtr clip = engine.assets.getClip(key))
        addChildAt(clip, 0);
    else
        engine.diagnostics().trace("Clip not found: {}", key);
}

void MenuItemBase::createText() {
    const auto resolved = [this](std::string_view attribute, std::string_view fallback) {
        return engine.utility.replaceText(myData.attribute(attribute, fallback));
    };
    const TextFormat format{.font = resolved("font", "Arial"),
                            .size = fontSize(),
                            .color = resolveColor(myColor),
                            .bold = myData.flag("bold"),
                            .align = textAlignNamed(resolved("align", "left")),
                            .leading = myData.number("leading")};

    // Font, colour and alignment are resolved once, here. Later calls of `setText` hand the label
    // only a text and a size to fit from, so a variable used in the format takes effect when the
    // item is built anew.
    textField = std::make_shared<ItemLabel>(engine.fonts(), format, box());
    // Pointer events reach the label only if its text can be selected; otherwise they stay with
    // the item itself.
    textField->selectable = mouseChildren = myData.flag("selectable");
    setText();
    addChildAt(textField, 0);
}

double MenuItemBase::fontSize() const {
    return toNumber(engine.utility.replaceText(myData.attribute("fontsize", "10")));
}

// An `id` decides alone: if it finds no picture, `src` and `source` are not tried. Without an
// `id`, `src` goes before `source`, and the first that yields a picture wins. References are
// replaced in `id` only.
PicturePtr MenuItemBase::findPicture() const {
    if (myData.has("id"))
        return engine.assets.getPicture(engine.utility.replaceText(myData.attribute("id")));
    for (const std::string_view attribute : {"src", "source"})
        if (myData.has(attribute))
            if (PicturePtr picture = engine.assets.getPicture(myData.attribute(attribute)))
                return picture;
    return nullptr;
}

void MenuItemBase::readInteractions() {
    bool fades = false;
    double distance = DEFAULT_INTERACTION_DISTANCE;
    for (const Xml& interaction : myData.children("interaction")) {
        fades |= interaction.attribute("type") == "alphaMouse";
        // The last distance given wins, even if it stands on an interaction of another type; one
        // without a distance keeps the value so far. An "alphaMouse" without a distance followed
        // by any interaction with 40 therefore fades over 40.
        distance = interaction.number("distance", distance);
    }
    if (fades)
        alphaMouseDistance = distance;
}

void MenuItemBase::getDefaultValues() {
    pullValuesFromNode(myData);
    checkForStateOverrides();
}

// Each current value serves as its own fallback, so a node changes only what it names and the
// order of the calls decides which node wins.
void MenuItemBase::pullValuesFromNode(const Xml& node) {
    myAction = node.attribute("action", myAction);
    myColor = node.attribute("color", myColor);
    myRolloverColor = node.attribute("rollover", myRolloverColor);
    myText = node.attribute("text", myText);
    myAlpha = node.number("alpha", myAlpha);
}

void MenuItemBase::checkForStateOverrides() {
    // All matching states apply, in document order. If the first gives the text "B" and the second
    // only a colour, the item ends up with "B" in the second's colour.
    for (const Xml& state : myData.children("state")) {
        const std::string variable = state.attribute("varName", myData.attribute("varName"));
        if (engine.state.is(variable, state.attribute("varValue")))
            pullValuesFromNode(state);
    }
}

std::string MenuItemBase::getBaseText() const {
    return engine.utility.replaceText(myText);
}

void MenuItemBase::setText() {
    if (!textField)
        return;
    // A button sets its text in every frame. What it reads of the game variables is read again
    // only after a store; a translation is asked for every time, as it may change on its own.
    const std::uint64_t changes = engine.state.changes();
    if (!textInputs || textInputs->changes != changes || textInputs->source != myText) {
        // Replacing the whole record also forgets the last translation. The step below then builds
        // the shown text again even if the translation is the same, as the variables that it
        // refers to may have changed.
        textInputs = TextInputs{.changes = changes,
                                .source = myText,
                                .base = getBaseText(),
                                .translates = !engine.state.is("skipTranslations", "true")};
        if (!engine.state.is("skipTextResize", "true"))
            textInputs->fitFrom = fontSize();
        // Without translation the text is final here, and the block below is skipped until the
        // next store or change of `myText`.
        if (!textInputs->translates)
            textInputs->shown = fixXMLNewlines(textInputs->base);
    }
    if (textInputs->translates) {
        std::string translation = engine.externalAPI.translateText(textInputs->base);
        if (!textInputs->translation || *textInputs->translation != translation) {
            // References are replaced a second time because the translation may bring its own.
            // Line breaks come last, so that a "\n" that came in with a variable's value is
            // converted too.
            textInputs->shown = fixXMLNewlines(engine.utility.replaceText(translation));
            textInputs->translation = std::move(translation);
        }
    }
    textField->show(textInputs->shown, textInputs->fitFrom);
}

void MenuItemBase::showFilters(bool hovered) {
    // Collected apart and then assigned as a whole, so that repeated calls replace the shadows and
    // do not pile them up. Elements that yield no shadow for this hover state are left out.
    std::vector<Filter> shown;
    for (const Xml& element : myData.children("filter"))
        if (const std::optional<DropShadow> shadow = getBitmapFilter(engine, element, hovered))
            shown.emplace_back(*shadow);
    filters = std::move(shown);
}

void MenuItemBase::startFrameCheck() {
    if (frameCheck.active())
        return;
    frameCheck = engine.scope.everyFrameAfterChange([this] {
        const auto self = shared_from_this(); // A rule may run an action, and that may do anything.
        enterFrame();
    });
}

void MenuItemBase::enterFrame() {
    if (alphaMouseDistance) {
        // Measured from half the item's width and height. In an item of 200 by 100 the centre is
        // (100, 50), so a pointer at (100, 110) is 60 away, and a reach of 100 gives an alpha of
        // 0.47.
        const Point offset = pointerPosition() - Rect::of(localBounds().size()).center();
        alpha = alphaAtDistance(std::hypot(offset.x, offset.y), *alphaMouseDistance);
    }
    checkStates();
}

void MenuItemBase::checkStates() {
    // The rules read only the game variables, so while those stand still, so do their answers.
    if (std::exchange(ruledAt, engine.state.changes()) != engine.state.changes() || !ruled) {
        // The flag is needed for the first check: a change count of 0 would equal the initial
        // `ruledAt`, and the rules would go unasked until a store.
        ruled = true;
        ruledVisible = rules.visibility(engine.state);
        ruledActive = rules.activity(engine.state);
    }
    // Applied at every check, also when the answers are old: a rule with an opinion thus overrides
    // whatever else has set these flags since. Without an opinion the present value is kept.
    visible = ruledVisible.value_or(visible);
    active = ruledActive.value_or(active);
}

// The two loops start each other on completion, so a full pulse takes a second. Each stores its
// animation in `pulse`, so that `dispose` can cancel whichever half is running and break the
// chain.
void MenuItemBase::fadeOutLoop() {
    pulse = animate(
        engine.scope, *this, Property::Alpha,
        {.to = PULSE_LOW, .seconds = PULSE_HALF_SECONDS, .onComplete = [this] { fadeInLoop(); }});
}

void MenuItemBase::fadeInLoop() {
    pulse =
        animate(engine.scope, *this, Property::Alpha,
                {.to = 1, .seconds = PULSE_HALF_SECONDS, .onComplete = [this] { fadeOutLoop(); }});
}

// Each side falls back by itself: a width of 50 and no height, with a fallback of 100 by 20, gives
// 50 by 20.
Size MenuItemBase::box(Size fallback) const {
    return {myData.number("width", fallback.width), myData.number("height", fallback.height)};
}

std::uint32_t MenuItemBase::resolveColor(std::string_view text) const {
    return toColor(engine.utility.replaceText(text));
}

} // namespace game
