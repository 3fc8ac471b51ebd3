#pragma once

#include "runtime/display/TextField.h"
#include "tests/support/HeadlessApp.h"

namespace test {

/// Plays the shipped game knowing only what it shows: its screens, buttons, texts and pixels.
class Player {
public:
    struct Button {
        std::string name; ///< Of its item; the thumbnails of a selector share one.
        runtime::Point centre;
    };

    explicit Player(HeadlessApp& app) : app(app) {}

    /// The id of the topmost menu; empty while there is none.
    std::string screen() const;
    /// What shows the hand on that screen, in the order of the document.
    std::vector<Button> buttons() const;
    /// Every text that is not hidden, with the field that shows it.
    std::vector<const runtime::TextField*> texts() const;
    bool reads(std::string_view text) const;

    /// Throws if the screen has no such button.
    runtime::Point placeOf(std::string_view button) const;
    /// Clicks, takes the pointer off the game and waits for any change of screen to end.
    void press(runtime::Point place);
    void press(std::string_view button) { press(placeOf(button)); }
    void wait(runtime::Milliseconds time);
    /// Until the menus take the pointer again. Throws if they never do.
    void waitForScreen();

    /// The point of the left picture that differs most from the right one; none if they are alike.
    std::optional<runtime::Point> spotDifference();
    /// Taps a difference and waits until the pictures are still again. False if there is none.
    bool findOne();

private:
    const runtime::Sprite* topScreen() const;

    HeadlessApp& app;
};

} // namespace test
