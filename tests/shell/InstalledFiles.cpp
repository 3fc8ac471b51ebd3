/*
 * Fills a temporary application directory from the build's files and lets a test write, copy or
 * remove entries there.
 */
#include "tests/shell/InstalledFiles.h"

namespace test {

namespace fs = std::filesystem;

InstalledFiles::InstalledFiles(const fs::path& originals) {
    for (const fs::path& original : fs::directory_iterator(originals)) {
        const fs::path name = original.filename();
        // The fonts are linked rather than copied, so a change beneath them would reach the
        // originals. Elsewhere a test changes only its own copies.
        if (name == "fonts")
            fs::create_directory_symlink(original, appDirectory() / name);
        else if (name != "vellumere" && name.extension() != ".so")
            installCopy(name, original);
    }
}

void InstalledFiles::install(const fs::path& name, std::string_view content) const {
    directory.write(name, content);
}

void InstalledFiles::installCopy(const fs::path& name, const fs::path& source) const {
    fs::copy(source, appDirectory() / name,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void InstalledFiles::uninstall(const fs::path& name) const {
    fs::remove(appDirectory() / name);
}

} // namespace test
