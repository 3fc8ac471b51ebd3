#include "shell/qngamewrapper/gameservices/GogamingoService.h"

namespace shell {

using namespace runtime;

namespace {

/// The whole number with which the name begins, after any "level"; 0 if there is none.
int levelOf(std::string_view name) {
    constexpr std::string_view PREFIX = "level";
    if (name.starts_with(PREFIX))
        name.remove_prefix(PREFIX.size());
    name = trim(name);
    const std::size_t signLength = name.starts_with('-') || name.starts_with('+') ? 1 : 0;
    return toInt(toNumber(name.substr(0, name.find_first_not_of("0123456789", signLength))));
}

} // namespace

void GogamingoService::submitScore(const std::string& leaderboard, double score,
                                   const std::string&) {
    gogamingo.checkin(levelOf(leaderboard), 0, score);
}

} // namespace shell
