#include "shell/bridges/wrappertools/CRC32.h"

#include <zlib.h>

namespace shell {

void CRC32::update(std::span<const char> bytes) {
    // An empty span may hold a null pointer, which zlib takes for a request to start anew.
    if (!bytes.empty())
        value = crc32_z(value, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

} // namespace shell
