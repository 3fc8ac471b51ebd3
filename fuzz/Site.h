#pragma once

#include "runtime/io/Archive.h"

#include <optional>

namespace fuzz {

/// Several files in one input, in a form that survives mutation. A line "--- name" begins each.
///
/// A file "x.dat" is the index of a display module and is packed with the files that it names,
/// unless it is an archive already. The checksums of PNG and Ogg files are put right. Any input can
/// count on "stock.png", "stock.jpg", "stock.ogg" and "stock.ttf" without bringing them.
class Site {
public:
    /// What stands before the first "---" line is the file `firstName`.
    explicit Site(std::string_view input, const std::string& firstName = "first");

    /// The file with the longest name that is part of the address.
    std::optional<std::string> at(std::string_view address) const;

private:
    std::string packed(const std::string& index) const;

    runtime::archive::Entries files;
};

} // namespace fuzz
