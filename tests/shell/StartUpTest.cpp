/*
 * Follows the settings of a descriptor from their parsing to what the start-up makes of them:
 * stage, window, console, statistics and native calls. The Descriptor tests parse text without an
 * app. The others run a ShellApp, with `start` where the state straight after construction counts
 * and `play` or `settle` where loading has to finish. Fakes and the loopback server come before
 * the start, or its first calls would be missed.
 */
#include "tests/shell/ShellApp.h"

#include <algorithm>

namespace test {
namespace {

using namespace runtime;
using namespace shell;

ALSettings settingsOf(std::string_view descriptor) {
    ALSettings settings;
    settings.loadXML(Xml::parse(descriptor));
    return settings;
}

TEST(Descriptor, NamesLoseTheirPrefixAndValuesArriveUnchanged) {
    // The keys "xml:lang", "aaa:lang" and "lang" all count as the same attribute. Of two values
    // for "ctx" the later one, "nabi", wins, even from another description element. Spaces around
    // a value are trimmed, while text inside it that looks like a prefix stays. An empty element
    // still counts as set.
    const ALSettings settings = settingsOf(R"(
        <aaa:application xmlns="urn:app" xmlns:aaa="urn:app">
          <aaa:id>org.example</aaa:id>
          <initialWindow><aaa:renderMode>gpu</aaa:renderMode></initialWindow>
          <description><text xml:lang="ctx">nook</text><text aaa:lang="tft"> xmlns aaa:1 </text></description>
          <description><text lang="ctx">nabi</text><text lang="adb"/></description>
        </aaa:application>)");
    EXPECT_EQ(settings.applicationId(), "org.example");
    EXPECT_EQ(settings.renderMode(), "gpu");
    EXPECT_EQ(settings.getSetting("tft"), "xmlns aaa:1");
    EXPECT_EQ(settings.getSetting("ctx"), "nabi");
    EXPECT_TRUE(settings.has("adb"));
    EXPECT_FALSE(settings.has("dbg"));
}

TEST(Descriptor, ASubSettingIsTheSecondPieceOfTheFirstItemOfThatName) {
    // Items are split at semicolons and their pieces at commas, so "scores,1,x" gives "1". The
    // first "ads" has no second piece and hides the later "ads,true". The space in " id" belongs
    // to the name, so "id" is not found, and case matters.
    const ALSettings settings = settingsOf(R"(<a><description>
        <text lang="zap">checkin,true;ads;ads,true;scores,1,x; id,7</text></description></a>)");
    EXPECT_EQ(settings.getSubSetting("zap", "checkin"), "true");
    EXPECT_EQ(settings.getSubSetting("zap", "scores"), "1");
    for (const char* unset : {"ads", "id", "Checkin"})
        EXPECT_EQ(settings.getSubSetting("zap", unset), std::nullopt) << unset;
    EXPECT_EQ(settings.getSubSetting("gra", "id"), std::nullopt);
}

TEST(StartUp, WithoutSettingsItIsAQuietDesktopAppThatBeginsWithItsSplash) {
    ShellApp app;
    // Uses `start`, because `play` would turn off the splash that is checked below.
    app.start();
    EXPECT_EQ(app.shellServices().ctx.getPlatformName(), "desktop");
    // Without "dbg" the console has no text field at all, so code that reads it must expect null.
    EXPECT_EQ(app.shellServices().env.console.field(), nullptr);
    EXPECT_EQ(app.stage.quality, Quality::Low);
    EXPECT_EQ(app.stage.scaleMode(), ScaleMode::ShowAll);
    EXPECT_TRUE(app.platform.window().keepAwake);
    EXPECT_EQ(app.platform.windows().size(), 1u);
    EXPECT_TRUE(app.host().showingSplash());
    EXPECT_FALSE(app.services.http.isBusy());
}

TEST(StartUp, TheConsoleTellsTheStepsInOrderAndAClickEmptiesIt) {
    ShellApp app;
    app.start({{"dbg", "true"},
               {"ctx", "amazon"},
               {"spl", "false"},
               {"apb", ""},
               {"var", "a,1"},
               {"qua", "high"},
               {"not", "true"}});
    DebugConsole& console = app.shellServices().env.console;
    // Compares the whole text, so a step that is added, dropped or moved during start-up changes
    // this list. It is read before settling, ahead of any lines that come with the loading.
    EXPECT_EQ(console.field()->text(),
              "init\norvidunknown\nafter dso\nRender Mode:cpu\nAppebee system activated\n"
              "Found var values\nAdding variable:a with value:1\ncontextName:amazon\n"
              "Amazon Context\nStage size: 1024 x 600\nTap to resume: false\n"
              "Stage Scale: showAll\nStage Quality: high\nPassed Init!\nSingle.\n"
              "Game Wrapper Created.\nLoading game:scripted.so\nY offset to center content:0\n"
              "begin loading 'scripted.so'\nFully Initialized.\nNotifications enabled\n");

    app.settle();
    // White is the console lying over the game. The click uncovers the game at the same point, and
    // the next line of text brings the console back without the old lines.
    EXPECT_EQ(app.colorAt({590, 590}), 0xFFFFFFu);
    app.click({590, 590});
    EXPECT_EQ(app.colorAt({590, 590}), ShellApp::GAME_COLOR);
    console.textDebug("again");
    EXPECT_EQ(console.field()->text(), "again\n");
    EXPECT_TRUE(console.field()->visible);
}

TEST(StartUp, TheStageIsScaledAsTheSettingSays) {
    struct Case {
        std::string setting;
        ScaleMode mode;
        StageAlign align;
    };
    // "noScaleBottomAlign" does scale, filling the window without a border. Names are compared
    // with case, so "ExactFit" is unknown and gets the default, ShowAll at the centre.
    for (const auto& [setting, mode, align] :
         {Case{"noScale", ScaleMode::NoScale, StageAlign::TopLeft},
          {"noScaleForced", ScaleMode::NoScale, StageAlign::TopLeft},
          {"noScaleBottomAlign", ScaleMode::NoBorder, StageAlign::Bottom},
          {"exact", ScaleMode::ExactFit, StageAlign::Center},
          {"exactFit", ScaleMode::ExactFit, StageAlign::Center},
          {"ExactFit", ScaleMode::ShowAll, StageAlign::Center}}) {
        ShellApp app;
        app.play({{"stg", setting}});
        EXPECT_EQ(app.stage.scaleMode(), mode) << setting;
        EXPECT_EQ(app.stage.align(), align) << setting;
        app.resizeWindow({900, 500});
        // The new size is traced in the unscaled mode alone.
        EXPECT_EQ(app.traced("900 x 500"), mode == ScaleMode::NoScale) << setting;
    }
}

TEST(StartUp, OnlyTheNamedDesktopSizesItsWindowAndOnlyByNumbers) {
    struct Case {
        ShellApp::Settings settings;
        Size window;
    };
    // Width and height are judged apart: "wide" is no number and leaves 1024, while the height of
    // 480 still applies. A name other than "desktop" leaves the window as it is, whatever "wid"
    // says.
    for (const auto& [settings, window] :
         {Case{{{"ctx", "desktop"}, {"wid", "800"}}, {800, 600}},
          {{{"ctx", "desktop"}, {"wid", "wide"}, {"hei", "480"}}, {1024, 480}},
          {{{"ctx", "attic"}, {"wid", "800"}}, {1024, 600}}}) {
        ShellApp app;
        app.start(settings);
        EXPECT_EQ(app.platform.window().size(), window);
    }
}

TEST(StartUp, TheServiceHearsOfTheDeviceTheStartAndTheGame) {
    ShellApp app;
    app.serve();
    const auto tools = app.fake<WrapperTools>();
    // A space here and an ampersand in the device id show the escaping in the addresses below, as
    // %20 and %26.
    tools->replies["getOrvid"] = "or vid";
    app.fake<ReferralExtension>()->replies["getDeviceID"] = "d&1";
    app.play({{"ctx", "googleplay"}});

    EXPECT_EQ(app.takeStatistics(), (Lines{"1", "36:or vid", "8"}));
    const std::string common =
        "/api/logStat?game_id=org.example.app&device=d%261&context=googleplay";
    Lines targets;
    // Taking the statistics did not remove the requests, so their raw targets can still be read.
    // They are sorted because their order of arrival is not what is tested; with a common
    // beginning, they fall in the order 1, 36, 8.
    for (const auto& request : app.server->requests("/api/logStat"))
        targets.push_back(request.target);
    std::ranges::sort(targets);
    EXPECT_EQ(targets,
              (Lines{common + "&stat=1", common + "&stat=36&data=or%20vid", common + "&stat=8"}));
    EXPECT_EQ(std::ranges::count(tools->takeCalls(),
                                 R"(logDebug("QNGameWrapper", "Fully Initialized."))"),
              1);
}

TEST(StartUp, NotificationsStartOnlyWhenAskedFor) {
    const std::string init = R"(initNotifications("desktop", "unknown"))";
    struct Case {
        ShellApp::Settings settings;
        Lines calls;
    };
    // "nod" does nothing by itself. Together with "not" its delay of 0 is set after the usual one,
    // so the order of the calls matters.
    for (const auto& [settings, calls] :
         {Case{{{"nod", "true"}}, {}},
          {{{"not", "true"}}, {init, "setCheckDelay(28800000)"}},
          {{{"not", "true"}, {"nod", "true"}},
           {init, "setCheckDelay(28800000)", "setCheckDelay(0)"}}}) {
        ShellApp app;
        const auto native = app.fake<QNNotification>();
        app.start(settings);
        EXPECT_EQ(native->takeCalls(), calls);
    }
}

TEST(StartUp, TheShippedFilesNameNoAddressAndKeepOffTheNetwork) {
    ShellApp app;
    const Xml settings = Xml::parse(app.services.files.read("build-settings.xml"));
    for (const Xml& setting : settings.children())
        EXPECT_FALSE(contains(setting.attribute("value"), "://")) << setting.attribute("name");
    // The shipped list begins with a UTF-8 byte order mark, and the traces at the end show that it
    // is parsed all the same.
    EXPECT_TRUE(app.services.files.read("directLinks.xml").starts_with("\xEF\xBB\xBF"));

    // Builds the shell directly, since `start` would make up a descriptor of its own in place of
    // the shipped one.
    app.shell = std::make_unique<QNGameWrapper>(
        app.scope, app.services, Xml::parse(app.services.files.read("application.xml")));
    // Asked before settling, while a request made during construction would still be under way.
    EXPECT_FALSE(app.services.http.isBusy());
    app.settle();
    EXPECT_EQ(app.colorAt({512, 300}), ShellApp::GAME_COLOR);
    // Comes from the shipped descriptor; without settings the quality is Low.
    EXPECT_EQ(app.stage.quality, Quality::Best);
    EXPECT_TRUE(app.traced("links loaded"));
    EXPECT_FALSE(app.traced("Could not parse"));
}

} // namespace
} // namespace test
