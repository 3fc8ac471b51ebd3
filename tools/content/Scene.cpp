/*
 * Cuts a scene from an SVG by drawing it several times. cutScene hides the changed states for the
 * plain picture, then shows one group's changed state at a time and compares the two renderings to
 * get its patch. This works on one XML document whose display attributes are switched, so a group
 * must be back in its plain state before the next is drawn. findFaults and drawProof then read the
 * finished scene without altering it.
 */
#include "tools/content/Scene.h"

#include "tools/content/ContentError.h"
#include "tools/content/Drawing.h"
#include "tools/content/Files.h"

#include <algorithm>
#include <sstream>

namespace tools {
namespace {

constexpr std::size_t DIFFERENCES_PER_SCENE = 20;
/// Room round a group's outline for what a blur spreads beyond it.
constexpr int BLUR_REACH = 12;

/// The least that a player can fairly be asked to find, in logical pixels.
struct Minimum {
    int span;
    int greyArea;
};
constexpr Minimum NORMAL_MINIMUM{24, 110};
constexpr Minimum HARD_MINIMUM{15, 45};

Drawing drawingOf(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return Drawing(text.str());
}

void showState(pugi::xml_node difference, std::string_view state) {
    for (pugi::xml_node group : difference.children("g")) {
        // Removed first in either case, so repeated switching cannot pile up display attributes.
        group.remove_attribute("display");
        if (group.attribute("class").value() != state)
            group.append_attribute("display") = "none";
    }
}

Difference cutDifference(const pugi::xml_document& document, const Drawing& plain,
                         pugi::xml_node group) {
    Difference difference{group.attribute("id").value(),
                          group.attribute("data-difficulty").value() == std::string_view("hard"),
                          std::nullopt};
    // The changed drawing is parsed from its own copy of the text, so the group can return to
    // plain at once. It differs from the plain drawing in this group alone.
    showState(group, "changed");
    const Drawing changed = drawingOf(document);
    showState(group, "plain");

    // Both states count, so something that moves is covered where it was and where it goes.
    const Box outline = plain.boundsOf(difference.name).united(changed.boundsOf(difference.name));
    const Box region = outline.grown(BLUR_REACH).intersected(plain.bounds());
    if (!outline.empty() && !region.empty())
        difference.patch = cutPatch(plain.render(region), changed.render(region), region);
    return difference;
}

std::string faultOf(const Difference& difference, const Box& picture) {
    if (!difference.patch)
        return "is empty: its two states look the same";
    const Patch& patch = *difference.patch;
    const Minimum& minimum = difference.hard ? HARD_MINIMUM : NORMAL_MINIMUM;
    // The box includes the padding on both sides, so it is taken off: a box of 30 by 20 spans 30 -
    // 8 = 22, too small for a normal difference but enough for a hard one.
    const int span = std::max(patch.box.width, patch.box.height) - 2 * PATCH_PADDING;
    if (span < minimum.span)
        return fmt::format("is too small: {} pixels across, where {} are needed", span,
                           minimum.span);
    // The padding counts here: a change that starts at x 3 has a box from -1 and is refused.
    if (patch.box.intersected(picture) != patch.box)
        return "reaches outside the picture";
    if (patch.greyArea < minimum.greyArea)
        return fmt::format("is too faint in greyscale: {} pixels change clearly, where {} must",
                           patch.greyArea, minimum.greyArea);
    return {};
}

// The padded boxes are compared, so changes less than 8 pixels apart in both directions already
// overlap.
bool overlap(const Difference& a, const Difference& b) {
    return a.patch && b.patch && !a.patch->box.intersected(b.patch->box).empty();
}

} // namespace

Scene cutScene(const std::filesystem::path& file) {
    const pugi::xml_document document = readXml(file);
    const auto groups = document.select_nodes("//g[@class='difference']");
    for (const auto& group : groups) {
        if (group.node().attribute("id").empty())
            throw ContentError(placeOf(group.node(), file), "a difference needs an id");
        showState(group.node(), "plain");
    }

    const Drawing plain = drawingOf(document);
    Scene scene{document.document_element().child_value("title"),
                document.document_element().attribute("data-thumb").value(),
                plain.bounds(),
                plain.render(plain.bounds()),
                {}};
    for (const auto& group : groups)
        scene.differences.push_back(cutDifference(document, plain, group.node()));
    // False sorts before true, and equals keep the drawing's order: hard A, normal B, hard C
    // become B, A, C.
    std::ranges::stable_sort(scene.differences, {}, &Difference::hard);
    return scene;
}

std::vector<std::string> findFaults(const Scene& scene, DifferenceCount count) {
    std::vector<std::string> faults;
    const auto& all = scene.differences;
    if (count == DifferenceCount::Twenty && all.size() != DIFFERENCES_PER_SCENE)
        faults.push_back(
            fmt::format("has {} differences, not {}", all.size(), DIFFERENCES_PER_SCENE));
    for (auto one = all.begin(); one != all.end(); ++one) {
        if (const auto fault = faultOf(*one, scene.bounds); !fault.empty())
            faults.push_back(fmt::format("difference \"{}\" {}", one->name, fault));
        // Stops before one, so a pair is reported once and nothing is compared with itself.
        for (auto other = all.begin(); other != one; ++other)
            if (overlap(*one, *other))
                faults.push_back(
                    fmt::format("difference \"{}\" overlaps \"{}\"", one->name, other->name));
    }
    return faults;
}

Canvas drawProof(const Scene& scene) {
    const int width = scene.picture.width();
    Canvas sheet(2 * width, scene.picture.height());
    const auto context = sheet.context();
    cairo_t* cairo = context.get();
    const auto paint = [cairo](const Canvas& canvas, int x, int y) {
        cairo_set_source_surface(cairo, canvas.surface(), x, y);
        cairo_paint(cairo);
    };
    paint(scene.picture, 0, 0);
    paint(scene.picture, width, 0);
    for (const Difference& difference : scene.differences) {
        if (!difference.patch)
            continue;
        const Box& box = difference.patch->box;
        paint(difference.patch->pixels, width + box.x * DENSITY, box.y * DENSITY);
        // The half pixel puts the line on whole pixels, and the size less 1 keeps it inside the
        // box: x 10 and width 30 run from 20.5 to 79.5 and fill columns 20 and 79.
        for (const int left : {0, width})
            cairo_rectangle(cairo, left + box.x * DENSITY + 0.5, box.y * DENSITY + 0.5,
                            box.width * DENSITY - 1, box.height * DENSITY - 1);
        // Set after paint, which replaces the source. Hard ones are magenta, normal ones cyan.
        cairo_set_source_rgb(cairo, difference.hard ? 1 : 0, difference.hard ? 0 : 1, 1);
        cairo_set_line_width(cairo, 1);
        cairo_stroke(cairo);
    }
    return sheet;
}

} // namespace tools
