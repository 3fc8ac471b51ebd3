#pragma once

#include "runtime/modules/Loaders.h"

namespace runtime {

/// Loads a picture or a display module and shows it as its only child.
class LoaderView : public Sprite {
public:
    LoaderView(Scope& scope, Loaders& loaders, Fonts& fonts);

    /// Their listeners may destroy the view.
    Signal<> loaded;
    Signal<const std::string&> failed;

    /// Takes the place of a load under way. What is shown stays until the new content has arrived.
    /// `density` is a picture file's pixels per logical pixel.
    void load(std::string_view address, double density = 1);
    /// Ends any load and shows nothing.
    void unload();

    /// The picture, smoothed, or the module's root; null while there is none.
    const DisplayObjectPtr& content() const { return shown; }
    /// The content if it is a module's root, else null.
    ClipPtr clip() const { return std::dynamic_pointer_cast<Clip>(shown); }
    /// The picture's size, or the size that the module declares.
    Size contentSize() const { return shownSize; }

private:
    void show(const Visual& visual);

    Scope& scope;
    Loaders& loaders;
    Fonts& fonts;
    Handle loading;
    DisplayObjectPtr shown;
    Size shownSize;
};

} // namespace runtime
