#pragma once

#include "runtime/base/Value.h"

#include <string_view>
#include <vector>

namespace game {

struct NamedValue {
    std::string_view name;
    runtime::Value value;
};

/// The game variables that have a fixed kind, with their start values. The kind is that of the
/// start value; null stands for a text that has no value yet.
std::vector<NamedValue> declaredVariables();

/// What a run of the game starts with, before the saved progress is read.
std::vector<NamedValue> initValues();

/// What each new game starts with.
std::vector<NamedValue> roundDefaults();

} // namespace game
