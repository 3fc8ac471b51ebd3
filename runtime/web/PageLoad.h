#pragma once

#include "runtime/io/Http.h"
#include "runtime/web/Page.h"

#include <set>

namespace runtime {

/// Fetches a page, then its style sheets, then its pictures, until it is done or destroyed.
/// Its events may destroy it.
class PageLoad {
public:
    PageLoad(Scope& scope, Http& http, const Fonts& fonts, std::string_view address, Size viewport,
             LoadEvents<std::shared_ptr<Page>> events);
    PageLoad(const PageLoad&) = delete;
    PageLoad& operator=(const PageLoad&) = delete;

private:
    void receivePage(HttpReply reply);
    void parse();
    void fetchPictures();
    void receivePicture(const std::string& address, std::string_view file);
    /// Unless the address has been fetched before. `next` runs when nothing more is awaited.
    void fetch(const std::string& address, std::size_t sizeLimit,
               std::function<void(std::string)> receive, void (PageLoad::*next)());
    void finish();
    void fail(const std::string& reason);

    Scope& scope;
    Http& http;
    const Fonts& fonts;
    Size viewport;
    LoadEvents<std::shared_ptr<Page>> events;
    std::shared_ptr<PageSource> source = std::make_shared<PageSource>();
    std::shared_ptr<Page> page;
    std::set<std::string> fetched;
    std::vector<Handle> requests;
    int awaited = 0;
    double pixels = 0;
};

} // namespace runtime
