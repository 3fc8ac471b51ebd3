#pragma once

#include "runtime/base/Text.h"
#include "runtime/graphics/Filter.h"
#include "runtime/graphics/Fonts.h"
#include "runtime/graphics/TextFormat.h"

namespace game {

/// The pictures of the floating texts, kept for the whole run. The key is the text alone: every
/// later use shows the format and the filters with which it was first rendered.
class SceneTextCache {
public:
    struct Rendering {
        runtime::BitmapPtr bitmap; ///< Null if the text is too large to render.
        runtime::Point margin;     ///< What the filters add at the left and at the top.
    };

    explicit SceneTextCache(const runtime::Fonts& fonts) : fonts(fonts) {}

    const Rendering& get(const std::string& text, const runtime::TextFormat& format,
                         const std::vector<runtime::Filter>& filters);

private:
    const runtime::Fonts& fonts;
    runtime::TextMap<Rendering> renderings;
};

} // namespace game
