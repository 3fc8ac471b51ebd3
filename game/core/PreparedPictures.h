#pragma once

#include "runtime/graphics/Bitmap.h"
#include "runtime/loop/Scope.h"

#include <deque>
#include <map>

namespace game {

/// Pictures that a screen will need, made at idle moments while the player is on an earlier one,
/// so that the click which opens the screen does not wait for them. They are made one at a time,
/// between frames, and kept for the whole run: only small pictures belong here.
class PreparedPictures {
public:
    using Make = std::function<runtime::BitmapPtr()>;

    explicit PreparedPictures(runtime::Scope& scope) : scope(scope) {}
    PreparedPictures(const PreparedPictures&) = delete;
    PreparedPictures& operator=(const PreparedPictures&) = delete;

    /// Queues the making of the picture under the key, unless it is made or queued already.
    /// `make` must give the same pixels whenever it runs; it gives null to leave the picture to be
    /// made when it is needed.
    void prepare(std::string key, Make make);
    /// The picture under the key, made now if it is not ready. Null is not kept.
    runtime::BitmapPtr get(const std::string& key, const Make& make);
    /// How many pictures have been made, ahead of time or not.
    std::size_t madeCount() const { return made.size(); }

private:
    void makeNext();

    runtime::Scope& scope;
    std::map<std::string, runtime::BitmapPtr, std::less<>> made;
    std::deque<std::pair<std::string, Make>> waiting;
    runtime::Handle turn;
};

} // namespace game
