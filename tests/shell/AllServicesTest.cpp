/*
 * Runs the shell with its extensions working, missing or failing, and follows what it asks of
 * them. Recorders write each native call into the app's own trace, so calls and trace lines stand
 * in one common order. One test compares that account of a start line by line; the others win the
 * shipped game and check that it survives bad extensions or reaches the right services. The
 * extensions are registered when the device is built, which has to come before the start.
 */
#include "runtime/base/Error.h"
#include "shell/bridges/adbuddiz/AdBuddiz.h"
#include "shell/bridges/admob/AdMob.h"
#include "shell/bridges/chartboost/ChartBoost.h"
#include "shell/bridges/gamecircle/GameCircle.h"
#include "shell/bridges/gogamingo/Gogamingo.h"
#include "shell/bridges/gramble/Gramble.h"
#include "shell/bridges/heyzap/Heyzap.h"
#include "shell/bridges/kochava/Kochava.h"
#include "shell/bridges/playhaven/PlayHaven.h"
#include "shell/bridges/tapfortap/TapForTap.h"
#include "tests/shell/ShellApp.h"
#include "tests/support/Player.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace runtime;
using namespace shell;
using namespace testing;
using runtime::Value;

// Missing registers no extension at all. Failing throws on each call, even on isSupported, while
// SupportedButFailing answers that one and throws on the rest, which gets the shell past its first
// check.
enum class Natives { Missing, Working, Failing, SupportedButFailing };

/// Writes each call among the app's trace lines, as in `> Kiip.create("k", null)`.
class Recorder final : public FakeExtension {
public:
    Recorder(Lines& traces, std::string_view name, Natives manner)
        : traces(traces), name(name), manner(manner) {
        // Fixed answers, so that the account of a start can be compared word for word: "DEV"
        // returns there as orvidDEV and as d=DEV in the request for a provider.
        replies = {{"isSupported", true}, {"getOrvid", "DEV"}, {"buttonState", "ButtonNaked"}};
    }

    Value call(std::string_view function, const List& arguments) override {
        // The base class notes the call and gives the answer. This comes before the decision to
        // fail, so that failing calls are traced as well.
        Value answer = FakeExtension::call(function, arguments);
        // takeCalls() empties the list each time, so the front entry is the call just made.
        traces.push_back(fmt::format("> {}.{}", name, takeCalls().front()));
        if (manner == Natives::Working ||
            (manner == Natives::SupportedButFailing && function == "isSupported"))
            return answer;
        throw Error("the native side failed");
    }

private:
    // The trace of the app, not a copy. It has to outlive the recorder.
    Lines& traces;
    // Not owned: the characters belong to the bridge's CONTEXT_TYPE constant.
    std::string_view name;
    Natives manner;
};

/// A device that has every extension that the shell knows, or none.
class Device : public ShellApp {
public:
    explicit Device(Natives natives) {
        if (natives != Natives::Missing)
            record<AdBuddiz, AdMob, AmazonInsightsExtension, AndroidOS, AppebeeExtension,
                   ChartBoost, Flurry, GameCircle, Giftiz, Gogamingo, Gramble, Heyzap, Kiip,
                   Kochava, NookDevice, PlayHaven, PocketChange, QNNotification, RatingPrompt,
                   ReferralExtension, SharingPackage, TapForTap, TinyPartnersManager, WrapperTools>(
                natives);
    }

    /// Starts the shipped game and solves its last scene, which wins it.
    void winTheGame(const Settings& settings) {
        // Has to match the last scene of the shipped game: with too low a number the scene would
        // not be finished, and with too high a one findOne() would find nothing left.
        constexpr int FINDS_OF_THE_LAST_SCENE = 7;
        useShippedGame();
        play(settings);
        Player player(*this);
        player.waitForScreen();
        player.press("scenes");
        auto thumbnails = player.buttons();
        // Other buttons can be on the screen too. Of those named "scenes", the last one leads to
        // the last scene.
        std::erase_if(thumbnails, [](const auto& button) { return button.name != "scenes"; });
        player.press(thumbnails.back().centre);
        // Drops the calls of the start and the menus, so that serviceCalls() begins with the
        // scene.
        traces.clear();
        // A failed ASSERT leaves this function only. The calling test goes on after it.
        for (int find = 0; find < FINDS_OF_THE_LAST_SCENE; ++find)
            ASSERT_TRUE(player.findOne());
        player.waitForScreen();
        ASSERT_EQ(player.screen(), "won");
        const auto texts = player.texts();
        // The score is the text that directly follows its label, so the search starts at the
        // second text.
        for (std::size_t i = 1; i < texts.size(); ++i)
            if (texts[i - 1]->text() == "Your score")
                score = texts[i]->text();
        ASSERT_GT(toNumber(score), 0);
    }

    /// Those since the last scene began, with "#" for the score that the player was shown.
    Lines serviceCalls() const {
        Lines calls;
        // The calls that reach WrapperTools are left out, since logging goes through it. The mark
        // "> " is cut off and the score replaced, so with a score of 1500, submitScore("na", 1500)
        // becomes submitScore("na", #). This needs winTheGame() to have run, as the score is empty
        // before.
        for (const std::string& line : traces)
            if (line.starts_with("> ") && !line.starts_with("> WrapperTools"))
                calls.push_back(replaceAll(line.substr(2), score, "#"));
        return calls;
    }

private:
    template <typename... Bridges>
    void record(Natives natives) {
        (services.extensions.add(
             Bridges::EXTENSION_ID, Bridges::CONTEXT_TYPE,
             std::make_shared<Recorder>(traces, Bridges::CONTEXT_TYPE, natives)),
         ...);
    }

    // Kept as the text that was shown, because it is searched for in the trace lines.
    std::string score;
};

/// All but the picker, and the console, which would lie over the pictures.
ShellApp::Settings everySetting() {
    ShellApp::Settings settings{
        {"adm", "banner"}, {"agc", "leaderboards"},  {"cbi", "boost"},
        {"cbs", "signed"}, {"ctx", "amazon"},        {"flr", "flurry"},
        {"gog", "G1"},     {"gra", "id,7;key,open"}, {"gsv", "gogamingo"},
        {"kik", "kiip"},   {"kis", "hush"},          {"kok", "track"},
        {"pcm", "pocket"}, {"pco", "0,540"},         {"phs", "quiet"},
        {"pht", "haven"},  {"qua", "best"},          {"rat", "4"},
        {"spl", "false"},  {"stg", "noScale"},       {"tft", "tap"},
        {"var", "a,1"},
    };
    // One value can hold several pairs, with a comma inside a pair and a semicolon between pairs.
    settings["zap"] = "checkin,true;ads,true;scores,true";
    for (const char* key : {"adb", "apb", "cpm", "gas", "gif", "gov", "gsa", "hou", "nod", "not",
                            "pcs", "tap", "tpa"})
        settings[key] = "true";
    return settings;
}

TEST(AllServices, TheStartUpTakesItsStepsInTheirOrder) {
    Device device(Natives::Working);
    device.start(everySetting());
    // Begins with a line break because the expected text does, right after its opening bracket.
    std::string account = "\n";
    for (const std::string& line : device.traces)
        if (!line.starts_with("> SampleExtension.get")) // What the install reports ask.
            account += line + '\n';
    // Both the wording and the order count, so a step that is moved, added or dropped shows up
    // here. Settings can be followed into their calls: "id,7;key,open" ends in Gramble.signIn("7",
    // "open"), and "a,1" in the variable a with value 1.
    EXPECT_EQ(account, R"--(
init
> RatingPrompt.isSupported()
creating rate box
> RatingPrompt.create("", "Rate This Game", "If you like this app, please rate it 5 stars.", "Rate Now", "Not Now", "Don't ask again", 0, 4, 0, 1)
> WrapperTools.getOrvid()
orvidDEV
after dso
> Kiip.isSupported()
Activating Kiip Integration
> Kiip.create("kiip", "hush")
> Kochava.isSupported()
KochavaCreated:track
> Kochava.create("track")
Render Mode:cpu
> TinyPartnersExtension.init()
Partner offers started
Cpmstar is active
> AppebeeExtension.setLogging(true)
Appebee system activated
Try init pocketchange
[PocketChange]Call initPocketChange
> PocketChangeExtension.initPocketChange("pocket")
Called init pocketchange
Found var values
Adding variable:a with value:1
> PlayHaven.isSupported()
> PlayHaven.create("haven", "quiet")
> PlayHaven.reportGameOpened()
Using Giftiz.  Creating Overlay
> Giftiz.create()
> Giftiz.activate()
contextName:amazon
> SharingPackage.isSupported()
> SharingPackage.create()
> SharingPackage.setUpFacebook("", "")
Amazon Context
> SampleExtension.init()
Stage size: 1024 x 600
Tap to resume: true
AdMob
> AdMob.isSupported()
is supported with:banner
> AdMob.initialize("banner")
Found a Flurry analytics key
> Flurry.startSession("flurry")
Stage Scale: noScale
Stage Quality: best
> WrapperTools.getOrvid()
Passed Init!
Single.
Game Wrapper Created.
Loading game:scripted.so
[log] Load game...
Y offset to center content:0
begin loading 'scripted.so'
Using Heyzap with CheckIn
> Heyzap.start(true)
Enabling Heyzap Ads
> Heyzap.enableAds()
Intersitial Ad Manager Created
> WrapperTools.getOrvid()
ad provider request:/api/network?c=amazon&o=landscape&p=org.example.app&d=DEV
Created Ad Provider:heyzap
> TapForTap.initialize("tap")
> TapForTap.prepareInterstitial()
Created Ad Provider:tapfortap
> ChartBoost.init("boost", "signed")
Created Ad Provider:chartboost
> AdBuddiz.cacheAds()
Created Ad Provider:adbudiz
Created Ad Provider:housexml
Using GameServices: AmazonGameCircleService
> GameCircle.create(leaderboards)
Fully Initialized.
> WrapperTools.logDebug("QNGameWrapper", "Fully Initialized.")
Notifications enabled
> WrapperTools.getOrvid()
> QNNotification.initNotifications("amazon", "DEV")
> QNNotification.setCheckDelay(28800000)
Notifications in debug mode: No check delay.
> QNNotification.setCheckDelay(0)
creating gramble
> Gramble.signIn("7", "open")
)--");
}

TEST(AllServices, TheGameCanBeWonWhileEveryExtensionIsMissingOrFails) {
    for (const Natives natives :
         {Natives::Missing, Natives::Failing, Natives::SupportedButFailing}) {
        // Names the manner by its number in a failure message, from 0 for Missing to 3 for
        // SupportedButFailing.
        SCOPED_TRACE(static_cast<int>(natives));
        Device device(natives);
        device.winTheGame(everySetting());
        // Leaving must work as well, although the extensions that might be told of it are missing
        // or throw.
        device.controller().quitApp();
        EXPECT_TRUE(device.hasExited());
    }
}

TEST(AllServices, AWinInTheShippedGameReachesEachBackEnd) {
    // The first element of the list below spells out this type, which lets the others be written
    // as bare braces.
    struct Case {
        ShellApp::Settings settings;
        Lines calls;
    };
    // The first case proves that installed extensions stay silent without settings. With "agc"
    // alone the score goes to GameCircle, but when "gra" is set too, only Gramble gets it. In the
    // third case, "na,L1" turns the board "na" into "L1".
    for (const auto& [settings, calls] : {
             Case{{}, {}},
             {{{"agc", ""}, {"kik", "k"}},
              {R"(GameCircle.submitScore("na", #))", R"(Kiip.saveMoment("naturalWin"))",
               R"(GameCircle.submitProgress("naturalWin", 100))"}},
             {{{"zap", "scores,true;na,L1"}}, {R"(Heyzap.submitScore(#, "Points #", "L1"))"}},
             {{{"gsv", "gogamingo"}}, {"GogamingoExtension.checkin(0, 0, #)"}},
             {{{"gra", ""}, {"agc", ""}}, {R"(Gramble.submitScore("na", #))"}},
         }) {
        // A new device for each case, so that no trace or score is carried over.
        Device device(Natives::Working);
        device.winTheGame(settings);
        EXPECT_EQ(device.serviceCalls(), calls);
    }
}

} // namespace
} // namespace test
