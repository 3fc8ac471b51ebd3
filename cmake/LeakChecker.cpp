// Part of every program that is built with the sanitizers.

// Fontconfig points at its patterns by offsets, which the leak checker takes for lost memory.
// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so";
}

// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
