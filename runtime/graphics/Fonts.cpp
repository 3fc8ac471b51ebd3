#include "runtime/graphics/Fonts.h"

#include "runtime/base/CHandle.h"
#include "runtime/base/Text.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <thread>

namespace runtime {
namespace {

constexpr std::string_view PLAIN_FAMILY = "Liberation Sans";

/// The names that documents use, and the open fonts that are installed for them.
constexpr std::pair<std::string_view, std::string_view> STAND_INS[] = {
    {"maiandra gd", "Averia Sans GWF"},
    {"monotype corsiva", "Z003"},
    {"cooper black", "Averia Serif GWF"},
};

void closeFile(std::FILE* file) {
    std::fclose(file);
}

} // namespace

struct Fonts::Library {
    /// Fontconfig reads only from files, so fonts from memory are put in files without a name.
    std::vector<CHandle<std::FILE, closeFile>> memoryFiles;
    std::set<std::size_t> addedContents;
    std::set<std::string> families;
    /// The names that the app's own texts ask for: its installed families, the names that stand-ins
    /// answer for and the plain family. No font added later may take one of them.
    std::set<std::string> ownFamilies;
    CHandle<FcConfig, FcConfigDestroy> config{FcConfigCreate()};
    CHandle<PangoFontMap, g_object_unref> map{
        pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT)};
    CHandle<PangoContext, g_object_unref> context;

    /// Pango matches fonts on threads of its own, which crash if the map's caches are emptied while
    /// they finish. Each holds a reference to the map, beside ours and the context's.
    void awaitMatching() const {
        constexpr int OWN_REFERENCES = 2;
        constexpr int MOST_MILLISECONDS = 2000;
        const guint* references = &G_OBJECT(map.get())->ref_count;
        for (int waited = 0; waited < MOST_MILLISECONDS &&
                             __atomic_load_n(references, __ATOMIC_ACQUIRE) > OWN_REFERENCES;
             ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    /// Whether any face of the file calls itself by one of the app's own names. Each face may give
    /// several family names, one per language.
    bool claimsOwnFamily(const std::string& path) const {
        const CHandle<FcFontSet, FcFontSetDestroy> faces(FcFontSetCreate());
        FcFreeTypeQueryAll(reinterpret_cast<const FcChar8*>(path.c_str()), -1, nullptr, nullptr,
                           faces.get());
        for (int i = 0; i < faces->nfont; ++i) {
            FcChar8* family = nullptr;
            for (int n = 0;
                 FcPatternGetString(faces->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n)
                if (ownFamilies.contains(toLower(reinterpret_cast<const char*>(family))))
                    return true;
        }
        return false;
    }

    bool addFile(const std::string& path) {
        if (!FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(path.c_str())))
            return false;
        const FcFontSet* all = FcConfigGetFonts(config.get(), FcSetApplication);
        for (int i = 0; i < all->nfont; ++i)
            if (FcChar8* family = nullptr;
                FcPatternGetString(all->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch)
                families.insert(toLower(reinterpret_cast<const char*>(family)));
        return true;
    }
};

Fonts::Fonts(const std::filesystem::path& directory) : library(std::make_unique<Library>()) {
    std::error_code missing;
    std::set<std::filesystem::path> files; // Sorted, so that fallbacks are the same everywhere.
    for (const auto& entry : std::filesystem::directory_iterator(directory, missing))
        files.insert(entry.path());
    for (const auto& file : files)
        library->addFile(file);
    library->ownFamilies = library->families;
    library->ownFamilies.insert(toLower(PLAIN_FAMILY));
    for (const auto& standIn : STAND_INS)
        library->ownFamilies.insert(std::string(standIn.first));
    // Text without any font is more than Pango can bear; the machine's fonts are the last resort.
    if (!library->families.empty())
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(library->map.get()), library->config.get());

    library->context.reset(pango_font_map_create_context(library->map.get()));
    const CHandle<cairo_font_options_t, cairo_font_options_destroy> options(
        cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context(), options.get());
    pango_context_set_round_glyph_positions(context(), false);
}

Fonts::~Fonts() {
    library->awaitMatching();
    // Pango would never let go of the configuration by itself.
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(library->map.get()), nullptr);
}

bool Fonts::add(std::string_view fileContent) {
    const std::size_t hash = std::hash<std::string_view>{}(fileContent);
    if (library->addedContents.contains(hash))
        return true;
    library->awaitMatching();
    CHandle<std::FILE, closeFile> file(fdopen(memfd_create("font", MFD_CLOEXEC), "w"));
    if (!file || fileContent.empty() ||
        std::fwrite(fileContent.data(), fileContent.size(), 1, file.get()) != 1 ||
        std::fflush(file.get()) != 0)
        return false;
    // A module's font that took an own name would restyle the game's and the shell's texts.
    const std::string path = "/proc/self/fd/" + std::to_string(fileno(file.get()));
    if (library->claimsOwnFamily(path) || !library->addFile(path))
        return false;
    library->memoryFiles.push_back(std::move(file));
    library->addedContents.insert(hash);
    pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(library->map.get()));
    return true;
}

std::string Fonts::familyFor(std::string_view name) const {
    const std::string lowered = toLower(name);
    if (library->families.contains(lowered))
        return std::string(name);
    for (const auto& [known, family] : STAND_INS)
        if (known == lowered)
            return std::string(family);
    return std::string(PLAIN_FAMILY);
}

PangoContext* Fonts::context() const {
    return library->context.get();
}

} // namespace runtime
