/*
 * Sends pointer, key and text events through a test application and compares what listeners noted
 * with the expected order. Pads on the stage append their name and the signal to one shared log,
 * and reading the log also empties it, so each comparison covers just what happened since the last
 * reading. Other tests look at the object found under a point, or at the text and clipboard that a
 * field leaves behind. The pumping test stands apart and checks a timing rule without an
 * application.
 */
#include "runtime/base/Error.h"
#include "runtime/display/BitmapView.h"
#include "runtime/display/TextField.h"
#include "runtime/platform/sdl/Pumping.h"
#include "tests/support/TestApp.h"

#include <utility>

namespace test {
namespace {

using namespace runtime;

class InputTest : public ::testing::Test, public TestApp {
protected:
    /// An invisible square of 100 that notes what it hears.
    SpritePtr addPad(Sprite& parent, const std::string& name) {
        auto pad = parent.add<Sprite>();
        pad->name = name;
        pad->graphics.drawRect({0, 0, 100, 100}, TRANSPARENT);
        // The connections are detached because a handle ends its connection when it goes. Each
        // listener owns its finished line, such as "a press;", but reaches the log through the
        // fixture.
        for (const auto& [signal, word] : {std::pair{&pad->pointerOver, " over;"},
                                           {&pad->pressed, " press;"},
                                           {&pad->released, " release;"},
                                           {&pad->clicked, " click;"},
                                           {&pad->pointerOut, " out;"}})
            signal->connect([this, line = name + word](PointerEvent&) { log += line; }).detach();
        return pad;
    }

    // Also called for its effect alone, to forget what a preparation such as a first moveTo has
    // logged.
    std::string heard() { return std::exchange(log, {}); }

    std::string log;
};

TEST_F(InputTest, AClickIsAPressAndAReleaseOnOneObjectAndATouchDoesNotLinger) {
    addPad(stage, "a")->handCursor = true;
    // Pad b spans 200 to 300, so the point at 250 hits b alone and the point at 50 hits a alone.
    addPad(stage, "b")->x = 200;

    click({50, 50});
    EXPECT_EQ(heard(), "a over;a press;a release;a click;");
    EXPECT_EQ(platform.window().cursor, Cursor::Hand);
    // The pointer still rests on a, so no second "over" is told. Press and release then land on
    // different pads, and neither hears a click.
    press({50, 50});
    release({250, 50});
    EXPECT_EQ(heard(), "a press;a out;b over;b release;");
    EXPECT_EQ(platform.window().cursor, Cursor::Arrow);
    // The mouse had been left on b, hence "b out" first. The touch ends with "a out" because no
    // pointer stays behind when the finger lifts.
    touch({50, 50});
    EXPECT_EQ(heard(), "b out;a over;a press;a release;a click;a out;");
}

TEST_F(InputTest, EventsBubbleUntilStopped) {
    const auto child = addPad(*addPad(stage, "parent"), "child");
    moveTo({50, 50});
    // Stops the release at the child. The click that follows is an event of its own and still
    // reaches the parent.
    const Handle stopper = child->released.connect(&PointerEvent::stopPropagation);
    heard();
    click({50, 50});
    EXPECT_EQ(heard(), "child press;parent press;child release;child click;parent click;");
}

TEST_F(InputTest, TheTopmostObjectThatIsShownAndEnabledTakesThePointer) {
    using Change = void (*)(Sprite & parent, Sprite & child);
    // Each case changes one thing in a fresh tree of three pads that all cover the point (50, 50),
    // and names the pad that must then be found. An alpha of 0 still takes the pointer, while a
    // scale that is not a number takes the child out. The mask of 20 by 20 leaves the point
    // outside, so the pad below answers. The bitmap of 60 by 60 covers the point, yet its parent
    // is the one found.
    const std::pair<Change, const char*> cases[] = {
        {[](Sprite&, Sprite& child) { child.alpha = 0; }, "child"},
        {[](Sprite&, Sprite& child) { child.visible = false; }, "parent"},
        {[](Sprite&, Sprite& child) { child.mouseEnabled = false; }, "parent"},
        {[](Sprite&, Sprite& child) { child.scaleX = NOT_A_NUMBER; }, "parent"},
        {[](Sprite& parent, Sprite&) { parent.mouseEnabled = false; }, "child"},
        {[](Sprite& parent, Sprite&) { parent.mouseChildren = false; }, "parent"},
        {[](Sprite& parent, Sprite&) { parent.setPointerEnabled(false); }, "below"},
        {[](Sprite& parent, Sprite&) {
             parent.mask = Rect{0, 0, 20, 20};
         },
         "below"},
        {[](Sprite& parent, Sprite&) {
             parent.add<BitmapView>(Bitmap::create({60, 60}));
         },
         "parent"},
    };
    for (const auto& [change, expected] : cases) {
        // The changes stay on the objects, so every case needs new ones.
        stage.removeChildren();
        addPad(stage, "below");
        const auto parent = addPad(stage, "parent");
        change(*parent, *addPad(*parent, "child"));
        EXPECT_EQ(stage.objectAt({50, 50}).name, expected);
    }
}

TEST_F(InputTest, AListenerMayDestroyTheWholeTreeDuringAnyEvent) {
    for (const auto signal :
         {&DisplayObject::pointerOver, &DisplayObject::pressed, &DisplayObject::released,
          &DisplayObject::clicked, &DisplayObject::pointerOut}) {
        // Held weakly, so that the tree is the sole lasting owner. If the dispatch kept the child
        // beyond the event, the check for expiry would fail.
        const std::weak_ptr<Sprite> child = addPad(*addPad(stage, "parent"), "child");
        (child.lock().get()->*signal)
            .connect([&](PointerEvent&) { stage.removeChildren(); })
            .detach();
        // One touch raises all five signals in turn, so it reaches the listener whichever signal
        // the case has chosen.
        touch({50, 50});
        EXPECT_TRUE(child.expired());
    }
}

TEST_F(InputTest, ObjectsOfAClosedScopeHearNothingMore) {
    Scope module(app.loop());
    const auto root = addPad(stage, "root");
    root->setScope(&module);
    // The pad's own listener was connected earlier and logs "quit press;" before this one closes
    // the scope. After that the press does not bubble to root, and neither release nor click is
    // heard. The error thrown after closing is still reported.
    const Handle quit = addPad(*root, "quit")->pressed.connect([&](PointerEvent&) {
        module.close();
        throw Error("last words");
    });
    // The removal below comes after the scope has closed, so it must not be told to this listener.
    const Handle farewell = root->removedFromStage.connect([] { ADD_FAILURE(); });

    click({50, 50});
    root->removeFromParent();
    EXPECT_EQ(heard(), "quit over;root over;quit press;");
    EXPECT_TRUE(takeError("last words"));
}

TEST_F(InputTest, ArrivalsAndDeparturesAreToldOnceParentsFirstWhateverListenersMove) {
    const auto parent = std::make_shared<Sprite>();
    const auto kept = parent->add<Sprite>();
    const auto dropped = parent->add<Sprite>();
    for (const auto& [sprite, name] : {std::pair{parent, "p"}, {kept, "k"}, {dropped, "d"}}) {
        sprite->addedToStage.connect([this, name = name] { (log += '+') += name; }).detach();
        sprite->removedFromStage.connect([this, name = name] { (log += '-') += name; }).detach();
    }
    // Runs while the arrival of the parent is still being told. The dropped sprite leaves before
    // its turn, so neither "+d" nor "-d" appears.
    const Handle meddler = kept->addedToStage.connect([&] { dropped->removeFromParent(); });

    stage.addChild(parent);
    // Moving from the stage to its overlay is no departure and no arrival: the log gains nothing
    // here.
    stage.overlay().addChild(parent);
    parent->removeFromParent();
    EXPECT_EQ(heard(), "+p+k-p-k");
    // A parent cannot become the child of its own descendant, since the tree would then contain
    // itself.
    EXPECT_THROW(kept->addChild(parent), Error);
}

TEST_F(InputTest, AnInputFieldEditsWholeCharactersAndUsesTheClipboard) {
    const auto field = stage.add<TextField>(app.fonts(), TextFormat{}, "Zo");
    field->editable = true;
    field->setSize({200, 20});
    field->focusGained.connect([&] { log += '('; }).detach();
    field->changed.connect([&] { log += field->text() + '|'; }).detach();
    field->focusLost.connect([&] { log += ')'; }).detach();

    // The click lands far to the right of the short text and puts the caret at its end, so typing
    // continues after "Zo".
    click({190, 10});
    EXPECT_TRUE(platform.window().textInput);
    send(windowEvent::Text{"ëЖ"});
    // Takes away the whole Ж, which is two bytes in UTF-8. Shift and Left then select ë, and the
    // cut leaves "Zo".
    key(key::BACKSPACE);
    send(KeyEvent{.code = key::LEFT, .shift = true});
    send(KeyEvent{.code = 'X', .control = true});
    key(key::HOME);
    // The line break added to the clipboard does not arrive in the field: pasting at the start
    // gives "ëZo".
    platform.window().copied += "\n";
    send(KeyEvent{.code = 'V', .control = true});
    // A click outside ends the focus, so the text sent next changes nothing.
    click({500, 500});
    send(windowEvent::Text{"unheard"});
    EXPECT_EQ(heard(), "(ZoëЖ|Zoë|Zo|ëZo|)");
}

TEST_F(InputTest, SelectableTextIsCopiedButNotChanged) {
    const auto field = stage.add<TextField>(app.fonts(), TextFormat{}, "copy me");
    field->selectable = true;
    // Dragging from 1 to 99 selects the whole text. Delete then leaves it alone, because the field
    // is selectable but not editable.
    press({1, 8});
    moveTo({99, 8});
    release({99, 8});
    key(key::DELETE);
    send(KeyEvent{.code = 'C', .control = true});
    EXPECT_EQ(platform.window().copied, "copy me");
    EXPECT_EQ(field->text(), "copy me");
}

// An input method's text reaches SDL by other ways than the display, and only a pump brings it in.
TEST(Pumping, WhileThePlayerTypesSdlIsPumpedEveryFrameOtherwiseWhenTheDisplaySpeaksOrNowAndThen) {
    struct Case {
        Milliseconds sincePumped;
        bool displayQuiet;
        bool typing;
        bool due;
    };
    // With a quiet display and nobody typing, 99 ms is too early and 100 ms is due. While the
    // player types, 10 ms is too early and 16 ms is due. A display that is not quiet makes a pump
    // due at once.
    for (const auto [sincePumped, quiet, typing, due] : {Case{0, false, false, true},
                                                         {99, true, false, false},
                                                         {100, true, false, true},
                                                         {0, false, true, true},
                                                         {10, true, true, false},
                                                         {16, true, true, true}})
        EXPECT_EQ(Pumping::isDue(sincePumped, quiet, typing), due)
            << sincePumped << (quiet ? " quiet" : "") << (typing ? " typing" : "");
    EXPECT_LE(Pumping::longestWait(true), 16) << "a frame at most while typing";
    EXPECT_EQ(Pumping::longestWait(false), 1000) << "a still screen sleeps as long as it can";
}

} // namespace
} // namespace test
