#pragma once

#include "runtime/io/Archive.h"
#include "runtime/modules/DisplayModule.h"

namespace runtime {

/// Fills a display module from an archive, which may be hostile: it checks the whole index, so that
/// building from it later meets no surprise. Whatever it refuses throws an Error.
class DisplayModuleReader {
public:
    static constexpr int ELEMENT_LIMIT = 10'000;
    static constexpr int DEPTH_LIMIT = 32;
    /// Of all pictures together.
    static constexpr double PIXEL_LIMIT = 64'000'000;

    DisplayModuleReader(std::string_view archive, DisplayModule::Origin origin,
                        DisplayModule& module);

    void read();

private:
    void readObject(const Xml& element);
    DisplayModule::Asset readAsset(const Xml& element);
    PicturePtr readPicture(const Xml& element);
    const std::string& file(const std::string& name);
    void count(const Xml& element, int depth);

    archive::Entries entries;
    bool keepsFonts;
    DisplayModule& module;
    int elements = 0;
    double pixels = 0;
    std::size_t bytesTaken = 0;
};

} // namespace runtime
