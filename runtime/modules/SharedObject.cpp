#include "runtime/modules/SharedObject.h"

#include "runtime/base/Error.h"
#include "runtime/io/OpenFile.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>

#include <cstring>

namespace runtime {
namespace {

/// The system's loader would map a file that was cut short, and crash on what is missing. The
/// table of sections is the last thing in a whole one.
bool isWhole(const std::filesystem::path& path) {
    const OpenFile file(path, O_RDONLY);
    const std::size_t size = file.size();
    ElfW(Ehdr) header{};
    const std::string start = file.read(0, sizeof header);
    std::memcpy(&header, start.data(), start.size());
    return start.size() == sizeof header && start.starts_with(ELFMAG) && header.e_shoff <= size &&
           std::size_t{header.e_shnum} * header.e_shentsize <= size - header.e_shoff;
}

} // namespace

SharedObject::SharedObject(const std::filesystem::path& file) : library(nullptr, dlclose) {
    if (!isWhole(file))
        throw Error(file.string() + ": damaged, or not a code module");
    library.reset(dlopen(std::filesystem::absolute(file).c_str(), RTLD_NOW | RTLD_LOCAL));
    if (!library)
        throw Error(dlerror());

    using EntryPoint = const ModuleEntry* (*)();
    const auto entryPoint =
        reinterpret_cast<EntryPoint>(dlsym(library.get(), "vellumereModuleEntry"));
    if (!entryPoint)
        throw Error(file.string() + ": not a code module");
    entry = entryPoint();
    if (entry->version != ModuleEntry::VERSION)
        throw Error(file.string() + ": made for another version of the app");
}

} // namespace runtime
