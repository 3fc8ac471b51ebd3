/*
 * Checks single bridges: their answers when the native side is missing or throws, the checksums
 * and the device id built on them, the package list, the native log and the install reports. Most
 * tests register a fake extension, start the app and then call a bridge directly. The install
 * reports instead start a new app several times over one storage directory, because what they
 * check is remembered between starts.
 */
#include "runtime/base/Error.h"
#include "shell/bridges/wrappertools/Adler.h"
#include "shell/bridges/wrappertools/CRC32.h"
#include "shell/bridges/wrappertools/DeviceIdentity.h"
#include "tests/shell/ShellApp.h"

#include <algorithm>

namespace test {
namespace {

using namespace runtime;
using namespace shell;

constexpr std::string_view INSTALL_PATH = "/api/logInstall";
constexpr std::string_view APPEBEE_PATH = "/web_services/google_play_notification.php";

TEST(Bridges, AMissingExtensionAndAFailingCallEachHaveTheirAnswer) {
    struct Case {
        bool present;
        Lines answers;
    };
    // The answers stand in the order in which they are asked for below. A missing extension and a
    // failing call give different ones, so callers can tell the two apart.
    for (const auto& [present, answers] :
         {Case{false, {"unknown", "unknown", "x0000000-00000000", "unknown(1)", ""}},
          {true, {"", "Unknown", "x100000-00000000", "unknown(2)", "unknown(2)"}}}) {
        ShellApp app;
        if (present) {
            // The failures are set before the game plays, so the calls made during the start fail
            // as well.
            app.fake<WrapperTools>()->failing = {"getOrvid", "getMouseX", "logDebug"};
            app.fake<ReferralExtension>()->failing = {"init", "getDeviceID", "getPackageName",
                                                      "getReferralTag"};
        }
        app.play();
        const ShellServices& bridges = app.shellServices();
        EXPECT_EQ((Lines{*bridges.orvid.getOrvid(), app.call("getDeviceId").toText(),
                         *bridges.referral.getDeviceID(), *bridges.referral.getPackageName(),
                         *bridges.referral.getReferralTag()}),
                  answers);
        // Holds in both cases: -1 stands for a position that could not be had.
        EXPECT_EQ(bridges.wrapperTools.getMouseX(), -1);
    }
}

TEST(DeviceTools, AChecksumCoversPiecesOrAStretch) {
    using namespace std::literals;
    shell::CRC32 crc;
    // The sum is carried on from piece to piece and an empty piece leaves it unchanged, so the
    // result is that of "abc" in one go.
    for (const std::string_view piece : {"a"sv, {}, "bc"sv})
        crc.writeString(piece);
    EXPECT_EQ(crc.getValue(), 0x352441C2u);

    // The numbers are a start and a length, so this covers "abc". The low half is 1 + 97 + 98 + 99
    // = 295, or 0x0127, and the high half adds up the steps on the way: 98 + 196 + 295 = 589, or
    // 0x024D.
    EXPECT_EQ(shell::Adler::checkSum("-abc-"sv, 1, 3), 0x024D0127u);
    // A length that runs past the end is cut to what is there. A start past the end, as in the
    // next check, leaves nothing, and the sum of nothing is 1.
    EXPECT_EQ(shell::Adler::checkSum("-abc"sv, 1, 9), 0x024D0127u);
    EXPECT_EQ(shell::Adler::checkSum("abc"sv, 9), 1u);
}

TEST(DeviceTools, TheDeviceIdIsAHashOfTheBestIdentityThereIs) {
    // The CRC-32 and the Adler-32 sum, each as eight hexadecimal digits.
    EXPECT_EQ(shell::hash("abc"), "352441C2-024D0127");
    EXPECT_EQ(shell::hash(""), "00000000-00000001");

    ShellApp app;
    const auto native = app.fake<WrapperTools>();
    app.start();
    const WrapperTools& tools = app.shellServices().wrapperTools;
    Files& files = app.services.files;

    // Too short to be a stored identity, so it must be replaced and not hashed.
    files.store(".uniqid", "ab");
    const std::string generated = tools.getDeviceID();
    const std::string stored = files.read(Files::storedAddress(".uniqid"));
    EXPECT_GE(stored.size(), 128u);
    EXPECT_EQ(stored.find_first_not_of("0123456789-"), std::string::npos);
    EXPECT_EQ(generated, shell::hash(stored));
    // The second call finds the stored identity and uses it again. If it made a new one, the id
    // would change with each call.
    EXPECT_EQ(tools.getDeviceID(), generated);

    // A network interface goes before the stored identity, but the first is not up and the second
    // is an alias, so the third is used. The Android id, set further down, goes before them all.
    app.platform.interfaces = {
        {"down", "01", false}, {"alias", "02", true, true}, {"up", "03", true}};
    EXPECT_EQ(tools.getDeviceID(), shell::hash("03"));
    native->replies["getAndroidID"] = "abc";
    EXPECT_EQ(tools.getDeviceID(), shell::hash("abc"));
}

TEST(DeviceTools, ShortRowsOfThePackageListAreSkippedAndAFailureIsPassedOn) {
    ShellApp app;
    const auto native = app.fake<WrapperTools>();
    app.start();
    const WrapperTools& tools = app.shellServices().wrapperTools;
    // The rows are an id, a tab and a label, and further columns are ignored. An empty row and
    // "short" are dropped, while a row without a tab still counts as an id.
    native->replies["getInstalledPackages"] =
        "com.example.one\tOne\tmore\n\nshort\nwithout.a.tab\ncom.unnamed\t\n";
    EXPECT_EQ(tools.getInstalledPackageIDs(),
              (Lines{"com.example.one", "without.a.tab", "com.unnamed"}));
    // Missing and empty labels are left out, so there is one label to three ids, and the two lists
    // cannot be matched by position.
    EXPECT_EQ(tools.getInstalledPackageLabels(), Lines{"One"});
    native->failing = {"getInstalledPackages"};
    EXPECT_THROW(tools.getInstalledPackageIDs(), std::exception);
}

TEST(DeviceTools, ChartboostIsAccountedForInTheNativeLog) {
    ShellApp app;
    const auto native = app.fake<WrapperTools>();
    app.start();
    // Drops the calls made during the start.
    native->takeCalls();
    WrapperTools& tools = app.shellServices().wrapperTools;
    tools.initChartBoost("id", "signature");
    native->sendStatus("cached");
    native->failing = {"chartBoostShowInterstitial"};
    // The native call throws, but nothing may come out of here: the failure is written to the
    // native log after the call.
    tools.chartBoostShowInterstitial();
    EXPECT_EQ(native->takeCalls(),
              (Lines{R"(initChartBoost("id", "signature"))", R"(logDebug("EVENT", "cached"))",
                     R"(logDebug("WrapperTools", "chartBoostShowInterstitial"))",
                     "chartBoostShowInterstitial()",
                     R"(logDebug("WrapperTools", "chartBoostShowInterstitial Error"))"}));
    EXPECT_TRUE(app.traced("[WrapperTools] Call initChartBoost"));
}

/// One device, on which the app is started again and again.
class InstallReports : public testing::Test {
protected:
    /// Gives the bodies of the reports to the maker and to Appebee, empty where none was sent.
    Lines startApp(const Value& tag, const Value& referral, const std::string& makersReply) {
        Application::Options options = ShellApp::defaultOptions();
        // The same directory for each start within a test, so that the app finds what it noted
        // about earlier reports.
        options.storageDirectory = device.path();
        ShellApp app(options);
        // The text does not matter to this report: the tests expect it to be settled by a reply
        // such as this one.
        app.serve("appebeeBase").serve(std::string(APPEBEE_PATH), {.body = "whatever"});
        app.serve().serve(std::string(INSTALL_PATH), {.body = makersReply});
        app.fake<ReferralExtension>()->replies = {{"getDeviceID", "d1"},
                                                  {"getPackageName", "p"},
                                                  {"getReferralTag", tag},
                                                  {"getReferral", referral}};
        app.play({{"ctx", "amazon"}});

        Lines bodies;
        for (const std::string_view path : {INSTALL_PATH, APPEBEE_PATH}) {
            const auto requests = app.server->requests(path);
            // Looks at the first request only. The method is put in front, so a report that was
            // sent is never an empty line.
            bodies.push_back(
                requests.empty() ? "" : requests.front().method + ' ' + requests.front().body);
        }
        return bodies;
    }

    // Made anew for each test, so no test sees the reports of another.
    TemporaryDirectory device;
};

TEST_F(InstallReports, EachIsSentAtEveryStartUntilItIsAccepted) {
    // A flat list in which names and values take turns. Each pair becomes a parameter with "ref_"
    // before its name.
    const List referral{"raw_referrer", "a=b", "source", "x"};
    // referral_data is escaped twice, from a=b to a%3Db to a%253Db, while ref_raw_referrer is
    // escaped once.
    const std::string report =
        "POST package_name=p&device_id=d1&referral_tag=appebee&referral_data=a%253Db&context=amazon"
        "&ref_raw_referrer=a%3Db&ref_source=x";
    // The maker's reply has to be exactly "true". The line break spoils it, so that report is sent
    // again at the next start, while the one to Appebee is already settled.
    EXPECT_EQ(startApp("appebee", referral, "true\n"), (Lines{report, report}));
    EXPECT_EQ(startApp("appebee", referral, "true"), (Lines{report, ""}));
    EXPECT_EQ(startApp("appebee", referral, "true"), (Lines{"", ""}));
}

TEST_F(InstallReports, AppebeeHearsOnlyOfItsOwnInstalls) {
    // A tag of "null" is sent as an empty one, and a referral that is no list is reported as
    // ref_transmitted=false.
    EXPECT_EQ(startApp("null", "no list", "true"),
              (Lines{"POST "
                     "package_name=p&device_id=d1&referral_tag=&referral_data=&context=amazon&ref_"
                     "transmitted=false",
                     ""}));
    // The earlier start sent nothing to Appebee, so its report is still open and goes out once the
    // tag is right, even with an empty list.
    EXPECT_NE(startApp("appebee", List{}, "true").back(), "");
}

TEST(Bridges, ABridgesLogKeepsOnlyItsNewestEntries) {
    AppebeeExtension bridge{Extensions()};
    // Logging is off at first, and what comes in then is lost, not kept for later.
    bridge.log({"dropped"});
    bridge.setLoggingEnabled(true);
    for (const char* entry : {"1", "2", "3"})
        bridge.log({"entry", entry});
    EXPECT_EQ(bridge.getLog(), "entry 1\nentry 2\nentry 3");
    // Asking for two entries also throws the older ones away, which is why the next call no longer
    // finds the first.
    EXPECT_EQ(bridge.getLog(2), "entry 2\nentry 3");
    EXPECT_EQ(bridge.getLog(), "entry 2\nentry 3");
}

} // namespace
} // namespace test
