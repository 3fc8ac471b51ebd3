/*
 * Checks two ways out of the runtime, calls to native extensions and links opened by the system.
 * Fakes on the far side record what reached them, so a refused request shows by its absence.
 */
#include "runtime/base/Error.h"
#include "tests/support/FakeExtension.h"
#include "tests/support/TestApp.h"

namespace test {
namespace {

using namespace runtime;
using Lines = std::vector<std::string>;

TEST(Extensions, AContextReachesOnlyTheExtensionOfItsIdAndType) {
    TestApp app;
    Extensions& extensions = app.services.extensions;
    const auto native = FakeExtension::install(extensions, "tools", "Main");
    native->replies["add"] = 3;
    native->failing = {"break"};

    const ExtensionContext context = extensions.createContext("tools", "Main");
    EXPECT_EQ(context.call("add", {1, "2"}), Value(3));
    // The failing call still reaches the extension and is recorded, but tryCall answers false.
    EXPECT_FALSE(context.tryCall("break"));
    EXPECT_EQ(native->takeCalls(), (Lines{R"(add(1, "2"))", "break()"}));

    Lines codes;
    const Handle listening =
        context.listen(app.scope, [&](const StatusEvent& event) { codes.push_back(event.code); });
    native->sendStatus("ready");
    EXPECT_EQ(codes, Lines{"ready"});

    // The id matches but the type does not, which gives an empty context: tryCall answers false
    // and call throws.
    const ExtensionContext missing = extensions.createContext("tools", "Other");
    EXPECT_FALSE(missing);
    EXPECT_FALSE(missing.tryCall("add"));
    EXPECT_THROW(missing.call("add"), Error);
}

TEST(Links, OnlyThoseWithASchemeThatIsNotForFilesAreOpened) {
    TestApp app;
    const Lines good{"https://example.org/?a=$(b);c", "market://details?id=a.b",
                     "mailto:a@example.org"};
    for (const std::string& link : good)
        app.services.system.openLink(link);
    // Capitals do not turn FILE into another scheme, and a line break spoils an otherwise good
    // address.
    for (const char* link : {"", "--help", "/bin/sh", "game.desktop", "FILE:///bin/sh", "://a",
                             "-a://b", "http://a\nb"})
        EXPECT_FALSE(app.services.system.openLink(link)) << link;
    EXPECT_EQ(app.platform.openedLinks, good);
}

} // namespace

} // namespace test
