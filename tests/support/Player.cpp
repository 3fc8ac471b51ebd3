/*
 * Plays by reading the display tree and the painted window. Each look at a screen starts from the
 * topmost named menu; buttons and texts are gathered beneath it and come out empty while no menu
 * shows. To act is to click a point, take the pointer off the game and let time pass with the
 * window minimised. Differences are found by comparing the two pictures in a screenshot.
 */
#include "tests/support/Player.h"

#include "tests/support/Walk.h"

#include <algorithm>
#include <stdexcept>

namespace test {

using namespace runtime;

namespace {

constexpr std::string_view SCREENS[] = {"preloader", "root",      "selectDifficulty", "sceneSelect",
                                        "gallery",   "interface", "optionsFromGame",  "credits",
                                        "won",       "survival"};

// Covers x from 112 to 510. With the offset below, column 112 has its twin at 513 and column 510
// at 911.
constexpr PixelRect LEFT_PICTURE{112, 0, 399, 520};
constexpr int TO_RIGHT_PICTURE = 401;
/// The least difference, summed over the three colours, that a player is taken to notice.
constexpr int NOTICEABLE = 60;
constexpr Point ON_THE_WALL{20, 300};
/// The pause after a scene's last find, and the slowest transition to the next.
constexpr Milliseconds LONGEST_ANSWER = 5100;

/// Spares the painting of frames that nobody looks at.
class LookingAway {
public:
    explicit LookingAway(HeadlessApp& app) : window(app.platform.window()) {
        window.minimised = true;
    }
    // Runs when a wait throws, too. It sets false whatever the flag was before, so an inner guard
    // would end an outer one early.
    ~LookingAway() { window.minimised = false; }

private:
    HeadlessWindow& window;
};

bool takesPointer(const DisplayObject& object) {
    // Asks the ancestors, not the object itself: a single one that shuts out its children cuts off
    // everything below it.
    for (const Sprite* above = object.parent(); above; above = above->parent())
        if (!above->mouseChildren)
            return false;
    return true;
}

int distance(Pixel one, Pixel other) {
    int sum = 0;
    // Leaves out the top byte. 0xFF808080 against 0xFF906080 gives 0 + 32 + 16 = 48, too little to
    // be noticed.
    for (const int shift : {0, 8, 16})
        sum += std::abs(static_cast<int>(one >> shift & 0xFF) -
                        static_cast<int>(other >> shift & 0xFF));
    return sum;
}

} // namespace

const Sprite* Player::topScreen() const {
    const Sprite* top = nullptr;
    walk(app.stage, [&](const DisplayObject& object) {
        if (std::ranges::count(SCREENS, object.name) == 0)
            return true;
        // The walk goes from the bottom up and each match replaces the last, so the topmost
        // remains. Returning false keeps screens inside a screen from counting.
        top = dynamic_cast<const Sprite*>(&object);
        return false;
    });
    return top;
}

std::string Player::screen() const {
    const Sprite* top = topScreen();
    return top ? top->name : "";
}

std::vector<Player::Button> Player::buttons() const {
    std::vector<Button> found;
    if (const Sprite* top = topScreen())
        for (const DisplayObjectPtr& item : top->children())
            walk(*item, [&](const DisplayObject& object) {
                if (object.handCursor && takesPointer(object))
                    found.push_back({item->name, object.boundsIn(app.stage).center()});
                // Nothing beneath a hand is searched, so a button with nested parts is listed
                // once.
                return !object.handCursor;
            });
    return found;
}

std::vector<const TextField*> Player::texts() const {
    std::vector<const TextField*> found;
    if (const Sprite* top = topScreen())
        walk(*top, [&](const DisplayObject& object) {
            if (const auto* field = dynamic_cast<const TextField*>(&object))
                found.push_back(field);
            return true;
        });
    return found;
}

bool Player::reads(std::string_view text) const {
    return std::ranges::any_of(texts(), [&](auto* field) { return field->text() == text; });
}

Point Player::placeOf(std::string_view button) const {
    for (const auto& [name, centre] : buttons())
        if (name == button)
            return centre;
    throw std::runtime_error(fmt::format(R"("{}" has no button "{}")", screen(), button));
}

void Player::press(Point place) {
    app.click(place);
    app.moveTo(ON_THE_WALL);
    waitForScreen();
    app.frames(2);
}

void Player::wait(Milliseconds time) {
    const LookingAway away(app);
    app.advance(time);
}

void Player::waitForScreen() {
    const LookingAway away(app);
    const bool ready = app.waitFor([this] {
        const Sprite* top = topScreen();
        // The preloader does not count as ready, nor does a screen below an ancestor that shuts
        // out the pointer.
        return top && top->name != "preloader" && takesPointer(*top);
    });
    if (!ready)
        throw std::runtime_error("No screen takes the pointer");
}

std::optional<Point> Player::spotDifference() {
    const BitmapPtr window = app.screenshot();
    std::optional<Point> spot;
    int greatest = NOTICEABLE;
    for (int y = 0; y < LEFT_PICTURE.height; ++y)
        for (int x = LEFT_PICTURE.x; x < LEFT_PICTURE.x + LEFT_PICTURE.width; ++x) {
            const int here = distance(window->pixel(x, y), window->pixel(x + TO_RIGHT_PICTURE, y));
            // Strictly greater: a sum of exactly 60 goes unnoticed, and of equal pixels the first,
            // row by row, is kept.
            if (here > greatest) {
                greatest = here;
                spot = Point{x + 0.5, y + 0.5};
            }
        }
    return spot;
}

bool Player::findOne() {
    const std::optional<Point> spot = spotDifference();
    if (!spot)
        return false;
    app.click(*spot);
    app.moveTo(ON_THE_WALL);
    wait(LONGEST_ANSWER);
    return true;
}

} // namespace test
