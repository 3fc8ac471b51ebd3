/*
 * Builds the archive in memory. The index's element tree is walked depth first, and the content
 * behind each new "src" joins one shared map of entries. That map is packed, then read back as a
 * check before the bytes are returned.
 */
#include "tools/pack/Packer.h"

#include "runtime/io/Archive.h"
#include "runtime/io/Files.h"
#include "runtime/modules/DisplayModule.h"
#include "tools/content/Drawing.h"
#include "tools/content/Jpeg.h"

namespace tools {
namespace {

using runtime::Xml;

std::string encodePng(const Canvas& canvas) {
    std::string file;
    const auto append = [](void* to, const unsigned char* bytes, unsigned count) {
        // Cairo may deliver the PNG in several pieces, so each is appended.
        static_cast<std::string*>(to)->append(bytes, bytes + count);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(canvas.surface(), append, &file);
    return file;
}

std::string contentOf(const Xml& element, const std::filesystem::path& folder) {
    const auto file = folder / element.attribute("src");
    const auto svg = std::filesystem::path(file).replace_extension(".svg");
    // An existing file wins over its SVG: "a.png" is drawn from "a.svg" only when "a.png" is
    // absent.
    if (element.name() != "picture" || exists(file) || !exists(svg))
        return runtime::readFile(file);
    const Drawing drawing(runtime::readFile(svg));
    const Canvas canvas =
        drawing.render(drawing.bounds(), runtime::toInt(element.number("density", 1)));
    return file.extension() == ".jpg" ? encodeJpeg(canvas) : encodePng(canvas);
}

void gather(const Xml& element, const std::filesystem::path& folder,
            runtime::archive::Entries& entries) {
    // The first element to name a "src" settles its content, including the density; later ones
    // reuse it. "index.xml" is already present, so it is never loaded again.
    if (element.has("src") && !entries.contains(element.attribute("src")))
        entries[element.attribute("src")] = contentOf(element, folder);
    for (const Xml& child : element.children())
        gather(child, folder, entries);
}

} // namespace

std::string packDisplayModule(const std::filesystem::path& folder) {
    const auto indexFile = folder / "index.xml";
    const std::string index = runtime::readFile(indexFile);
    runtime::archive::Entries entries{{"index.xml", index}};
    gather(Xml::parse(index, indexFile.string()), folder, entries);

    std::string archive = runtime::archive::pack(entries);
    // The result is dropped; the call matters for what it throws.
    runtime::DisplayModule::read(archive, runtime::DisplayModule::Origin::local);
    return archive;
}

} // namespace tools
