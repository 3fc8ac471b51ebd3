/*
 * Loads small pages from a local server into a web view over the stage and checks what is shown,
 * followed and reported. The fixture's listeners turn the view's signals into lines of text, so a
 * test compares the whole sequence of events at once. Pages are laid out in bands of equal height,
 * which lets a test look at or click the nth element by a computed point. Loading takes time, so
 * results are read only after the app has settled.
 */
#include "runtime/web/WebView.h"

#include "tests/support/LoopbackServer.h"
#include "tests/support/Samples.h"
#include "tests/support/TestApp.h"

namespace test {
namespace {

using namespace runtime;
using Lines = std::vector<std::string>;

class Web : public testing::Test, public TestApp {
protected:
    Web() {
        // Detached because a handle disconnects its listener when it goes; these are to last as
        // long as the view.
        view->completed.connect([this] { events.push_back("completed " + view->title()); })
            .detach();
        view->failed.connect([this](const std::string&) { events.emplace_back("failed"); })
            .detach();
        view->locationChanging
            .connect([this](LocationChange& change) {
                events.push_back(replaceAll(change.location, server.address(), ""));
                if (!change.location.starts_with(server.address()))
                    change.cancel();
            })
            .detach();
        view->show(stage);
    }

    /// Each link and each div of the page is a band 50 high.
    void serve(const std::string& path, const std::string& html) {
        server.serve(
            path, {.body = "<style>body{margin:0} a,div{display:block;height:50px}</style>" + html,
                   .contentType = "text/html"});
    }

    void open(const std::string& html) {
        serve("/site/page", html);
        view->load(server.address("/site/page"));
        settle();
    }

    // The middle of a band, 10 from the view's left edge. The view begins at y = 100, so band 0 is
    // at 100 + 25 = 125 and band 3 at 275; band 4, at 325, is already below the view's end at 300.
    static Point band(int index) { return {110, 125.0 + 50 * index}; }

    // Declared before the view, so it is destroyed after it and outlives whatever the view is
    // still loading.
    LoopbackServer server;
    std::unique_ptr<WebView> view =
        std::make_unique<WebView>(scope, services.http, services.fonts, Rect{100, 100, 300, 200});
    Lines events;
};

TEST(Links, ARelativeOneIsReadFromItsDocument) {
    // The slash in the base's query must not count as part of the path, nor the dots in a link's
    // query as steps upward. Climbing past the root stops there, "#s" keeps the query, and an
    // empty link loses only the fragment.
    for (const auto& [link, whole] : {std::pair{" g?x=../y ", "http://a/b/c/g?x=../y"},
                                      {"../g/", "http://a/b/g/"},
                                      {"../../../g", "http://a/g"},
                                      {".", "http://a/b/c/"},
                                      {"/g#s", "http://a/g#s"},
                                      {"//g/h", "http://g/h"},
                                      {"?y", "http://a/b/c/d?y"},
                                      {"#s", "http://a/b/c/d?q=/#s"},
                                      {"", "http://a/b/c/d?q=/"},
                                      {"Shop://G", "Shop://G"}})
        EXPECT_EQ(resolveLink("http://a/b/c/d?q=/#f", link), whole);
    // A base without a path still gets the slash between host and name.
    EXPECT_EQ(resolveLink("http://a:80?q", "g"), "http://a:80/g");
}

TEST_F(Web, APageIsCompleteWithItsStyleSheetsAndPicturesAboveTheStage) {
    server.serve("/style/main.css", {.body = "@import url(more.css); #a{background:#f00}"});
    // This sheet imports itself, so the page is completed only if a sheet already seen is not
    // loaded again. Its picture is found relative to the sheet, not to the page.
    server.serve("/style/more.css",
                 {.body = "@import url(more.css); #b{background:url(green.png)}"});
    server.serve("/style/green.png", {.body = pngOf({4, 4}, {0x00FF00})});
    server.serve("/site/blue.png", {.body = pngOf({4, 4}, {0x0000FF})});
    const std::string local = storage.write("black.png", pngOf({50, 50}, BLACK));
    // The script must not run: its extra div would push every band down by one. The last div holds
    // two pictures from the local disk and one that is really the page itself; none may show, so
    // the band stays white instead of black.
    open(R"(<title> More games </title><link rel="stylesheet" href="../style/main.css">
        <script>document.write("<div></div>")</script>
        <div id="a"></div><div id="b"></div><div><img src="blue.png" width="50" height="50"></div>
        <div><img src="file://)" +
         local + R"("><img src=")" + local + R"("><img src="page"></div>)");
    // Added after the view was shown, and still expected beneath it.
    stage.add<Sprite>()->graphics.drawRect(Rect::of(stage.size()), Color{0x333333});

    EXPECT_EQ(events, Lines{"completed More games"});
    EXPECT_EQ(view->location(), server.address("/site/page"));
    int index = 0;
    // The fifth colour is the stage's own, seen just below the view.
    for (const std::uint32_t color : {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x333333})
        EXPECT_EQ(colorAt(band(index++)), color);
    view->hide();
    EXPECT_EQ(colorAt(band(0)), 0x333333U);
}

TEST_F(Web, ALinkIsFollowedOnlyIfNobodyCancelsIt) {
    serve("/site/next", "<title>Next</title>");
    server.serve("/moved", {.status = 302, .location = "/site/next"});
    // The longer delimiter is needed because the text contains a parenthesis followed by a quote,
    // which would end a plain raw string.
    open(
        R"html(<a href="WRAPPER://CLOSE/"><b>Close</b></a><a href="javascript:run()"></a><a href="gone"></a><a href="/moved"></a>)html");
    // Fails the test if a click on the view also reaches the stage.
    const Handle below = stage.clicked.connect([](PointerEvent&) { ADD_FAILURE(); });
    moveTo(band(0));
    frames();
    EXPECT_EQ(platform.window().cursor, Cursor::Hand);
    // The cancelled link, the script link and the missing page all leave the page in place, so the
    // next band can still be clicked. The script link is not even announced.
    for (int index = 0; index < 4; ++index) {
        click(band(index));
        settle();
    }
    EXPECT_EQ(events, (Lines{"completed ", "WRAPPER://CLOSE/", "/site/gone", "failed", "/moved",
                             "completed Next"}));
    // After a redirect the location is the final address, not the one that was clicked.
    EXPECT_EQ(view->location(), server.address("/site/next"));
}

TEST_F(Web, ThePageScrollsByWheelDragAndAnchorWithinItsHeight) {
    // The page is 50 + 400 + 50 = 500 high in a view of 200, so it scrolls by 300 at most.
    open(
        R"(<a href="#end" style="background:#f00"></a><a href="x" style="background:#0f0;height:400px"></a><div id="end" style="background:#00f"></div>)");
    const auto seen = [&](int index) {
        frames();
        return colorAt(band(index));
    };
    moveTo(band(1));
    send(windowEvent::Wheel{-100});
    EXPECT_EQ(seen(3), 0x0000FFU);
    send(windowEvent::Wheel{100});
    EXPECT_EQ(seen(0), 0xFF0000U);

    // Dragging up by one band scrolls down by 50, which brings the green link to the top; dragging
    // back undoes it. The first drag begins and ends on that link, yet must not count as a click
    // on it.
    for (const auto& [from, to, top] : {std::tuple{3, 2, 0x00FF00U}, {2, 3, 0xFF0000U}}) {
        press(band(from));
        moveTo(band(to));
        release(band(to));
        EXPECT_EQ(seen(0), top);
    }
    click(band(0));
    // The anchor lies at 450, but scrolling ends at 300, so it appears in the last band and not at
    // the top.
    EXPECT_EQ(seen(3), 0x0000FFU);
    EXPECT_EQ(events, (Lines{"completed ", "/site/page#end"}));
    // Going to an anchor is announced like any link but loads nothing and completes nothing.
    EXPECT_EQ(server.requests().size(), 1U);
}

TEST_F(Web, WhatCannotBeShownFailsAndLeavesThePage) {
    open(R"(<div style="background:#f00"></div>)");
    std::string deep;
    // Nested deeper than the view accepts; it has to report this as a failure, not run out of
    // stack.
    for (int level = 0; level < 5000; ++level)
        deep += "<span>";
    serve("/deep", deep);
    for (const std::string& address : Lines{"", "file://" + storage.write("page", "").string(),
                                            server.address("/gone"), server.address("/deep")}) {
        // Drops the events of the page or address before, so that each address must give exactly
        // one failure.
        events.clear();
        view->load(address);
        settle();
        EXPECT_EQ(events, Lines{"failed"}) << address;
    }
    EXPECT_EQ(colorAt(band(0)), 0xFF0000U);
}

TEST_F(Web, AListenerMayDestroyTheView) {
    open(R"(<a href="next"></a>)");
    // Runs after the fixture's own listener, while the view is still handling the click, so the
    // view may not touch itself once its listeners return.
    view->locationChanging.connect([this](LocationChange&) { view.reset(); }).detach();
    click(band(0));
    EXPECT_EQ(colorAt(band(0)), 0U);

    // One path completes and the other fails, so the view is destroyed from either signal. These
    // views are new and have none of the fixture's listeners.
    for (const char* path : {"/site/page", "/gone"}) {
        view = std::make_unique<WebView>(scope, services.http, services.fonts, Rect{0, 0, 9, 9});
        view->completed.connect([this] { view.reset(); }).detach();
        view->failed.connect([this](const std::string&) { view.reset(); }).detach();
        view->load(server.address(path));
        settle();
        EXPECT_FALSE(view);
    }
    // The first view was gone before it could follow its link.
    EXPECT_TRUE(server.requests("/site/next").empty());
}

} // namespace

} // namespace test
