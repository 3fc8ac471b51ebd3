/*
 * Drives the action bus with texts of pieces parted by semicolons, and the engine's substitution
 * and arithmetic with tables of input and result. The fixture's handlers write what they receive
 * into `calls`, so that order, arguments and omissions show up in one list. Much of the behaviour
 * held fast here is unusual, such as the grouping of operators, and a change to it would alter
 * what existing texts mean.
 */
#include "runtime/base/Error.h"
#include "tests/game/TestEngine.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using game::Utility;
using runtime::Handle;
using testing::ElementsAre;

class Actions : public testing::Test, public TestEngine {
protected:
    /// A handler that notes its label and its arguments in `calls`.
    Handle note(std::string_view name, const std::string& label) {
        // Takes none to two arguments. The label is copied into the handler, since the caller's
        // string may be a temporary.
        return actions.registerAction(name, {0, 2}, [this, label](auto arguments) {
            calls.push_back(label);
            for (const std::string& argument : arguments)
                calls.back() += "|" + argument;
        });
    }

    std::vector<std::string> calls;
};

TEST_F(Actions, PiecesAreSplitBeforeSubstitutionAndArgumentsAfterIt) {
    const Handle say = note("say", "say");
    actions.doAction("setVar,fresh,1;say,{fresh}");
    state.set("pair", "a;b,c");
    // The semicolon inside the value of `pair` does not start a new piece, but its comma does part
    // two arguments. Spaces are kept, and a trailing comma adds an empty argument.
    actions.doAction("say,{pair};say, x ,;say");
    EXPECT_THAT(calls, ElementsAre("say|1", "say|a;b|c", "say| x |", "say"));
}

TEST_F(Actions, UnknownNamesReachTheDefaultHandlerWhole) {
    actions.doAction("early");
    EXPECT_TRUE(traced("Unhandled action: early"));

    recordUnhandled();
    note("withdrawn", "withdrawn").cancel();
    // The leading space belongs to the name, so " setVar" is unknown. Empty pieces are passed on
    // as well. "withdrawn" is in neither list: a name whose handlers have all been cancelled is
    // dropped without reaching the default.
    actions.doAction("showMenu,{nothing};; setVar,a,b;withdrawn;");
    EXPECT_THAT(unhandled, ElementsAre("showMenu,null", "", " setVar,a,b", ""));
    EXPECT_THAT(calls, ElementsAre());
}

TEST_F(Actions, HandlersAreWalkedByPositionWhileTheirListChanges) {
    Handle late;
    Handle first = actions.registerAction("go", [&] {
        first.cancel();
        late = note("go", "late");
        calls.emplace_back("first");
    });
    const Handle second = note("go", "second");
    const Handle third = note("go", "third");
    // In the first round `first` removes itself and adds `late`, which leaves second, third, late.
    // The walk goes on at position 1, so `second` is passed over once and `late` already runs. The
    // second round meets all three.
    actions.doAction("go;go");
    EXPECT_THAT(calls, ElementsAre("first", "third", "late", "second", "third", "late"));
}

TEST_F(Actions, AFailureEndsTheWholeTextButNotTheBus) {
    const Handle say = note("say", "say");
    const Handle again = actions.registerAction("again", [&] { actions.doAction("again;again"); });
    // Too few arguments, too many, an empty one after a trailing comma, and a handler that calls
    // itself without end. The last must give an Error before the stack runs out.
    for (const std::string failing : {"setVar,a", "setVar,a,b,c", "stopMusic,", "again"}) {
        calls.clear();
        EXPECT_THROW(actions.doAction("say,before;" + failing + ";say,after"), runtime::Error);
        EXPECT_THAT(calls, ElementsAre("say|before")) << failing;
    }
}

TEST_F(Actions, AHandlerMayDestroyTheTextOrQuitTheGame) {
    // The first handler frees the string that was handed to `doAction`, so the rest of the text
    // must not be read from the caller's copy. Closing the scope then stops the pieces after
    // "quit".
    auto text = std::make_unique<std::string>("drop;say,long enough for the heap;quit;say,never");
    const Handle drop = actions.registerAction("drop", [&] { text.reset(); });
    const Handle quit = actions.registerAction("quit", [&] { scope.close(); });
    const Handle say = note("say", "say");
    actions.doAction(*text);
    EXPECT_THAT(calls, ElementsAre("say|long enough for the heap"));
}

TEST(Substitution, FillsInReferencesUntilNoneIsLeft) {
    TestEngine game;
    game.state.set("count", 10000);
    game.state.set("link", "{gameName}/{count}");
    game.state.set("a{b", "$1\\");
    game.state.set("self", "{self}");
    // Values are substituted again, so `link` unfolds in two steps. A space is part of the name,
    // and "$1\" is inserted literally and not as a replacement pattern. A variable that yields
    // itself stops the work, which leaves the `{count}` behind it as it is.
    for (auto [text, result] : {std::pair{"{link}!", "fixture/10000!"},
                                {"{score} {story} {never} { count}", "NaN null null null"},
                                {"{a{b}", "$1\\"},
                                {"}{count}{}", "}{count}null"},
                                {"{count", "{count"},
                                {"{self}{count}", "{self}{count}"}})
        EXPECT_EQ(game.engine.utility.replaceText(text), result) << text;

    // This value contains itself and grows with every round, so the replacement has to give up at
    // some point with the reference still in place.
    game.state.set("grows", "+{grows}");
    EXPECT_THAT(game.engine.utility.replaceText("{grows}"), testing::EndsWith("+++{grows}"));
    EXPECT_EQ(game.engine.utility.calculateValue("{count}+20"), 10020);
}

TEST(Arithmetic, DivisionBindsLoosestAndOperatorsGroupFromTheRight) {
    // Division is split first, then multiplication, and sums bind tighter: 2*3+4 is 2*(3+4) = 14.
    // Equal operators group from the right, so 10-3-2 is 10-(3-2) = 9. An empty operand counts as
    // 0, and "1e-5" is read as "1e" minus 5.
    for (auto [text, value] : {std::pair{"8/4/2", "4"},
                               {"10-3-2", "9"},
                               {"2*3+4", "14"},
                               {"1+2*3", "9"},
                               {"-5", "-5"},
                               {"3*-2", "-6"},
                               {"2--3", "5"},
                               {"", "0"},
                               {"6/0", "Infinity"},
                               {"null+5", "NaN"},
                               {"1e-5", "NaN"}})
        EXPECT_EQ(runtime::toText(Utility::resolveMathString(text)), value) << text;
}

TEST(Arithmetic, ALongTextDoesNotOverflowTheStack) {
    std::string sum;
    // The text ends in a plus, whose empty right side adds 0. One level of recursion per operator
    // would go 300,000 deep.
    for (int i = 0; i < 300'000; ++i)
        sum += "1+";
    EXPECT_EQ(Utility::resolveMathString(sum), 300'000);
}

} // namespace
} // namespace test
