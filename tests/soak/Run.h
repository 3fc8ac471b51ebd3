#pragma once

#include <cstdlib>
#include <string>

// How long a soak test runs, and from which seed. Left alone, each test runs its short form;
// scripts/soak asks for the long ones through the environment.
namespace test::run {

inline int fromEnvironment(const char* variable, int otherwise) {
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : otherwise;
}

inline int seed() {
    return fromEnvironment("VELLUMERE_SOAK_SEED", 1);
}

/// In whatever the test counts: events, kills, rounds.
inline int length(int shortForm) {
    return fromEnvironment("VELLUMERE_SOAK_LENGTH", shortForm);
}

} // namespace test::run
