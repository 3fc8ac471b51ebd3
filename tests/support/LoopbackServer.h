#pragma once

#include "runtime/base/Url.h"

#include <functional>
#include <memory>
#include <optional>

namespace test {

/// A real web server on a free port of this machine. A path that it does not serve gets a 404.
/// Use `HeadlessApp::waitFor` or `settle` to let the app and the server talk.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string target; ///< Path and query, as they were sent.
        std::string body;
        runtime::Query parameters; ///< Of the query and of a form, decoded.

        std::optional<std::string> parameter(std::string_view name) const;
    };

    struct Reply {
        enum class Manner {
            Whole,
            Stalls,    ///< Sends the body, promises more and falls silent.
            BreaksOff, ///< Sends the body, promises more and hangs up.
            Endless,   ///< Sends the body again and again.
        };

        std::string body;
        int status = 200;
        std::string contentType = "text/plain";
        std::string location; ///< For a redirect.
        Manner manner = Manner::Whole;
    };

    /// A secure server has a certificate that nobody has vouched for.
    enum class Kind { Plain, Secure };

    explicit LoopbackServer(Kind kind = Kind::Plain);
    ~LoopbackServer();

    /// "http://127.0.0.1:<port>" followed by the path.
    std::string address(std::string_view path = {}) const;

    /// For GET and POST, in place of whatever was served at that path.
    void serve(const std::string& path, Reply reply);
    /// For every path that has no reply of its own.
    void serveTheRest(Reply reply);
    /// The handler runs on one of the server's threads.
    void handle(const std::string& path, std::function<Reply(const Request&)> handler);

    /// Those that have come so far: all, or those for one path.
    std::vector<Request> requests(std::string_view path = {}) const;

private:
    struct Running;
    std::unique_ptr<Running> running;
};

} // namespace test
