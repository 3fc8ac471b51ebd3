/*
 * Unpacks an archive, checks its index and copies the pictures, fonts and assets it names into the
 * module. `read` first counts the whole tree, then goes through the top-level elements in order,
 * with `readObject` and `readAsset` refusing what stands in the wrong place. `file` and
 * `readPicture` add to running totals, so the limits hold for the archive as a whole. The totals
 * are not reset, so a reader serves for one read.
 */
#include "runtime/modules/DisplayModuleReader.h"

#include "runtime/base/Error.h"
#include "runtime/modules/ClipBuilder.h"

#include <cmath>

namespace runtime {
namespace {

[[noreturn]] void refuse(const std::string& complaint) {
    throw Error("the module " + complaint);
}

[[noreturn]] void refuseElement(const Xml& element) {
    refuse(fmt::format("has a <{}> where none can be", element.name()));
}

/// A length or a time.
double measureOf(const Xml& element, std::string_view attribute) {
    const double value = element.number(attribute);
    // NaN < 0 is false, so the range test alone would let NaN pass.
    if (!std::isfinite(value) || value < 0)
        refuse(fmt::format("has a <{}> with a bad {}", element.name(), attribute));
    return value;
}

} // namespace

DisplayModuleReader::DisplayModuleReader(std::string_view archive, DisplayModule::Origin origin,
                                         DisplayModule& module)
    : entries(archive::unpack(archive)), keepsFonts(origin == DisplayModule::Origin::local),
      module(module) {}

void DisplayModuleReader::read() {
    const Xml index = module.index = Xml::parse(file("index.xml"), "index.xml");
    if (index.name() != "module")
        refuseElement(index);
    // Counting comes first, so that the recursion in `readObject` meets a tree of limited depth.
    count(index, 0);
    module.declaredSize = {measureOf(index, "width"), measureOf(index, "height")};

    for (const Xml& element : index.children()) {
        if (element.name() == "font") {
            // The file is fetched even when fonts are not kept, so a missing one is still refused
            // and its size still counts.
            const std::string& font = file(element.attribute("src"));
            if (keepsFonts)
                module.fontFiles.push_back(font);
        } else if (element.name() == "assets") {
            for (const Xml& asset : element.children()) {
                // Name and asset are added in pairs, which keeps the two lists parallel.
                module.assetNames.push_back(asset.attribute("name"));
                module.assets.push_back(readAsset(asset));
            }
        } else {
            readObject(element);
        }
    }
}

void DisplayModuleReader::count(const Xml& element, int depth) {
    // The root has depth 0, so depth 32 passes and 33 is refused before going any deeper. Likewise
    // the 10,000th element passes and the next does not.
    if (++elements > ELEMENT_LIMIT || depth > DEPTH_LIMIT)
        refuse("has too large an index");
    for (const Xml& child : element.children())
        count(child, depth + 1);
}

// Apart from pictures nothing is stored here: the builder reads the same elements again from the
// index. Keys may stand in any object, but other objects only in a group.
void DisplayModuleReader::readObject(const Xml& element) {
    if (!ClipBuilder::isObject(element.name()))
        refuseElement(element);
    if (element.name() == "picture")
        readPicture(element);
    for (const Xml& child : element.children()) {
        if (child.name() == "key")
            measureOf(child, "time");
        else if (element.name() == "group")
            readObject(child);
        else
            refuseElement(child);
    }
}

DisplayModule::Asset DisplayModuleReader::readAsset(const Xml& element) {
    const std::string kind = element.name();
    const std::string source = element.attribute("src");
    if (kind == "picture")
        return readPicture(element);
    if (kind == "sound")
        return Sound::fromBytes(file(source), element.attribute("name"));
    if (kind == "data")
        return DisplayModule::Data{file(source)};
    if (kind == "font") {
        const std::string& font = file(source);
        // An empty asset is the same as a marker, so the entry keeps its place in the lists.
        return keepsFonts ? DisplayModule::Asset(DisplayModule::Font{font})
                          : DisplayModule::Asset();
    }
    if (kind == "marker")
        return {};
    if (kind != "clip")
        refuseElement(element);
    // A clip's direct children must be objects; a key right under the clip is refused, since it
    // would have nothing to move.
    for (const Xml& child : element.children())
        readObject(child);
    return DisplayModule::ClipSource{element};
}

PicturePtr DisplayModuleReader::readPicture(const Xml& element) {
    const DisplayModule::PictureKey key = DisplayModule::keyOf(element);
    // The lookup inserts a null entry for a new key. A picture used again with the same file and
    // density is therefore decoded and counted once.
    PicturePtr& picture = module.pictures[key];
    if (!picture) {
        const double density = element.number("density", 1);
        picture = Picture::fromBytes(file(element.attribute("src")), density);
        const Size size = picture->size();
        // The size is multiplied by the density to count real pixels: 100 by 50 at density 2 adds
        // 200 * 100 = 20,000.
        pixels += (size.width * density) * (size.height * density);
        if (pixels > PIXEL_LIMIT)
            refuse("has too many pixels");
    }
    return picture;
}

// Each request adds the full size, the index included: a 1 MB sound named by ten assets counts as
// 10 MB. The result refers into `entries`, so it must be copied to outlive the reader.
const std::string& DisplayModuleReader::file(const std::string& name) {
    const auto entry = entries.find(name);
    if (entry == entries.end())
        refuse(fmt::format("lacks the file \"{}\"", name));
    // An index could name one large file thousands of times.
    bytesTaken += entry->second.size();
    if (bytesTaken > archive::SIZE_LIMIT)
        refuse("is too large");
    return entry->second;
}

} // namespace runtime
