/*
 * Completes a game's source document from its compiled scenes. For each imageSet, finishDocument
 * finds the scene's folder through the drawing's name, merges the index into the element and lists
 * the picture and patches to embed. The helpers throw invalid_argument without a place;
 * finishDocument adds the file and line. The target is written last, so a fault in an imageSet
 * leaves it untouched.
 */
#include "tools/content/GameDocument.h"

#include "tools/content/CompiledScene.h"
#include "tools/content/ContentError.h"
#include "tools/content/Files.h"

#include <algorithm>
#include <sstream>

namespace tools {
namespace {

namespace fs = std::filesystem;

/// The attributes that only the compiler reads.
constexpr const char* SOURCE_ATTRIBUTES[] = {"drawing", "points", "hardPoints", "data-thumb"};

/// The largest 4:3 rectangle in the middle of the picture.
Box centredThumb(const Box& picture) {
    // A picture of 400 by 240 gives min(400, 320) = 320 by 240, at x 40 and y 0.
    const int width = std::min(picture.width, picture.height * 4 / 3);
    const int height = width * 3 / 4;
    return {(picture.width - width) / 2, (picture.height - height) / 2, width, height};
}

// An empty wish gives the centred area. A wish that reaches outside the picture is refused, not
// clipped.
Box thumbArea(const std::string& wish, const Box& picture) {
    if (wish.empty())
        return centredThumb(picture);
    Box area;
    std::istringstream numbers(wish);
    if (!(numbers >> area.x >> area.y >> area.width >> area.height) || area.empty() ||
        area.intersected(picture) != area)
        throw std::invalid_argument(
            fmt::format(R"(data-thumb "{}" must be "x y width height", inside the picture)", wish));
    return area;
}

/// Throws `invalid_argument` for a fault of the `imageSet`.
void addScene(pugi::xml_node imageSet, pugi::xml_node scene) {
    // This also ensures that the difAreas counted later are those of the index, so that their
    // numbers match the patches.
    if (!imageSet.child("difArea").empty() || !imageSet.child("thumbArea").empty())
        throw std::invalid_argument("difArea and thumbArea come from the drawing");
    const pugi::xml_attribute points = imageSet.attribute("points");
    if (points.empty())
        throw std::invalid_argument("an imageSet needs \"points\"");
    const char* hardPoints = imageSet.attribute("hardPoints").as_string(points.value());

    if (imageSet.attribute("name").empty())
        imageSet.prepend_copy(scene.attribute("name"));
    const Box picture{0, 0, scene.attribute("width").as_int(), scene.attribute("height").as_int()};
    // The imageSet's wish goes before the drawing's; if neither has one, the text is empty and the
    // area is centred.
    const char* thumb =
        imageSet.attribute("data-thumb").as_string(scene.attribute("thumb").value());
    appendBox(imageSet.append_child("thumbArea"), thumbArea(thumb, picture));
    for (const pugi::xml_node area : scene.children("difArea")) {
        const bool hard = area.attribute("difficulty").value() == std::string_view("hard");
        imageSet.append_copy(area).append_attribute("points") = hard ? hardPoints : points.value();
    }
    // Last, because points, hardPoints and thumb may refer to the text of these attributes until
    // here.
    for (const char* name : SOURCE_ATTRIBUTES)
        imageSet.remove_attribute(name);
}

/// The drawing's name, without folder or extension.
fs::path drawingOf(pugi::xml_node imageSet, const fs::path& gameFolder) {
    const fs::path drawing = imageSet.attribute("drawing").value();
    // A missing attribute gives an empty path, which leaves the folder itself and so fails this
    // test too.
    if (!is_regular_file(gameFolder / drawing))
        throw std::invalid_argument(
            fmt::format(R"(drawing "{}" must name a file of the game, such as "scenes/pond.svg")",
                        drawing.string()));
    return drawing.stem();
}

} // namespace

std::vector<FileToEmbed> finishDocument(const fs::path& source, const fs::path& compiledScenes,
                                        const fs::path& target) {
    // Const guards the document object, not its tree: the node handles below still edit it.
    const pugi::xml_document document = readXml(source);
    std::vector<FileToEmbed> files;
    int sceneNumber = 0;
    for (const pugi::xml_node imageSet : document.document_element().children("imageSet")) {
        try {
            const CompiledScene scene(compiledScenes / drawingOf(imageSet, source.parent_path()));
            addScene(imageSet, readXml(scene.index()).document_element());

            // The second scene's picture is Org1, and its third patch Org1Dif2.
            const std::string name = fmt::format("Org{}", sceneNumber++);
            files.push_back({"ScenePicture", name, scene.picture()});
            for (std::size_t n = 0; n < imageSet.select_nodes("difArea").size(); ++n)
                files.push_back({"Patch", fmt::format("{}Dif{}", name, n), scene.patch(n)});
        } catch (const std::invalid_argument& fault) {
            throw ContentError(placeOf(imageSet, source), fault.what());
        }
    }
    writeXml(target, document);
    return files;
}

} // namespace tools
