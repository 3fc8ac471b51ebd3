#pragma once

#include "shell/qngamewrapper/adbox/Advert.h"

namespace shell {

/// Holds the adverts of a feed and shows one of them. It moves on only when it is told to.
class AdvertRotator : public runtime::Sprite {
public:
    /// There must be at least one.
    explicit AdvertRotator(std::vector<std::shared_ptr<Advert>> all) : adverts(std::move(all)) {
        showAdvert(0);
    }

    /// An index beyond either end stands for the other end.
    void showAdvert(std::ptrdiff_t index) {
        const std::ptrdiff_t last = std::ssize(adverts) - 1;
        currentIndex = index < 0 ? last : index > last ? 0 : index;
        removeChildren();
        addChild(adverts[currentIndex]);
    }
    void nextAdvert() { showAdvert(currentIndex + 1); }
    void previousAdvert() { showAdvert(currentIndex - 1); }

private:
    std::vector<std::shared_ptr<Advert>> adverts;
    std::ptrdiff_t currentIndex = 0;
};

} // namespace shell
