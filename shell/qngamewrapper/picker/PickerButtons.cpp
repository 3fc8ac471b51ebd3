/*
 * Turns the type and argument in a button's name into a command and attaches it to the button.
 * bind checks the name, sets the host's game id where the type asks for it and gets the command
 * from commandFor; the adapter that joins button and command is then kept in adapters. Commands
 * refer to the picker, the controller or this object, so those must outlive them.
 */
#include "shell/qngamewrapper/picker/PickerButtons.h"

#include "shell/qngamewrapper/ShellServices.h"
#include "shell/qngamewrapper/picker/Picker.h"
#include "shell/qngamewrapper/picker/StartGameCommand.h"
#include "shell/ui/InlineCommand.h"

#include <algorithm>

namespace shell {

using namespace runtime;

namespace {

constexpr std::string_view GAME_MODULE_EXTENSION = ".so";

/// The types that need an argument, and what is logged if it is missing.
constexpr std::pair<std::string_view, std::string_view> NEEDING_AN_ARGUMENT[] = {
    {"showpage", "is btn of type showpage but does not have a page number.  "
                 "Format should be btn_showpage_[pageNum]"},
    {"moregamescategory", "is btn of type moregamescategory but does not have the category name.  "
                          "Format should be btn_moregamescategory_[categoryname]"},
    {"openapppurchasepage", "is btn of type openAppPurchasePage but does not have the app name.  "
                            "Format should be btn_openapppurchasepage_[appname]"},
    {"loadgame", "is btn of type loadgame but does not have the game name.  "
                 "Format should be btn_loadgame_[module name without its file extension]"},
};

/// The types whose argument becomes the host's game id: when they are bound, not when pressed.
constexpr std::string_view NAMING_THE_GAME[] = {"moregames", "morepocketchangegames",
                                                "showPocketChangeShop"};

// Lets each branch of commandFor give just a label, something callable and what to call it with.
template <typename... Parts>
CommandPtr command(Parts... parts) {
    return std::make_shared<InlineCommand>(parts...);
}

} // namespace

// A name that is rejected here is logged and leaves both the button and the game id untouched.
void PickerButtons::bind(const DisplayObjectPtr& button, const ChildName& name) {
    const Log& log = services.env.log;
    if (!name.type)
        return log(name.error("is a btn type but does not have additional parameters"));
    // Types are compared exactly, capitals included: "openapppurchasepage" is all lower case, but
    // "showNextAd" is not.
    for (const auto& [type, complaint] : NEEDING_AN_ARGUMENT)
        if (type == name.type && !name.argument)
            return log(name.error(complaint));

    // The last such button to be bound wins: "btn_moregames_a" followed by "btn_moregames_b"
    // leaves "b" as the game id.
    if (name.argument && std::ranges::count(NAMING_THE_GAME, *name.type) > 0)
        controller.gameWrapper.gameId = name.argument;
    // An unknown type gives null and is passed over without a log line. An adapter that did not
    // bind is dropped, so adapters holds bound ones only.
    if (CommandPtr action = commandFor(*name.type, name.argument.value_or("")))
        if (StageButtonAdapter adapter(button, std::move(action)); adapter.isBound())
            adapters.push_back(std::move(adapter));
}

CommandPtr PickerButtons::commandFor(const std::string& type, const std::string& argument) const {
    const auto showMoreGames = [this] { controller.showMoreGames(); };
    // "btn_loadgame_chess" gives the path of "chess.so". ChildName cuts at each underscore, so a
    // module's name must not contain one.
    if (type == "loadgame")
        return std::make_shared<StartGameCommand>(
            services.fileStorage.getFilePath(argument + std::string(GAME_MODULE_EXTENSION)),
            controller);
    // The number stays text, because the picker appends it to "page_" to find the child.
    if (type == "showpage")
        return command("showPageNumber", &Picker::showPageNumber, &picker, argument);
    if (type == "showNextAd")
        return command("showNextAd", &Picker::showNextAd, &picker);
    if (type == "moregames")
        return command("showMoreGames", showMoreGames);
    if (type == "moregamescategory") // The site has no categories.
        return command("showMoreGamesCategory", showMoreGames);
    if (type == "morepocketchangegames")
        return command("showMorePocketChangeGames", &AppController::showMorePocketChangeGames,
                       &controller);
    if (type == "showPocketChangeShop")
        return command("showPocketChangeShop", &PickerButtons::showPocketChangeShop, this);
    if (type == "openapppurchasepage")
        return command("openAppPurchasePage", &PickerButtons::onOpenAppPurchasePage, this,
                       argument);
    if (type == "quit")
        return command("onGameQuit", &AppController::quitApp, &controller);
    return nullptr;
}

// Asks whether rewards are active when the button is pressed, not when it is bound, so a later
// change counts.
void PickerButtons::showPocketChangeShop() const {
    if (services.rewards.isActive())
        services.wrapperTools.showPocketChangeShop();
}

/// Unlike a game's request for a store page, this one has nothing to fall back on.
void PickerButtons::onOpenAppPurchasePage(const std::string& app) const {
    services.env.console.textDebug("open app purchase:" + app);
    // Null also while the link file is still loading, so an early press ends in the log line
    // below.
    if (const AppPurchasePageLinks* link = services.ctx.directLinks->find(app)) {
        services.gameData.logStat(QNGameDataAPI::STAT_OPEN_APP_PURCHASE_PAGE, app);
        services.ctx.openLink(link->url);
    } else {
        services.env.log(
            "Unable to determine link URL when trying to open app purchase page for: " + app);
    }
}

} // namespace shell
