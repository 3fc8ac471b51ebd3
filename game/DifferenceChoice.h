#pragma once

#include "runtime/base/Xml.h"

#include <functional>
#include <span>

// Which patches of a scene become its differences, and where each shows. A host may supply the
// random numbers to replay a game, so their number and order are fixed.
namespace game {

/// Gives a number in [0, 1).
using RandomDraw = std::function<double()>;

struct PatchState {
    bool active = false; ///< One of the differences on display.
    bool shownOnFirst = false;
    bool shownOnSecond = false;
    bool complete = false; ///< Whether the finished picture shows the patch.

    bool operator==(const PatchState&) const = default;
};

/// The indices of the `difArea` elements that are always included, then of others of that
/// difficulty, drawn until there are `count`.
std::vector<std::size_t> generateRandomSelections(std::span<const runtime::Xml> difAreas,
                                                  double count, std::string_view difficultyMode,
                                                  const RandomDraw& random);

/// One state for each element. A chosen patch shows on exactly one picture, any other on both or
/// on neither.
std::vector<PatchState> dealPatchStates(std::span<const runtime::Xml> difAreas,
                                        std::span<const std::size_t> chosen,
                                        std::string_view correctSide, const RandomDraw& random);

/// Draws once. The position lies within the list even if a host's number is out of range.
std::size_t drawIndex(std::size_t length, const RandomDraw& random);

} // namespace game
