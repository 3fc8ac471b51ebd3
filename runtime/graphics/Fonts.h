#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

using PangoContext = struct _PangoContext; // NOLINT(bugprone-reserved-identifier): Pango's name.

namespace runtime {

/// The fonts of one app: those installed with it and those that its modules bring, never the
/// machine's, so that text looks the same everywhere.
class Fonts {
public:
    explicit Fonts(const std::filesystem::path& directory);
    ~Fonts();

    /// Adds the faces of a font file under their own family names. False if it holds none, or if
    /// any of them takes the name of an installed family or one that a stand-in answers for: those
    /// stay the app's own.
    bool add(std::string_view fileContent);

    /// The family that stands for a font name. An unknown name gives the plain sans-serif.
    std::string familyFor(std::string_view name) const;

    /// Measures alike at every scale.
    PangoContext* context() const;

private:
    struct Library;
    std::unique_ptr<Library> library;
};

} // namespace runtime
