/*
 * Picks the patches that become differences, then deals where every patch shows. Both steps take
 * their numbers from the caller's source, and the second expects the indices that the first
 * returned for the same elements. The side given as correct becomes a weight that the draws are
 * compared with, so it can tilt or settle the outcome without changing how many numbers are used.
 */
#include "game/DifferenceChoice.h"

#include "runtime/base/Conversions.h"

#include <algorithm>

namespace game {
namespace {

// A patch without a difficulty counts as "normal". In any other mode than "normal" and "hard" no
// patch is eligible.
bool isEligible(const runtime::Xml& difArea, std::string_view mode) {
    const std::string level = difArea.attribute("difficulty");
    return (mode == "normal" || mode == "hard") && mode == (level.empty() ? "normal" : level);
}

double sideWeight(std::string_view correctSide) {
    if (correctSide == "1")
        return 0;
    return correctSide == "2" ? 1 : 0.5;
}

} // namespace

std::vector<std::size_t> generateRandomSelections(std::span<const runtime::Xml> difAreas,
                                                  double count, std::string_view difficultyMode,
                                                  const RandomDraw& random) {
    std::vector<std::size_t> chosen;
    std::vector<std::size_t> pool;
    for (std::size_t k = 0; k < difAreas.size(); ++k) {
        if (difAreas[k].flag("alwaysInclude"))
            chosen.push_back(k);
        else if (isEligible(difAreas[k], difficultyMode))
            pool.push_back(k);
    }

    // Enough is asked for to take everything eligible, so nothing is drawn.
    if (count >= static_cast<double>(difAreas.size())) {
        chosen.insert(chosen.end(), pool.begin(), pool.end());
        return chosen;
    }
    // The patches always included count towards the total but are never cut: with three of them
    // and a count of 2, all three stay. A small pool may leave fewer than asked for.
    while (static_cast<double>(chosen.size()) < count && !pool.empty()) {
        const auto drawn =
            pool.begin() + static_cast<std::ptrdiff_t>(drawIndex(pool.size(), random));
        chosen.push_back(*drawn);
        pool.erase(drawn);
    }
    return chosen;
}

std::vector<PatchState> dealPatchStates(std::span<const runtime::Xml> difAreas,
                                        std::span<const std::size_t> chosen,
                                        std::string_view correctSide, const RandomDraw& random) {
    const double weight = sideWeight(correctSide);

    std::vector<PatchState> states;
    for (const runtime::Xml& difArea : difAreas) {
        // A hidden patch takes its draw too.
        const bool shown = random() > 1 - weight && !difArea.flag("hidden");
        states.push_back({.shownOnFirst = shown, .shownOnSecond = shown, .complete = shown});
    }
    for (const std::size_t k : chosen) {
        // With weight 0.5, draws of 0.7 and 0.2 give a surplus patch and a correct first picture:
        // the patch shows on the second only, and the finished picture lacks it.
        const bool surplus = random() > weight; // The finished picture lacks the patch.
        const bool firstIsWrong = random() > weight;
        const bool onFirst = surplus == firstIsWrong;
        // Replaces the state dealt above, whose draw has been used all the same.
        states.at(k) = {.active = true,
                        .shownOnFirst = onFirst,
                        .shownOnSecond = !onFirst,
                        .complete = !surplus};
    }
    return states;
}

// For a length of 4, 0.5 gives 2, 1.5 is held to 3 and a negative number gives 0. An empty list
// gives 0 as well, so callers must check the length before they use it.
std::size_t drawIndex(std::size_t length, const RandomDraw& random) {
    const int index = runtime::toInt(random() * static_cast<double>(length));
    return index > 0 && length > 0 ? std::min(static_cast<std::size_t>(index), length - 1) : 0;
}

} // namespace game
