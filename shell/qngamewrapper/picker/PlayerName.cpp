/*
 * Keeps the player's name in a local store and shows it in the field as a greeting. Gaining focus
 * swaps the greeting for the bare name, and losing it stores the text and greets again. The text
 * is also compared with the reveal code, which decides whether the device id is visible.
 */
#include "shell/qngamewrapper/picker/PlayerName.h"

namespace shell {

using namespace runtime;

namespace {

constexpr std::string_view STORE = "sel_name";
constexpr std::string_view KEY = "name";

} // namespace

void PlayerName::bindNameField(std::shared_ptr<TextField> field) {
    playerNameField = std::move(field);
    const Value stored = env.app.stores.open(STORE).get(KEY);
    // welcome also writes, so if nothing was stored the default name is saved at once.
    welcome(stored.isUnset() ? "" : stored.toText());

    focusGains =
        playerNameField->focusGained.connect([this] { playerNameField->setText(playerName); });
    focusLosses = playerNameField->focusLost.connect([this] {
        welcome(playerNameField->text());
        // Uses playerName, which welcome has just set, because the field's text now starts with
        // the greeting.
        revealDeviceIdFor(playerName);
    });
    changes =
        playerNameField->changed.connect([this] { revealDeviceIdFor(playerNameField->text()); });
}

void PlayerName::bindDeviceIdField(std::shared_ptr<TextField> field, std::string_view deviceId) {
    deviceIdField = std::move(field);
    deviceIdField->visible = false;
    deviceIdField->setText(deviceId);
}

void PlayerName::welcome(const std::string& name) {
    playerName = name.empty() ? "Player" : name;
    LocalStore& store = env.app.stores.open(STORE);
    store.set(KEY, playerName);
    store.flush();
    playerNameField->setText("Welcome " + playerName);
}

void PlayerName::revealDeviceIdFor(std::string_view typed) const {
    // Only the typed text is lowered, so the setting must be in lower case to match.
    if (deviceIdField)
        deviceIdField->visible =
            !typed.empty() && toLower(typed) == env.app.settings.get("deviceIdRevealCode");
}

} // namespace shell
