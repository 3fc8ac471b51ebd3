/*
 * Writes a cut scene to its folder as a picture, a PNG for each difference and an XML index, which
 * finishDocument later reads to complete the game's document. A patch's number is its difference's
 * place in the scene, and the index keeps the same order, so the two can be paired by counting.
 */
#include "tools/content/CompiledScene.h"

#include "tools/content/Files.h"
#include "tools/content/Jpeg.h"

namespace tools {

void CompiledScene::write(const Scene& scene) const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("scene");
    root.append_attribute("name") = scene.title.c_str();
    root.append_attribute("width") = scene.bounds.width;
    root.append_attribute("height") = scene.bounds.height;
    root.append_attribute("thumb") = scene.thumb.c_str();

    writeFile(picture(), encodeJpeg(scene.picture));
    for (std::size_t number = 0; number < scene.differences.size(); ++number) {
        const Difference& difference = scene.differences[number];
        // Throws if the difference has no patch, so such faults must be ruled out before a scene
        // is written.
        const Patch& cut = difference.patch.value();
        cut.pixels.writePng(patch(number));
        pugi::xml_node area = root.append_child("difArea");
        area.append_attribute("id") = difference.name.c_str();
        appendBox(area, cut.box);
        area.append_attribute("difficulty") = difference.hard ? "hard" : "normal";
    }
    // Last, because the build takes it as the sign that all the rest is there.
    writeXml(index(), document);
}

std::filesystem::path CompiledScene::patch(std::size_t number) const {
    return folder / ("patch" + std::to_string(number) + ".png");
}

} // namespace tools
