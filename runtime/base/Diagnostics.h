#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace runtime {

/// Where an app's diagnostic lines go.
class Diagnostics {
public:
    enum class Level { Trace, Error };
    using Sink = std::function<void(Level, std::string_view line)>;

    /// Writes errors to standard error and drops trace lines.
    Diagnostics();

    void setSink(Sink newSink) { sink = std::move(newSink); }
    void setTracing(bool on) { tracing = on; }

    /// The ordinary course of things, for a developer who asks for it.
    template <typename... Args>
    void trace(fmt::format_string<Args...> format, Args&&... args) const {
        if (tracing)
            write(Level::Trace, format, fmt::make_format_args(args...));
    }

    /// Something went wrong that a player or publisher would want to know of.
    template <typename... Args>
    void error(fmt::format_string<Args...> format, Args&&... args) const {
        write(Level::Error, format, fmt::make_format_args(args...));
    }

private:
    void write(Level level, fmt::string_view format, fmt::format_args args) const;

    Sink sink;
    bool tracing = false;
};

} // namespace runtime
