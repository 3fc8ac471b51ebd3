/*
 * Sorts the files built into the module into a GameContent by their role: the document, named
 * pictures and sounds, and the scenes with their patches. Scenes are numbered by the order of
 * their files.
 */
#include "game/playerUnique/EmbeddedContent.h"

#include "game/playerUnique/EmbeddedFile.h"

namespace game {

GameContent embeddedContent() {
    GameContent content;
    for (const EmbeddedFile& file : embeddedFiles()) {
        // Called only in the cases that hold a picture, so the bytes of documents and sounds are
        // not taken for one.
        const auto picture = [&] {
            return runtime::Picture::embedded(file.bytes, EmbeddedFile::DENSITY);
        };
        switch (file.role) {
        case EmbeddedFile::Role::Document:
            content.document = file.bytes;
            break;
        case EmbeddedFile::Role::Picture:
            content.assets.emplace(file.name, picture());
            break;
        case EmbeddedFile::Role::Sound:
            content.assets.emplace(file.name, runtime::Sound::embedded(file.bytes, file.name));
            break;
        case EmbeddedFile::Role::ScenePicture:
            content.scenes.push_back({picture()});
            break;
        case EmbeddedFile::Role::Patch:
            // Needs a scene picture earlier in the list, as back() on an empty list is undefined.
            content.scenes.back().patches.push_back(picture());
            break;
        }
    }
    return content;
}

} // namespace game
