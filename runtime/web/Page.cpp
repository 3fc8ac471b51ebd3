/*
 * Turns a source's HTML into a laid-out tree, scrolls and queries it, and paints it. The
 * constructor refuses overly large or deep markup, then builds the tree with its host. Layout
 * happens in `layOut`, which must run before heights, links or painting mean anything. `top`, the
 * scroll offset, turns viewport points into page points everywhere.
 */
#include "runtime/web/Page.h"

#include "runtime/base/Error.h"
#include "runtime/base/Text.h"
#include "runtime/base/Url.h"
#include "runtime/web/DefaultStyle.h"
#include "runtime/web/PageHost.h"

#include <gumbo.h>

#include <span>

namespace runtime {
namespace {

// The libraries recurse over the tree of elements, so a deep one would overflow the stack.
constexpr int TAG_LIMIT = 20'000;
constexpr int DEPTH_LIMIT = 128;

// Counts nested elements only, as text has no children. With a depth of 128 it is true from the
// 129th level on, and it goes no deeper than that itself.
bool isDeeperThan(int depth, const GumboNode& node) {
    if (node.type != GUMBO_NODE_ELEMENT && node.type != GUMBO_NODE_TEMPLATE)
        return false;
    const GumboVector& children = node.v.element.children;
    return depth == 0 ||
           std::ranges::any_of(std::span(children.data, children.length), [&](const void* child) {
               return isDeeperThan(depth - 1, *static_cast<const GumboNode*>(child));
           });
}

void destroyTree(GumboOutput* tree) {
    gumbo_destroy_output(&kGumboDefaultOptions, tree);
}

bool isTooIntricate(const std::string& html) {
    // Counted before parsing, so that the parser gets only bounded input. Closing tags count too.
    if (std::ranges::count(html, '<') > TAG_LIMIT)
        return true;
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0; // Each would keep a copy of all the open tags.
    // Measured up to the first NUL, because the layout library gets the text by `c_str()` and
    // stops there as well.
    const CHandle<GumboOutput, destroyTree> tree(
        gumbo_parse_with_options(&options, html.c_str(), std::strlen(html.c_str())));
    return isDeeperThan(DEPTH_LIMIT, *tree->root);
}

// Depth first, so the earliest match in the document wins. An empty name must match nothing, or
// each element without an id would do.
litehtml::element::ptr findAnchor(const litehtml::element::ptr& element, std::string_view name) {
    if (!name.empty() &&
        (name == element->get_attr("id", "") || name == element->get_attr("name", "")))
        return element;
    for (int child = 0; child < static_cast<int>(element->get_children_count()); ++child)
        if (auto found = findAnchor(element->get_child(child), name))
            return found;
    return nullptr;
}

} // namespace

// The tree keeps pointers to the other two, so it comes last and is destroyed first.
struct Page::Document {
    PageHost host;
    litehtml::context defaults;
    litehtml::document::ptr tree;
};

Page::Page(std::shared_ptr<PageSource> from, const Fonts& fonts, Size viewport)
    : source(std::move(from)) {
    if (isTooIntricate(source->html))
        throw Error("the page is too intricate");
    document = std::make_unique<Document>(PageHost(*source, fonts, viewport));
    document->defaults.load_master_stylesheet(DEFAULT_STYLE);
    document->tree = litehtml::document::createFromUTF8(source->html.c_str(), &document->host,
                                                        &document->defaults);
}

Page::~Page() = default;

std::string Page::title() const {
    return std::string(trim(document->host.title));
}

void Page::layOut(Size viewport) {
    // Set first, as `media_changed` asks the host for the new size.
    document->host.viewport = viewport;
    document->tree->media_changed();
    document->tree->render(toInt(viewport.width));
    // The new layout may be shorter, so the old offset is limited afresh.
    scrollTo(top);
}

double Page::height() const {
    return document->tree->height();
}

void Page::scrollTo(double y) {
    // At height 1000 in a viewport of 600, 900 becomes 400. A page shorter than the viewport gives
    // a negative limit, which the outer `max` turns into 0.
    top = toInt(std::max(std::min(y, height() - document->host.viewport.height), 0.0));
}

bool Page::jumpTo(const std::string& location) {
    const std::size_t mark = location.find('#');
    if (mark == location.npos ||
        location.substr(0, mark) != address().substr(0, address().find('#')))
        return false;
    const auto anchor =
        findAnchor(document->tree->root(), percentDecode(location.substr(mark + 1)));
    // A bare `#` finds no anchor and goes to the top.
    scrollTo(anchor ? anchor->get_placement().y : 0);
    source->address = location;
    return true;
}

std::optional<std::string> Page::linkAt(Point point) const {
    const int x = toInt(point.x);
    const int y = toInt(point.y);
    auto element = document->tree->root()->get_element_by_point(x, y + top, x, y);
    // The point may hit an element inside the link, such as bold text, so the search climbs to an
    // `a` with a target.
    for (; element; element = element->parent())
        if (const char* target = element->get_attr("href");
            target && std::string_view(element->get_tagName()) == "a")
            return document->host.resolve(target);
    return std::nullopt;
}

bool Page::hover(Point point) {
    const int x = toInt(point.x);
    const int y = toInt(point.y);
    litehtml::position::vector changed;
    if (!document->tree->on_mouse_over(x, y + top, x, y, changed))
        return false;
    // A hover style can change sizes, so everything is laid out again.
    layOut(document->host.viewport);
    return true;
}

void Page::paint(Bitmap& target) const {
    PagePainter painter(target);
    const litehtml::position seen(0, 0, toInt(target.width()), toInt(target.height()));
    document->host.painter = &painter;
    document->tree->draw(0, 0, -top, &seen);
    document->host.painter = nullptr;
}

} // namespace runtime
