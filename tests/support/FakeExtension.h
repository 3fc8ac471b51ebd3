#pragma once

#include "runtime/native/Extensions.h"

#include <set>

namespace test {

/// A native extension that notes every call and answers as it is told to.
class FakeExtension : public runtime::NativeExtension {
public:
    struct Call {
        std::string function;
        runtime::List arguments;
    };

    static std::shared_ptr<FakeExtension>
    install(runtime::Extensions& extensions, std::string_view id, std::string_view contextType);

    std::vector<Call> calls;
    /// By function; any other answers undefined. A reply that is a callback is called for the
    /// answer.
    std::map<std::string, runtime::Value, std::less<>> replies;
    /// These functions throw, after the call has been noted.
    std::set<std::string, std::less<>> failing;

    /// The calls since the last time, each as in `submitScore("best", 12, true)`.
    std::vector<std::string> takeCalls();
    void sendStatus(std::string code, std::string level = {});

    runtime::Value call(std::string_view function, const runtime::List& arguments) override;
};

} // namespace test
