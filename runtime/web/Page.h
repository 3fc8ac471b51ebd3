#pragma once

#include "runtime/graphics/Fonts.h"
#include "runtime/web/PageSource.h"

#include <optional>

namespace runtime {

/// A web page, parsed and laid out. Points are relative to the viewport.
class Page {
public:
    /// What the page refers to and the source lacks is entered there.
    /// Throws an Error if the page is too intricate to lay out safely.
    Page(std::shared_ptr<PageSource> source, const Fonts& fonts, Size viewport);
    ~Page();

    const std::string& address() const { return source->address; }
    std::string title() const;

    void layOut(Size viewport);
    double height() const;

    double scroll() const { return top; }
    /// As near as the page's height allows.
    void scrollTo(double y);
    /// Goes to another place in this page, if that is all that the address asks for.
    bool jumpTo(const std::string& location);

    /// The whole address.
    std::optional<std::string> linkAt(Point point) const;
    /// Whether the page looks different for having the pointer there.
    bool hover(Point point);

    /// Covers the target, which has the viewport's logical size.
    void paint(Bitmap& target) const;

private:
    struct Document;

    std::shared_ptr<PageSource> source;
    std::unique_ptr<Document> document;
    int top = 0;
};

} // namespace runtime
