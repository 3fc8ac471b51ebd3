/*
 * Finds a text that identifies the device and offers a hash to shorten such texts. `getUniqueID`
 * tries a network interface, then the stored text, and generates and stores a new one when neither
 * serves. The result is not hashed here; that is left to the caller.
 */
#include "shell/bridges/wrappertools/DeviceIdentity.h"

#include "runtime/base/Conversions.h"
#include "runtime/base/Text.h"
#include "shell/bridges/wrappertools/Adler.h"
#include "shell/bridges/wrappertools/CRC32.h"

#include <fmt/core.h>

namespace shell {

using namespace runtime;

namespace {

constexpr std::string_view UNIQUE_ID_FILE = ".uniqid";
constexpr std::size_t SHORTEST_STORED_ID = 3;
constexpr std::size_t SHORTEST_NEW_ID = 128;

// Joins random numbers, with dots turned into dashes, until there are at least 128 characters. The
// last number is added whole, so the text may be somewhat longer.
std::string generateId(Random& random) {
    std::string id;
    while (id.size() < SHORTEST_NEW_ID)
        id += replaceAll(toText(random.next() * 0x1p32), ".", "-");
    return id;
}

} // namespace

std::string hash(std::string_view text) {
    CRC32 crc;
    crc.writeString(text);
    // Each sum is padded to eight upper-case digits, so the result has 17 characters for any text.
    return fmt::format("{:08X}-{:08X}", crc.getValue(), Adler::stringChecksum(text));
}

std::string getUniqueID(const System& system, Files& files, Random& random) {
    for (const NetworkInterface& interface : system.networkInterfaces())
        if (interface.active && !interface.hasParent)
            return interface.hardwareAddress;

    if (files.isStored(UNIQUE_ID_FILE)) {
        std::string stored = files.read(Files::storedAddress(UNIQUE_ID_FILE));
        // A stored text of fewer than 3 characters counts as unusable and is replaced below.
        if (stored.size() >= SHORTEST_STORED_ID)
            return stored;
    }
    std::string id = generateId(random);
    // Stored before it is returned: if storing throws, no caller gets an id that the next run
    // would not find.
    files.store(UNIQUE_ID_FILE, id);
    return id;
}

} // namespace shell
