/*
 * Checks the manager that replaces one menu screen with another, and the screens themselves.
 * Showing a menu runs its sound, the exit actions of the old screen, and the load and enter
 * actions of the new one; since those actions may call the manager again, several tests cover such
 * nesting. Others look at pictures prepared ahead for menus that the player may open next.
 * `advance` lets timers and idle work run, and `takeActions` then tells what happened in which
 * order.
 */
#include "game/menu/MenuScreenManager.h"
#include "runtime/base/Error.h"
#include "tests/game/menu/TestMenu.h"
#include "tests/support/Samples.h"

namespace test {
namespace {

using namespace runtime;

/// A manager on the stage, which the action "show" drives.
struct Menus : TestMenu {
    // The base class loads the menus first, then `manager` is created, and then this body runs.
    // The action calls straight back into the manager, so menus can replace themselves from their
    // own markup. The registration is detached to outlast this constructor.
    explicit Menus(std::string_view menus) : TestMenu(menus) {
        const auto render = [this](auto name) { manager->renderMenu(name[0]); };
        actions.registerAction("show", {1}, render).detach();
    }

    std::shared_ptr<game::MenuScreenManager> manager = stage.add<game::MenuScreenManager>(engine);
};

TEST(MenuScreenManager, RunsTheSoundTheOldExitActionsAndTheNewScreensActionsInOrder) {
    Menus t(
        R"(<menu id="a" menuAudio="hush"><exitAction action="exit1"/><exitAction action="exit2"/></menu>
               <menu id="b" menuAudio="bell" onLoadAction="load">
                 <enterAction action="enter"/><exitAction action="leave"/>
               </menu>)");
    // With the third argument true the menu's sound is not played: `hush` is missing from the log
    // below, while `bell` is there.
    t.manager->renderMenu("a", false, true);
    t.manager->renderMenu("b");
    EXPECT_EQ(t.takeActions(), (Texts{"playMenuAudio,bell", "exit1", "exit2", "load", "enter"}));

    t.manager->hide();
    EXPECT_FALSE(t.manager->visible);
    t.manager->renderMenu("a", false, true);
    // Hiding does not lose the exit action: by the time another menu is shown, `leave` has run
    // exactly once.
    EXPECT_EQ(t.takeActions(), Texts{"leave"});
    EXPECT_TRUE(t.manager->visible);
    // The replaced screen is removed from the manager, which holds just the current one.
    EXPECT_EQ(t.manager->children().size(), 1U);
}

TEST(MenuScreenManager, AnUnknownNameShowsRootByIdOrElseByLabelOrElseNothing) {
    // The fallback prefers the id to the label even when the labelled menu comes first. In the
    // second case a menu labelled `gone` exists but is not taken, so a label counts for `root` and
    // not for the requested name.
    for (auto [menus, loaded] :
         {std::pair{
              R"(<menu label="root" onLoadAction="label"/><menu id="root" onLoadAction="id"/>)",
              Texts{"id"}},
          {R"(<menu label="gone" onLoadAction="no"/><menu label="root" onLoadAction="label"/>)",
           Texts{"label"}},
          {R"(<menu id="other"/>)", Texts{}}}) {
        Menus t(menus);
        t.manager->renderMenu("gone");
        EXPECT_EQ(t.takeActions(), loaded);
        EXPECT_EQ(t.manager->visible, !loaded.empty());
        // The variable keeps the requested name, not that of the menu shown in its place.
        EXPECT_EQ(t.state.text("currentMenuName"), "gone");
    }
}

TEST(MenuScreenManager, LeavesEachMenusTransitionInTheVariables) {
    Menus t(R"(<menu id="a" transition="ripple" transitionTime="2"/><menu id="b"/>)");
    t.manager->renderMenu("a");
    EXPECT_TRUE(t.state.flag("useCustomTransition") && t.state.flag("useCustomTransitionTime"));
    EXPECT_EQ(t.state.text("transitionToUse"), "ripple");
    EXPECT_EQ(t.state.number("customTransitionTime"), 2);

    // A menu without a transition must clear both flags, or it would inherit the transition of the
    // menu before it.
    t.manager->renderMenu("b");
    EXPECT_FALSE(t.state.flag("useCustomTransition") || t.state.flag("useCustomTransitionTime"));
}

TEST(MenuScreenManager, AScreenThatShowsAnotherWhileItIsBuiltDoesNothingAfterItsExitActions) {
    // Menu a is replaced during its load action, so its exit action runs but its timer and enter
    // action do not. Menu b is replaced by its first enter action, which cancels its second one
    // and its timer. The log is thus `exitA` followed by `loadC`.
    Menus t(R"(<menu id="a" onLoadAction="show,b">
                 <timer time="10" action="late"/><enterAction action="late"/>
                 <exitAction action="exitA"/>
               </menu>
               <menu id="b">
                 <timer time="10" action="late"/>
                 <enterAction action="show,c"/><enterAction action="late"/>
               </menu>
               <menu id="c" onLoadAction="loadC"/>)");
    t.manager->renderMenu("a");
    // Long enough for the 10 ms timers to fire if one of them had survived.
    t.advance(100);
    EXPECT_EQ(t.takeActions(), (Texts{"exitA", "loadC"}));
    EXPECT_EQ(t.manager->children().size(), 1U);
}

TEST(MenuScreenManager, AMenuShownByAnExitActionIsDisposedInItsTurn) {
    Menus t(R"(<menu id="a"><exitAction action="show,detour"/></menu>
               <menu id="detour"><timer time="10" action="late"/><exitAction action="exit"/></menu>
               <menu id="b" onLoadAction="loadB"/>)");
    // Leaving a shows detour, and then the pending request for b replaces it. Detour therefore
    // runs its exit action, and its timer must not fire afterwards.
    t.actions.doAction("show,a;show,b");
    t.advance(100);
    EXPECT_EQ(t.takeActions(), (Texts{"exit", "loadB"}));
    EXPECT_EQ(t.manager->children().size(), 1U);
}

TEST(MenuScreenManager, MenusThatShowThemselvesWithoutEndDoNotHangIt) {
    Menus t(R"(<menu id="enters"><enterAction action="show,enters"/></menu>
               <menu id="exits"><exitAction action="show,exits"/></menu>
               <menu id="b" onLoadAction="loadB"/>)");
    // Entering recurses without end and is stopped by an error, after which the manager must still
    // work. The menu that shows itself on exit is abandoned in favour of b, without an error.
    EXPECT_THROW(t.manager->renderMenu("enters"), Error);
    t.actions.doAction("show,exits;show,b");
    EXPECT_EQ(t.takeActions(), Texts{"loadB"});
    EXPECT_EQ(t.manager->children().size(), 1U);
}

TEST(MenuScreenManager, AClickOrATimerMayDestroyItsOwnScreenOrTheManager) {
    Menus t(R"(<menu id="a">
                 <item type="button" medium="rect" width="50" height="50" disableSound="true"
                       action="show,b" action2="second"/>
               </menu>
               <menu id="b"><timer time="10" repeat="true" action="show,c" action2="third"/></menu>
               <menu id="c">
                 <item type="stateButton" medium="text" width="50" height="50" action="show,d"/>
               </menu>
               <menu id="d"><enterAction action="drop"/></menu>)");
    // Destroys the manager from within its own call chain: registerClick, the button's action, the
    // change to d and its enter action.
    const Handle drop = t.actions.registerAction("drop", [&] {
        t.manager->removeFromParent();
        t.manager = nullptr;
    });
    t.manager->renderMenu("a");
    // The first action destroys the screen that holds the button, yet `second` still runs. The
    // same goes for the timer in b, whose `third` appears once although it repeats every 10 ms,
    // because its screen is gone after the first round.
    t.click({10, 10});
    t.advance(100);
    EXPECT_EQ(t.takeActions(), (Texts{"second", "third"}));

    // The click still reports a hit, although the screen and the manager no longer exist when the
    // call returns.
    EXPECT_TRUE(t.manager->currentMenu()->registerClick(10, 10));
    EXPECT_EQ(t.manager, nullptr);
    // Runs a further frame to show that no callback to the destroyed objects remains.
    t.frames();
}

TEST(MenuScreenManager, KeepsAMenuOfScenesDecodedOnlyWhileThePointerIsOnTheButtonThatOpensIt) {
    Menus t(R"(<menu id="a">
                 <item type="button" medium="rect" width="50" height="50" disableSound="true"
                       action="setVar,x,1;showMenu,b"/>
                 <item type="button" medium="rect" x="100" width="50" height="50"
                       disableSound="true" action="showMenu,d"/></menu>
               <menu id="b"><item type="static" medium="bitmap" id="back.jpg"/>
                 <item type="sceneViewer" id="{chosen}"/></menu>
               <menu id="c"/>
               <menu id="d"><item type="static" medium="bitmap" id="plain.jpg"/></menu>)");
    // The first button changes a variable before `showMenu`, so the manager has to find the menu
    // to prepare further along in the action list.
    t.actions.registerAction("showMenu", {1}, [&](auto name) { t.manager->renderMenu(name[0]); })
        .detach();
    const PicturePtr back = Picture::fromBytes(jpegOf(*plainBitmap({40, 30}, RED)));
    const PicturePtr scene = Picture::fromBytes(jpegOf(*plainBitmap({40, 30}, BLUE)));
    const PicturePtr plain = Picture::fromBytes(jpegOf(*plainBitmap({40, 30}, GREEN)));
    t.assets.registerAsset("back.jpg", back);
    t.assets.registerAsset("plain.jpg", plain);
    t.assets.replace("images",
                     std::make_shared<game::DataArray>(std::vector<game::Asset>{back, scene}));
    // The viewer's id is a zero-based index into the pictures above, so 1 selects `scene`.
    t.state.set("chosen", 1);
    t.manager->preparesNextMenus = true;
    const Point toScenes{20, 20};
    const Point toPlain{120, 20};
    const auto decoded = [&] { return std::pair{back->isDecoded(), scene->isDecoded()}; };

    t.manager->renderMenu("a");
    t.advance(100);
    EXPECT_EQ(decoded(), std::pair(false, false)) << "nothing is on the way yet";
    t.moveTo(toScenes);
    // Nothing is decoded during the move itself; the work waits for an idle moment, which the
    // following `advance` provides.
    EXPECT_EQ(decoded(), std::pair(false, false)) << "decoded at an idle moment";
    t.advance(100);
    EXPECT_EQ(decoded(), std::pair(true, true));
    EXPECT_FALSE(t.engine.prepared.isInUse(*scene)) << "kept only ahead of time";

    t.moveTo(toPlain);
    t.advance(100);
    EXPECT_EQ(decoded(), std::pair(false, false)) << "the pointer left the button";
    EXPECT_FALSE(plain->isDecoded()) << "a menu without scene pictures opens quickly anyway";

    t.moveTo(toScenes);
    t.advance(100);
    t.click(toScenes);
    t.frames();
    EXPECT_TRUE(t.engine.prepared.isInUse(*scene)) << "shown now, by the screen itself";
    t.manager->renderMenu("c");
    t.advance(100);
    EXPECT_EQ(decoded(), std::pair(false, false)) << "the player left the screen";

    t.manager->renderMenu("a");
    t.moveTo(toScenes);
    t.advance(100);
    t.manager->hide();
    t.advance(100);
    EXPECT_EQ(decoded(), std::pair(false, false)) << "a hidden manager keeps nothing";
}

TEST(MenuScreenManager, CutsThumbnailsForTheSelectorsOnShowOrOpenedByTheButtonUnderThePointer) {
    Menus t(R"(<menu id="a"><item type="button" medium="rect" width="50" height="50"
                                  disableSound="true" action="showMenu,s"/></menu>
               <menu id="s"><item type="sceneSelector" width="200" height="100" hCount="2"
                                  vCount="1"/></menu>
               <menu id="c"><item type="button" action="showMenu,a"/></menu>)");
    const PicturePtr scene = Picture::fromBytes(jpegOf(*plainBitmap({40, 30}, BLUE)));
    t.assets.replace("images",
                     std::make_shared<game::DataArray>(std::vector<game::Asset>{scene, scene}));
    t.manager->preparesNextMenus = true;
    const Point toScenes{20, 20};
    // Shows a menu, gives idle work time to finish and returns the number of thumbnails then held.
    // Two pictures fill the selector's two places, so the count is 2 or 0.
    const auto made = [&](const char* menu) {
        t.manager->renderMenu(menu);
        t.advance(100);
        return t.engine.prepared.madeCount();
    };

    t.moveTo({300, 300});
    EXPECT_EQ(made("a"), 0U) << "one click away, but the pointer is elsewhere";
    t.moveTo(toScenes);
    t.advance(100);
    EXPECT_EQ(t.engine.prepared.madeCount(), 2U) << "the pointer is on the way to them";
    // Leaving the button does not drop thumbnails already cut, unlike the decoded pictures in the
    // test above. They go once the selector is two clicks away.
    t.moveTo({300, 300});
    t.advance(100);
    EXPECT_EQ(t.engine.prepared.madeCount(), 2U) << "kept while a selector is one click away";
    EXPECT_EQ(made("s"), 2U) << "the same, now on show";
    EXPECT_EQ(made("c"), 0U) << "two clicks away";
    // Back on a, the selector is one click away again, but the pointer is not on the button, so
    // nothing is cut anew.
    EXPECT_EQ(made("a"), 0U);
    t.manager->hide();
    EXPECT_EQ(t.engine.prepared.madeCount(), 0U) << "in play";
    EXPECT_EQ(made("s"), 2U);
}

TEST(MenuScreen, TimersFireOnceOrRepeatedlyUntilTheScreenIsDisposed) {
    TestMenu t;
    t.show(R"(<timer time="1000" repeat="true" action="tick"/>
              <timer time="1500" action="once" action2="then"/>)");
    t.advance(3500);
    t.screen->dispose();
    t.advance(3000);
    // In 3500 ms the repeating timer fires at 1000, 2000 and 3000, and the single one at 1500 in
    // between. The 3000 ms after the disposal add nothing.
    EXPECT_EQ(t.takeActions(), (Texts{"tick", "once", "then", "tick", "tick"}));
}

TEST(MenuScreen, AStillScreenHasNoFramesYetItsItemsFollowEveryChange) {
    TestMenu t;
    t.show(R"(<item type="static" medium="rectFilled" width="10" height="10" visibleVar="shown"/>
              <item type="button" medium="text" text="{label}" width="90" height="20"/>
              <timer time="500" action="setVar,shown,false"/>)");
    // True if the loop has something to do within 17 ms, about one frame at 60 a second.
    const auto frameIsDue = [&] { return t.app.loop().nextDue() <= t.scope.now() + 17; };
    t.advance(100);
    EXPECT_FALSE(frameIsDue());

    // The timer at 500 ms changes the variable, and the item must follow although no frames were
    // running. Afterwards the loop must come to rest again.
    t.advance(500);
    EXPECT_FALSE(t.item(0).visible);
    EXPECT_FALSE(frameIsDue());
    t.engine.actions.doAction("setVar,label,Ready");
    t.frames();
    EXPECT_EQ(t.text(1), "Ready");
}

TEST(MenuScreen, UpdateRebuildsAllButBitmapsAndRunsNoAction) {
    TestMenu t;
    t.assets.registerBitmap("red", plainBitmap({10, 10}, RED));
    t.state.set("n", 10);
    t.show(R"(<item type="static" medium="text" text="{n}" x="{n}" y="100"/>
              <item type="static" medium="bitmap" id="red" x="{n}"/><enterAction action="enter"/>)");
    t.state.set("n", 20);
    t.screen->update();

    EXPECT_EQ(t.text(), "20");
    // The item sits in a holder that carries its position. A single child there shows that the
    // rebuilt item replaced the old one and was not added beside it.
    EXPECT_EQ(t.item().parent()->x, 20);
    EXPECT_EQ(t.item().parent()->children().size(), 1U);
    // The bitmap keeps its old place at 10, although its x refers to the same variable.
    EXPECT_EQ(t.areaOf(RED).x, 10);
    // The one `enter` comes from `show`; `update` adds no second one.
    EXPECT_EQ(t.takeActions(), Texts{"enter"});
}

TEST(MenuScreen, AStillScreenRepaintsNothing) {
    TestMenu t;
    t.show(R"(<item type="button" medium="text" text="{score}" width="90" height="30">
                <filter type="dropShadow"/>
              </item>
              <item type="bar" varName="playerName" width="90" height="9" y="50"/>)");
    // The first render paints the new screen. Without it, the check in the next frame would count
    // that work.
    t.stage.render();
    // The item texts and the bar refer to variables that are not set here, which must not make
    // them redraw in each frame. The handle keeps the check registered while the frames run.
    const Handle check = t.scope.everyFrame([&] { EXPECT_EQ(t.stage.render(), 0); });
    t.frames(2);
}

} // namespace
} // namespace test
