#pragma once

#include <string>

namespace fuzz {

/// A PNG or Ogg file with the checksums that its bytes now call for, so that a decoder reads on
/// past a mutation. Any other file stays as it is.
std::string withChecksums(std::string file);

} // namespace fuzz
