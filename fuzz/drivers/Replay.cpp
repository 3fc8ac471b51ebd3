// Runs a target on saved inputs, with any compiler.
// Usage: vellumere-replay TARGET FILE...

#include "fuzz/Targets.h"
#include "runtime/io/Files.h"

#include <fmt/core.h>

#include <span>

int main(int argc, char** argv) {
    const std::span arguments(argv, argc);
    if (arguments.size() < 3)
        fuzz::fail("name a target and its inputs");
    const fuzz::Target target = fuzz::targetNamed(arguments[1]);
    for (const char* file : arguments.subspan(2)) {
        fmt::print(stderr, "{}\n", file);
        target(runtime::readFile(file));
    }
}
