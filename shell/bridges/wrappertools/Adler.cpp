/*
 * Cuts the wanted stretch to the bytes there are and leaves the sum to zlib, starting from 1, the
 * initial value of Adler-32.
 */
#include "shell/bridges/wrappertools/Adler.h"

#include <zlib.h>

#include <algorithm>

namespace shell {

std::uint32_t Adler::checkSum(std::span<const char> bytes, std::size_t index, std::size_t length) {
    // `subspan` must not start past the end. With 10 bytes, index 4 and length 20, the 6 remaining
    // bytes are summed; index 12 leaves none, and the sum is 1.
    const std::span rest = bytes.subspan(std::min(index, bytes.size()));
    return adler32_z(1, reinterpret_cast<const Bytef*>(rest.data()),
                     length == 0 ? rest.size() : std::min(length, rest.size()));
}

} // namespace shell
