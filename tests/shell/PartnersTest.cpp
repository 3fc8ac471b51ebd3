/*
 * Runs the shell against fake extensions that answer from a table of replies and record the calls
 * made to them. A test creates its fakes before play() or start(), because the clients may already
 * ask during the start. takeCalls() hands over the calls since its last use, so several tests call
 * it once to drop those of the start and then compare only what their own steps caused.
 */
#include "shell/bridges/admob/AdMob.h"
#include "shell/bridges/tapfortap/TapForTap.h"
#include "tests/shell/ShellApp.h"
#include "tests/support/Samples.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace runtime;
using namespace testing;
using runtime::Value;

template <typename Package>
std::shared_ptr<FakeExtension> supported(ShellApp& app) {
    // The reply has to stand before the app starts, because a client that gets no true answer
    // makes no further call.
    auto package = app.fake<Package>();
    package->replies["isSupported"] = true;
    return package;
}

TEST(Partners, AClientThatIsNotSupportedIsAskedNothingMore) {
    ShellApp app;
    const auto clients = {app.fake<shell::RatingPrompt>(), app.fake<shell::Kiip>(),
                          app.fake<shell::AdMob>(), app.fake<shell::SharingPackage>()};
    app.play({{"rat", "1"}, {"kik", "k"}, {"adm", "a"}, {"gov", "true"}});
    app.call("grantAchievement", {"won"});
    for (const char* command : {"incrementRateBox", "postOnWall", "inviteFriend"})
        app.send("customCommand", {command});
    for (const auto& client : clients)
        EXPECT_THAT(client->takeCalls(), ElementsAre("isSupported()"));
}

TEST(Partners, TheRatingPromptTakesTheTurnOfTheAdvertThatMeetsItsConditions) {
    for (const auto& [store, shown] : {std::pair{"amazon", "1011"}, {"nook", "0000"}}) {
        ShellApp app;
        const auto network = app.fake<shell::TapForTap>();
        const auto prompt = supported<shell::RatingPrompt>(app);
        int events = 0;
        // The fake's conditions stay met from the third event on, so it is the shell that must
        // limit the prompt to one turn.
        prompt->replies["countEvent"] = Callback([&](const List&) { return ++events; });
        prompt->replies["conditionsMet"] = Callback([&](const List&) { return events >= 3; });
        app.play({{"ctx", store}, {"rat", "3"}, {"tft", "key"}});
        network->takeCalls();

        app.send("customCommand", {"incrementRateBox"});
        std::string adverts;
        // On amazon the command makes the first event and each request one more. The second
        // request brings the count to 3 and goes to the prompt, which gives 1011 and five events
        // in all. On nook a request reaches neither the network nor the counter.
        for (int request = 0; request < 4; ++request) {
            app.call("showAdvertisement");
            adverts += std::to_string(network->takeCalls().size());
        }
        EXPECT_EQ(adverts, shown);
        // store is a char pointer, so one side has to be a std::string for the text to be
        // compared.
        EXPECT_EQ(events, store == std::string("nook") ? 1 : 5);
    }
}

TEST(Partners, ABannerThatFailsIsToldToTheConsole) {
    ShellApp app;
    const auto adMob = supported<shell::AdMob>(app);
    app.start({{"adm", "id"}});
    adMob->sendStatus("failedToReceiveAd");
    EXPECT_TRUE(app.traced("Admob failed to load"));
}

TEST(Partners, AnalyticsEndOnceHoweverTheAppEndsAndTheirKeyIsNeverWritten) {
    for (const bool windowClosed : {false, true}) {
        ShellApp app;
        const auto flurry = app.fake<shell::Flurry>();
        app.play({{"flr", "KEY9"}});
        EXPECT_THAT(flurry->takeCalls(), ElementsAre(R"(startSession("KEY9"))"));
        if (windowClosed)
            app.send(windowEvent::Close{});
        else
            app.send("qnRequestQuitGame");
        // Tearing down the shell after the quit must not end the session a second time; the list
        // would then hold two calls.
        app.shell.reset();
        EXPECT_THAT(flurry->takeCalls(), ElementsAre("endSession()")) << windowClosed;
        EXPECT_FALSE(app.traced("KEY9"));
    }
}

/// Each button's picture is a square of a colour of its own.
struct PartnerButtons : Test {
    // The values are the colours themselves: each picture is painted in its number, so a pixel
    // read from the stage compares directly with a name. NONE is the game showing through.
    enum Shown : std::uint32_t { NONE = ShellApp::GAME_COLOR, NAKED = 1, BADGE, WARNING, GRAMBLE };
    static constexpr Point BUTTON{10, 5};

    PartnerButtons() {
        for (const auto& [file, color] : {std::pair{"giftiz_logo", NAKED},
                                          {"giftiz_logo_badge", BADGE},
                                          {"giftiz_logo_warning", WARNING},
                                          {"grambleButton", GRAMBLE}})
            app.install(fmt::format("assets/{}.png", file), pngOf({40, 40}, Color{color}));
        giftiz->replies["buttonState"] = "ButtonNaked";
    }

    std::uint32_t shownIn(const char* gameState) {
        app.call("reportGameState", {gameState});
        app.settle();
        return app.colorAt(BUTTON);
    }

    std::uint32_t shownAfter(const char* buttonState) {
        giftiz->replies["buttonState"] = buttonState;
        // The event carries no state. It makes the client's buttonState be asked for again, so the
        // reply is changed first.
        giftiz->sendStatus("buttonStateChanged");
        app.settle();
        return app.colorAt(BUTTON);
    }

    ShellApp app;
    std::shared_ptr<FakeExtension> giftiz = app.fake<shell::Giftiz>();
};

TEST_F(PartnerButtons, TheyShowInTheMainMenuOnlyWithGrambleOnTop) {
    app.play({{"gif", ""}, {"gra", ""}});
    EXPECT_EQ(app.colorAt(BUTTON), NONE);
    // Both buttons share the place, and Gramble covers the other there, so it also gets the click.
    EXPECT_EQ(shownIn("main_menu"), GRAMBLE);
    app.click(BUTTON);
    EXPECT_TRUE(app.traced("Activating Gramble"));
    EXPECT_EQ(shownIn("playing"), NONE);
    EXPECT_EQ(shownAfter("ButtonBadge"), NONE);
}

TEST_F(PartnerButtons, TheGiftizPictureFollowsTheClientsState) {
    app.play({{"gif", ""}});
    EXPECT_EQ(shownIn("main_menu"), NAKED);
    EXPECT_EQ(shownAfter("ButtonInvisible"), NONE);
    EXPECT_EQ(shownAfter("ButtonBadge"), BADGE);
    EXPECT_EQ(shownAfter("ButtonWarning"), WARNING);
    // Hidden first, so that the warning below comes from the unknown state and is not left over
    // from before.
    EXPECT_EQ(shownAfter("ButtonInvisible"), NONE);
    EXPECT_EQ(shownAfter("ButtonOfTomorrow"), WARNING);
    // The picture was shown earlier in this test, yet once its file is gone the state shows
    // nothing.
    app.uninstall("assets/giftiz_logo.png");
    EXPECT_EQ(shownAfter("ButtonNaked"), NONE);
}

TEST_F(PartnerButtons, GiftizHearsOfClicksTheShopAndItsTwoMissions) {
    app.play({{"gif", ""}, {"ctx", "googleplay"}});
    shownIn("main_menu");
    giftiz->takeCalls();
    app.click(BUTTON);
    // Two of the three achievements count as missions, and opening the shop is reported like a
    // click.
    for (const char* id : {"level0completed", "naturalWin", "giftizMissionComplete"})
        app.call("grantAchievement", {id});
    app.call("showShopScreen");
    EXPECT_THAT(giftiz->takeCalls(), ElementsAre("buttonClicked()", "missionComplete()",
                                                 "missionComplete()", "buttonClicked()"));
}

struct Sharing : Test {
    static constexpr auto ASK = "isAuthenticated()";
    static constexpr auto LOG_IN =
        R"(authenticate("user_likes", "publish_actions,publish_stream"))";
    static constexpr auto INVITE = R"(showRequestDialog("Try out this great game!", "Come"))";

    Sharing() {
        app.services.settings.set("inviteTitle", "Come");
        // Each text becomes its own initial, such as "Caption" to "C", so that the order of the
        // arguments shows in the expected call.
        for (const std::string part :
             {"Name", "Caption", "Message", "Description", "Link", "Picture"})
            app.services.settings.set("wallPost" + part, part.substr(0, 1));
        app.play({{"gov", "true"}});
        package->takeCalls();
    }

    Lines after(const char* command) {
        app.send("customCommand", {command});
        return package->takeCalls();
    }

    Lines afterEvent(const char* event) {
        package->sendStatus(event);
        return package->takeCalls();
    }

    ShellApp app;
    // Built after app, which it needs, and before the constructor's body starts the app, so the
    // order of these two members matters.
    std::shared_ptr<FakeExtension> package = supported<shell::SharingPackage>(app);
};

TEST_F(Sharing, OnlyTheLastRequestRunsOnceThePlayerHasLoggedIn) {
    EXPECT_THAT(after("inviteFriend"), ElementsAre(ASK, LOG_IN));
    EXPECT_THAT(afterEvent("loginFailed"), IsEmpty());
    EXPECT_TRUE(app.traced("Facebook event:loginFailed"));
    // This request replaces the invitation above: the login that follows opens only the feed
    // dialog. It also uses the request up, so a second loggedIn does nothing, and a later
    // invitation needs no new question.
    EXPECT_THAT(after("postOnWall"), ElementsAre(ASK, LOG_IN));
    EXPECT_THAT(afterEvent("loggedIn"),
                ElementsAre(R"(showFeedDialog("N", "C", "M", "D", "L", "P"))"));
    EXPECT_THAT(afterEvent("loggedIn"), IsEmpty());
    EXPECT_THAT(after("inviteFriend"), ElementsAre(INVITE));
}

TEST_F(Sharing, AnEarlierLoginServesUntilThePlayerLogsOut) {
    package->replies["isAuthenticated"] = true;
    EXPECT_THAT(after("inviteFriend"), ElementsAre(ASK, INVITE));
    package->replies["isAuthenticated"] = false;
    afterEvent("loggedOut");
    EXPECT_THAT(after("inviteFriend"), ElementsAre(ASK, LOG_IN));
}

struct PartnerOffers : Test {
    static constexpr auto FALLBACK = "https://store.test/store/apps/details?id=com.tinyco.village";

    PartnerOffers() {
        app.services.settings.set("googlePlayBase", "https://store.test");
        native->replies["getOfferURL"] =
            Callback([](const List& id) { return "https://offer.test/" + id.at(0).toText(); });
    }

    void show(const Value& offer) {
        native->replies["getOffer"] = offer;
        app.send("customCommand", {"showDavoZavuradPromo"});
    }

    Lines take() {
        app.send("customCommand", {"executeDavoZavuradPromo"});
        // Empties the list as well, so each call returns only the links it opened itself.
        return std::exchange(app.platform.openedLinks, {});
    }

    ShellApp app;
    std::shared_ptr<FakeExtension> native = app.fake<shell::TinyPartnersManager>();
};

TEST_F(PartnerOffers, TheOfferThatWasShownLastIsTheOneTaken) {
    native->replies["getOffer"] = 4;
    app.play({{"tpa", ""}});
    EXPECT_THAT(take(), ElementsAre("https://offer.test/4"));
    native->takeCalls();

    show(0);
    // The new reply must have no effect: taking uses the offer remembered from show(0), however
    // often it is taken. 0 is an ordinary offer and not the lack of one.
    native->replies["getOffer"] = 9;
    EXPECT_THAT(take(), ElementsAre("https://offer.test/0"));
    EXPECT_THAT(take(), ElementsAre("https://offer.test/0"));
    EXPECT_THAT(native->takeCalls(),
                ElementsAre("getOffer()", "offerShown(0)", "getOfferURL(0)", "getOfferURL(0)"));

    // Neither a text nor a fraction counts as an offer, and the one shown before stays.
    for (const Value& noInteger : {Value("5"), Value(5.5)}) {
        show(noInteger);
        EXPECT_THAT(take(), ElementsAre("https://offer.test/0"));
    }
}

TEST_F(PartnerOffers, WithoutAnOfferOrItsLinkThePartnersStorePageOpens) {
    app.play({{"tpa", ""}});
    show(4);
    // A null offer, unlike one of the wrong type, drops the offer 4 shown before.
    show(nullptr);
    EXPECT_THAT(take(), ElementsAre(FALLBACK));
    show(4);
    native->failing = {"getOfferURL"};
    EXPECT_THAT(take(), ElementsAre(FALLBACK));
}

TEST_F(PartnerOffers, WithoutTheirSettingTheCommandsAreIgnored) {
    app.play();
    show(4);
    EXPECT_THAT(take(), IsEmpty());
    EXPECT_THAT(native->takeCalls(), IsEmpty());
}

} // namespace
} // namespace test
