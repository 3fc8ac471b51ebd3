#pragma once

#include "runtime/io/Files.h"
#include "runtime/loop/Random.h"
#include "runtime/native/System.h"

namespace shell {

/// The CRC-32 and the Adler-32 of the text, as in "352441C2-024D0127".
std::string hash(std::string_view text);

/// What tells this device from others when no extension does: the hardware address of its first
/// active network interface or, failing that, a random text that is stored for later runs.
/// Throws an Error if that text cannot be read or stored.
std::string getUniqueID(const runtime::System& system, runtime::Files& files,
                        runtime::Random& random);

} // namespace shell
