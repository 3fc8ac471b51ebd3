/*
 * Carries out the tools' commands: proofing a scene, compiling a scene or a picture, and
 * assembling the game. Scenes are cut from their drawing and checked for faults before anything
 * compiled is written. Assembly comes last, as it reads the compiled scenes from the folder and
 * lists the finished document and the assets for embedding.
 */
#include "tools/content/Commands.h"

#include "tools/content/CompiledScene.h"
#include "tools/content/ContentError.h"
#include "tools/content/Drawing.h"
#include "tools/content/Files.h"
#include "tools/content/GameDocument.h"
#include "tools/content/Jpeg.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

// Reports all faults found in one exception, so that a drawing can be mended in one go.
void requireFaultless(const Scene& scene, const fs::path& drawing, DifferenceCount count) {
    if (const auto faults = findFaults(scene, count); !faults.empty())
        throw ContentError(drawing, faults);
}

} // namespace

void proofScene(const fs::path& drawing, const fs::path& sheet) {
    const Scene scene = cutScene(drawing);
    for (const auto& [name, hard, patch] : scene.differences)
        if (patch)
            fmt::print("{:<28} {:<6} at {:>3},{:>3}  {:>2} x {:>2}  grey area {}\n", name,
                       hard ? "hard" : "normal", patch->box.x, patch->box.y, patch->box.width,
                       patch->box.height, patch->greyArea);
    // Written before the check, so that a drawing with faults still gets its sheet to look at.
    drawProof(scene).writePng(sheet);
    requireFaultless(scene, drawing, DifferenceCount::Twenty);
}

void compileScene(const fs::path& drawing, const fs::path& folder, DifferenceCount count) {
    const Scene scene = cutScene(drawing);
    requireFaultless(scene, drawing, count);
    CompiledScene(folder).write(scene);
}

void compilePicture(const fs::path& drawing, const fs::path& target, const Box& region) {
    if (target.extension() != ".jpg" && target.extension() != ".png")
        throw ContentError(drawing, R"(a picture's name must end in ".jpg.svg" or ".png.svg")");
    const Drawing picture(readFile(drawing));
    // An empty region stands for the whole drawing.
    const Canvas canvas = picture.render(region.empty() ? picture.bounds() : region);
    // A bare name such as "a.png" has an empty parent path; made absolute, it has a real one.
    create_directories(absolute(target).parent_path());
    if (target.extension() == ".png")
        canvas.writePng(target);
    else
        writeFile(target, encodeJpeg(canvas));
}

void assembleGame(const fs::path& document, const fs::path& folder,
                  const std::vector<fs::path>& assets) {
    const fs::path finished = folder / "game.xml";
    std::vector<FileToEmbed> files = finishDocument(document, folder / "scenes", finished);
    files.push_back({"Document", finished.filename(), finished});
    for (const fs::path& asset : assets) {
        // Sounds are listed without their extension, "click.ogg" as "click", while pictures keep
        // theirs. Whatever is not .ogg counts as a picture.
        if (asset.extension() == ".ogg")
            files.push_back({"Sound", asset.stem(), asset});
        else
            files.push_back({"Picture", asset.filename(), asset});
    }
    writeFile(folder / "EmbeddedFiles.cpp", embeddingSource(files));
}

} // namespace tools
