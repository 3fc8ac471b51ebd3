/*
 * Plays whole games by finding one difference after another, and checks how many finds each takes
 * and which words the win shows.
 */
#include "tests/content/ShippedGame.h"

namespace test {
namespace {

constexpr int FINDS_OF_A_GAME = 66;
// That makes 180, and like the 66 it stays below the 250 at which playOn gives up.
constexpr int FINDS_OF_SURVIVAL = 12 * 15;

TEST(PlayThrough, ComparingThePicturesWinsTheGameAndThenItsHardMode) {
    ShippedGame game;
    game.follow({"play", "medium"});
    EXPECT_EQ(game.playOn(), FINDS_OF_A_GAME);
    ASSERT_EQ(game.player.screen(), "won");
    EXPECT_TRUE(game.player.reads("Well spotted!"));

    game.follow({"playAgain", "mode", "fast"});
    EXPECT_EQ(game.playOn(), FINDS_OF_A_GAME);
    ASSERT_EQ(game.player.screen(), "won");
    EXPECT_TRUE(game.player.reads("Eagle-eyed!"));
}

TEST(PlayThrough, ComparingThePicturesSurvivesToTheLastDifference) {
    ShippedGame game;
    game.follow({"survival"});
    EXPECT_EQ(game.playOn(), FINDS_OF_SURVIVAL);
    ASSERT_EQ(game.player.screen(), "won");
    EXPECT_TRUE(game.player.reads("You reached scene 12 of 12."));
}

} // namespace
} // namespace test
