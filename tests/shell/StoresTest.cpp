/*
 * Checks how a store's name becomes a context, and how that context decides where links and
 * purchase pages lead. The effects are gathered from three places: links the platform opened,
 * calls to faked native extensions, and statistics at the loopback server. The last two tests
 * cover the storage whose copies take the place of installed files, and need no shell.
 */
#include "tests/shell/ShellApp.h"

#include <algorithm>
#include <utility>

namespace test {
namespace {

using namespace runtime;
using namespace shell;

// The amazon list names "com.a" twice, and the first link counts. It also comes in two separate
// elements, which are both read, so "com.b" is found as well.
constexpr std::string_view LINKS = "\xEF\xBB\xBF"
                                   R"(<directLinks>
    <amazon><link name="com.a" uri="amzn://a"/><link name="com.a" uri="amzn://later"/></amazon>
    <googleplay><link name="com.a" uri="market://details?id=a"/></googleplay>
    <amazon><link name="com.b" uri="amzn://b"/></amazon></directLinks>)";

TEST(Stores, EachNameHasItsPlatformAndItsStorePage) {
    struct Case {
        std::string_view name;
        std::string platform;
        std::string_view page = "NA";
        bool useMoreGames = true;
    };
    // Several names share a platform: "nookhub" is nook and "appebee" is googleplay. The More
    // Games flag goes with the name, not the platform, as "ark" and "mobiroo" differ in it. A name
    // that is unknown or in the wrong case, such as "Nook", falls back to desktop.
    const Case cases[] = {
        {"nook", "nook"},
        {"nookhub", "nook"},
        {"amazon", "amazon", "https://a/gp/mas/dl/android?p="},
        {"appworld", "appworld"},
        {"nabi", "nabi"},
        {"googleplay", "googleplay", "https://g/store/apps/details?id="},
        {"appebee", "googleplay", "https://g/store/apps/details?id="},
        {"tstore", "tstore"},
        {"ark", "ark", "NA", false},
        {"mobiroo", "ark"},
        {"meep", "meep", "meepstore://details?id="},
        {"mobil8", "mobile8", "NA", false},
        {"opera", "opera", "https://o/en_ua/?package="},
        {"synapsy", "synapsy"}, // Its host is not set.
        {"samsung", "samsung"},
        {"snappcloud", "snappcloud"},
        {"ios", "ios"},
        {"desktop", "desktop", "https://a/gp/mas/dl/android?p="},
        {"Nook", "desktop", "https://a/gp/mas/dl/android?p="},
    };
    ShellApp app;
    app.services.settings.set("amazonStoreBase", "https://a");
    app.services.settings.set("googlePlayBase", "https://g");
    app.services.settings.set("operaStoreBase", "https://o");
    app.services.settings.set("advertSelectorBase", "https://ads");
    app.start();
    for (const auto& [name, platform, page, useMoreGames] : cases) {
        SCOPED_TRACE(name);
        const AppContext context = app.shellServices().storeContexts.create(name);
        EXPECT_EQ(context.getPlatformName(), platform);
        EXPECT_EQ(context.defaultDirectLink, page);
        EXPECT_EQ(context.useMoreGames, useMoreGames);
        EXPECT_EQ(context.testing, platform == "desktop");
        EXPECT_EQ(context.inGameAdURL, "https://ads/selector/ads/?d=" + platform);
        EXPECT_EQ(context.localAdURL, "ads/adverts-" + platform + ".xml");
    }
    // Numbers that belong to no platform give a name instead of failing.
    for (const int id : {-1, 17})
        EXPECT_EQ(platformToString(static_cast<PlatformType>(id)), "unknown");
}

TEST(Stores, ALinkGoesWhereItsStoreSendsIt) {
    struct Case {
        std::string store;
        std::string link;
        Lines statistics;
        Lines opened;
        Lines nativeCalls;
    };
    // The statistic is the link after its first "://", so a later one stays in it, and a link
    // without one is logged whole. Nook and nabi pass links of their own scheme to the native
    // side, with case compared: "NookDetails" is opened like any other link. Snappcloud and ios
    // log nothing, and ios drops a scheme it does not know.
    const Case cases[] = {
        {"amazon", "https://a/?to=http://b", {"6:a/?to=http://b"}, {"https://a/?to=http://b"}},
        {"amazon", "nookdetails://97", {"6:97"}, {"nookdetails://97"}},
        {"amazon", "mailto:a@b", {"6:mailto:a@b"}, {"mailto:a@b"}},
        {"nook", "nookdetails://97", {"6:97"}, {}, {R"(openShopDetails("97"))"}},
        {"nook", "NookDetails://97", {"6:97"}, {"NookDetails://97"}},
        {"nabi", "nabidetails://com.a", {"6:com.a"}, {}, {R"(launchNabiStore("com.a"))"}},
        {"nabi", "https://a", {"6:a"}, {"https://a"}},
        {"snappcloud", "appplace://a", {}, {}, {R"(launchViewIntent("appplace://a"))"}},
        {"snappcloud", "https://a", {}, {"https://a"}},
        {"ios", "something://a", {}, {}},
        {"ios", "https://a", {}, {"https://a"}},
    };
    ShellApp app;
    app.serve();
    const auto natives = {app.fake<NookDevice>(), app.fake<WrapperTools>(), app.fake<AndroidOS>()};
    // Empties the fakes in the order of `natives`, giving one list whichever extension was called.
    const auto takeNativeCalls = [&] {
        Lines calls;
        for (const auto& native : natives)
            for (std::string& call : native->takeCalls())
                calls.push_back(std::move(call));
        return calls;
    };
    app.play();
    // One app serves all the rows, so what the start-up caused is thrown away here, and each row
    // takes its own results before the next.
    app.takeStatistics();
    takeNativeCalls();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.store + " " + each.link);
        app.shellServices().storeContexts.create(each.store).openLink(each.link);
        EXPECT_EQ(app.takeStatistics(), each.statistics);
        EXPECT_EQ(std::exchange(app.platform.openedLinks, {}), each.opened);
        EXPECT_EQ(takeNativeCalls(), each.nativeCalls);
    }
}

TEST(Stores, APurchasePageIsTheDirectLinkOrElseTheStoresOwnPage) {
    struct Case {
        std::string store;
        std::string package;
        Lines opened;
        bool counted;
    };
    // A direct link wins and is counted. Appebee uses the googleplay list and adds the app's id as
    // referrer. Meep has no direct links, so its own page opens uncounted, with the prefix put
    // before "com.a" but not before "org.a". Samsung has neither and opens nothing.
    const Case cases[] = {
        {"amazon", "com.a", {"amzn://a"}, true},
        {"amazon", "com.b", {"amzn://b"}, true},
        {"appebee", "com.a", {"market://details?id=a&referrer=utm_source%3Dorg.example.app"}, true},
        {"meep", "com.a", {"meepstore://details?id=pkg.com.a"}, false},
        {"meep", "org.a", {"meepstore://details?id=org.a"}, false},
        {"samsung", "com.a", {}, false},
    };
    for (const auto& [store, package, opened, counted] : cases) {
        SCOPED_TRACE(store + " " + package);
        // The store is read at start-up, so each row needs an app of its own.
        ShellApp app;
        app.serve();
        app.install("directLinks.xml", LINKS);
        app.services.settings.set("storePackagePrefix", "pkg.");
        app.play({{"ctx", store}});
        app.send("openAppPurchasePage", {package});
        EXPECT_EQ(app.platform.openedLinks, opened);
        // Looks for this one entry among all the statistics, so those of the start-up need not be
        // taken first.
        EXPECT_EQ(std::ranges::count(app.takeStatistics(), "7:" + package), counted ? 1 : 0);
    }
}

TEST(Stores, ABuildThatKeepsOffTheWebShowsItsPictureForAPurchasePage) {
    ShellApp app;
    app.install("directLinks.xml", LINKS);
    // The installed list does hold an amazon link for "com.a", yet "loc" keeps it from being
    // opened and the More Games screen appears instead.
    app.play({{"ctx", "amazon"}, {"loc", "true"}});
    app.send("openAppPurchasePage", {"com.a"});
    EXPECT_TRUE(app.controller().showingMoreGames());
    EXPECT_EQ(app.platform.openedLinks, Lines{});
}

TEST(Stores, DirectLinksThatAreMissingOrDamagedDoNotStopTheGame) {
    for (const bool missing : {true, false}) {
        ShellApp app;
        missing ? app.uninstall("directLinks.xml")
                : app.install("directLinks.xml", "<directLinks><a");
        app.play({{"ctx", "amazon"}});
        // The two failures leave different traces: a file that is not there, and one that ends in
        // the middle of a tag. In both cases the game must still load.
        EXPECT_TRUE(app.traced(missing ? "Error loading direct link XML."
                                       : "Could not parse direct link xml data."));
        EXPECT_NE(app.host().apiProxy(), nullptr);
    }
}

TEST(FileStorage, AStoredCopyTakesThePlaceOfTheInstalledFile) {
    TestApp app;
    FileStorage storage(app.services.files);
    // The second string is the place within the storage directory. The first slash becomes an
    // underscore, and so does the backslash, but a second slash stays: "a/b/c" lands as "c" in the
    // folder "a_b".
    for (const auto& [name, flat] :
         {std::pair{"picker.dat", "picker.dat"}, {"a/b\\c", "a_b_c"}, {"a/b/c", "a_b/c"}}) {
        // Until a copy is stored the name comes back unchanged, which leads to the installed file.
        EXPECT_EQ(storage.getFilePath(name), name);
        EXPECT_TRUE(storage.storeFile(name, "copy"));
        EXPECT_EQ(readFile(app.services.files.storageDirectory() / flat), "copy");
        EXPECT_EQ(app.services.files.read(storage.getFilePath(name)), "copy");
    }
}

TEST(FileStorage, NoNameLeadsOutOfTheStorageDirectory) {
    const TemporaryDirectory home;
    const auto secret = home.write("secret", "mine");
    // Creates the folder "a_b", without which the first name could not resolve. That name flattens
    // to "a_b/../../secret", which climbs from there past the storage directory to the real file.
    home.write("storage/a_b/file", "");
    Files files(home.path() / "app", home.path() / "storage");
    FileStorage storage(files);
    for (const std::string name : {"a/b/../../secret", ".."}) {
        // The file exists at that place, yet the name must come back as given and not as a path to
        // it.
        EXPECT_EQ(storage.getFilePath(name), name);
        EXPECT_FALSE(storage.storeFile(name, "theirs"));
    }
    EXPECT_EQ(readFile(secret), "mine");
}

} // namespace
} // namespace test
