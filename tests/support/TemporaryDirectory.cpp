/*
 * Ties a uniquely named directory to the lifetime of an object.
 */
#include "tests/support/TemporaryDirectory.h"

#include <cstdlib>
#include <fstream>

namespace test {

namespace fs = std::filesystem;

TemporaryDirectory::TemporaryDirectory(const fs::path& parent) {
    std::string name = parent / "vellumere-XXXXXX";
    // Replaces the X's in place, so `name` is the real path only after this call.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make " + name);
    directory = name;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    // With an error code a failed removal is reported, not thrown out of the destructor.
    fs::remove_all(directory, ignored);
}

fs::path TemporaryDirectory::write(const fs::path& name, std::string_view content) const {
    fs::path file = directory / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

} // namespace test
