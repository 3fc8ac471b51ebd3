/*
 * Turns the outcome of a load into the view's one child and a signal. The loader's callbacks lead
 * to show or to the failed signal, and show itself calls unload to clear the old content.
 */
#include "runtime/modules/LoaderView.h"

#include "runtime/base/Error.h"
#include "runtime/display/BitmapView.h"

namespace runtime {

LoaderView::LoaderView(Scope& scope, Loaders& loaders, Fonts& fonts)
    : scope(scope), loaders(loaders), fonts(fonts) {}

void LoaderView::load(std::string_view address, double density) {
    loading =
        loaders.loadVisual(scope, address,
                           {.onLoaded = [this](const Visual& visual) { show(visual); },
                            .onFailed = [this](const std::string& reason) { failed.emit(reason); }},
                           density);
}

void LoaderView::unload() {
    loading.cancel();
    if (shown)
        removeChild(*shown);
    shown = nullptr;
    shownSize = {};
}

void LoaderView::show(const Visual& visual) {
    DisplayObjectPtr made;
    try {
        if (const auto* bitmap = std::get_if<BitmapPtr>(&visual))
            made = std::make_shared<BitmapView>(*bitmap);
        else
            made = std::get<DisplayModulePtr>(visual)->createRoot(scope, fonts);
    } catch (const Error& failure) {
        return failed.emit(failure.what());
    }
    // The new object is already built here, so content that cannot be built leaves the old on
    // view.
    unload();
    shown = made;
    shownSize = std::visit([](const auto& each) { return each->size(); }, visual);
    addChild(shown);
    // Stays last, since a listener may destroy the view.
    loaded.emit();
}

} // namespace runtime
