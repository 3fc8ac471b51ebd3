#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/graphics/Picture.h"
#include "runtime/loop/Scope.h"

#include <deque>
#include <map>

namespace game {

/// Pictures that a screen will need, made at idle moments while the player is on an earlier one,
/// so that the click which opens the screen does not wait for them. They are made one at a time,
/// between frames. Made pictures are kept until the owner lets go of them all, so only small ones
/// belong there; decoded ones only for as long as their owner asks. A whole screen's picture costs
/// as much as the screen itself, so such pictures are decoded only for the button that the pointer
/// is on.
class PreparedPictures {
public:
    using Make = std::function<runtime::BitmapPtr()>;
    /// The pictures that a click on the button, which would run the action, needs at once.
    using Foresight = std::function<std::vector<runtime::PicturePtr>(
        const runtime::DisplayObject& button, std::string_view action)>;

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
    /// Forgets the pictures waiting to be made, and lets go of the made ones, a few at each idle
    /// moment: letting go of many at once would hold up the click that leaves their screens.
    void letGoOfMade();

    /// Keeps these pictures decoded, each decoded at an idle moment, in place of those that the
    /// owner asked for before: the pictures of the screens to which the one on show leads.
    void keepDecoded(const void* owner, const std::vector<runtime::PicturePtr>& pictures);
    /// Whether the picture is decoded for a screen, not merely kept decoded here.
    bool isInUse(const runtime::Picture& picture) const;

    /// Who tells which pictures a button's click needs. Until it is set, buttons need none.
    void setForesight(Foresight foresight) { foresee = std::move(foresight); }
    /// The pointer or the virtual cursor is on the button: keeps what its click needs decoded
    /// until `leave`. A player rests on a button for longer than one of these takes to decode.
    void pointAt(const runtime::DisplayObject& button, std::string_view action);
    /// Lets go of what was kept for the button. Once the button is disposed, its click can come no
    /// more.
    void leave(const runtime::DisplayObject& button) { keepDecoded(&button, {}); }

private:
    struct Decoded {
        runtime::PicturePtr picture;
        runtime::BitmapPtr bitmap; ///< Null until its turn comes.
    };

    void makeNext();
    bool makeWaiting();
    bool decodeWaiting();
    bool letGoOfOne();
    void startTurns();

    runtime::Scope& scope;
    std::map<std::string, runtime::BitmapPtr, std::less<>> made;
    std::deque<std::pair<std::string, Make>> waiting;
    std::vector<runtime::BitmapPtr> leaving;
    std::map<const void*, std::vector<Decoded>> kept;
    runtime::Handle turn;
    Foresight foresee;
};

} // namespace game
