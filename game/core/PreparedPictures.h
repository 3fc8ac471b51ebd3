#pragma once

#include "runtime/graphics/Picture.h"
#include "runtime/loop/Scope.h"

#include <deque>
#include <map>

namespace game {

/// Pictures that a screen will need, made at idle moments while the player is on an earlier one,
/// so that the click which opens the screen does not wait for them. They are made one at a time,
/// between frames. Made pictures are kept for the whole run, so only small ones belong there;
/// decoded ones only for as long as their owner asks.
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

    /// Keeps these pictures decoded, each decoded at an idle moment, in place of those that the
    /// owner asked for before: the pictures of the screens to which the one on show leads.
    void keepDecoded(const void* owner, const std::vector<runtime::PicturePtr>& pictures);
    /// Whether the picture is decoded for a screen, not merely kept decoded here.
    bool isInUse(const runtime::Picture& picture) const;

private:
    struct Decoded {
        runtime::PicturePtr picture;
        runtime::BitmapPtr bitmap; ///< Null until its turn comes.
    };

    void makeNext();
    bool makeWaiting();
    bool decodeWaiting();
    void startTurns();

    runtime::Scope& scope;
    std::map<std::string, runtime::BitmapPtr, std::less<>> made;
    std::deque<std::pair<std::string, Make>> waiting;
    std::map<const void*, std::vector<Decoded>> kept;
    runtime::Handle turn;
};

} // namespace game
