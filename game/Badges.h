#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

namespace game {

class Engine;

/// Tests the configuration's `award` elements at the moments that matter to each type, and reports
/// those that are earned to the host plug-ins. It remembers nothing: a badge is reported as often
/// as its test holds.
class Badges {
public:
    explicit Badges(Engine& engine) : engine(engine) {}

    void checkScore() const;
    /// At a scene's last needed find.
    void checkSceneTime(double seconds) const;
    /// When a finished scene is left.
    void checkScene() const;
    /// At the end of a game that was played from its first scene.
    void checkWholeGame() const;
    void checkWin() const;

private:
    struct Rule {
        std::string_view type;
        std::function<bool(double value)> isEarned;
    };

    /// A rule that holds while none of the counters has counted.
    Rule noneOf(std::string_view type, std::initializer_list<const char*> counters) const;
    void grantEarned(std::initializer_list<Rule> rules) const;

    Engine& engine;
};

} // namespace game
