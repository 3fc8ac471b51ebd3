/*
 * Keeps a local picture of a device's wallet, rewarded apps and currency formats, built from the
 * service's replies. A login stores the credentials and at once asks for balance and apps; later
 * calls go through `requestAsUser`, which adds those credentials or drops the call if there are
 * none. Replies end in the `take...` methods, which update the stored state before they tell a
 * listener.
 */
#include "shell/apis/QNCoinsAPI.h"

#include "runtime/base/Object.h"

#include <algorithm>

namespace shell {

using namespace runtime;

namespace {

/// The service sends a list either as a list or as the values of an object. An entry that lacks
/// the field which names it is left out.
List entriesWith(std::string_view field, const Value& entries) {
    // A value that is neither a list nor an object gives an empty list. From {"a": {"app_id": 7},
    // "b": {}}, asked for "app_id", only the first entry is kept, and the keys "a" and "b" are
    // lost.
    List found = entries.asList() ? *entries.asList() : List{};
    if (const std::shared_ptr<Object> object = entries.asObject())
        for (const auto& [key, entry] : object->members())
            found.push_back(entry);
    std::erase_if(found, [field](const Value& entry) { return entry[field].isUnset(); });
    return found;
}

std::string textOf(const Value& field) {
    return field.isUnset() ? "" : field.toText();
}

void tell(const std::function<void()>& listener) {
    if (listener)
        listener();
}

} // namespace

QNCoinsAPI::QNCoinsAPI(Scope& scope, Http& http, std::string base)
    : service(scope, http, std::move(base), JsonService::ErrorRule::ErrorNotNull) {}

void QNCoinsAPI::loginFromDevice(std::string_view device, int game) {
    // Set before the login is answered, and kept even if it fails; later transfers and install
    // grants send it.
    gameId = game;
    service.request("loginFromDevice", {{"device", std::string(device)}},
                    [this](const Value& reply) { takeLogin(reply); });
}

void QNCoinsAPI::takeLogin(const Value& reply) {
    // Without a hash the reply is ignored: an earlier login stays in force and `onAuth` isn't
    // called.
    if (reply["auth_hash"].isUnset())
        return;
    // Stored first, because `loggedIn` depends on it and the two requests below would otherwise be
    // dropped.
    user = reply;
    tell(onAuth);
    requestBalance();
    getInstalledApps();
}

std::string QNCoinsAPI::username() const {
    return textOf(user["username"]);
}

void QNCoinsAPI::requestAsUser(std::string_view name, const Query& parameters,
                               JsonService::OnReply onSuccess, JsonService::OnReply onError) const {
    if (!loggedIn())
        return;
    // The device id is the one from the login reply, not the one that was passed to
    // `loginFromDevice`.
    Query all{{"device", textOf(user["device_id"])}, {"auth", textOf(user["auth_hash"])}};
    all.insert(all.end(), parameters.begin(), parameters.end());
    service.request(name, all, std::move(onSuccess), std::move(onError));
}

void QNCoinsAPI::requestBalance() {
    requestAsUser("balance", {}, [this](const Value& reply) { takeBalance(reply); });
}

void QNCoinsAPI::takeBalance(const Value& entries) {
    // Merges into the known amounts: with 10 of "a" and 5 of "b" stored, a reply that names only
    // "a" leaves "b" at 5. The listener is called even if nothing changed.
    for (const Value& entry : entriesWith("currency_id", entries))
        amounts[entry["currency_id"].toText()] = entry["amount"].toNumber();
    tell(onBalanceChange);
}

void QNCoinsAPI::grantCurrency(const Transfer& transfer, JsonService::OnReply onSuccess,
                               JsonService::OnReply onError) {
    requestTransfer("grantCurrency", transfer, std::move(onSuccess), std::move(onError));
}

void QNCoinsAPI::spendCurrency(const Transfer& transfer, JsonService::OnReply onSuccess,
                               JsonService::OnReply onError) {
    requestTransfer("spendCurrency", transfer, std::move(onSuccess), std::move(onError));
}

void QNCoinsAPI::requestTransfer(std::string_view name, const Transfer& transfer,
                                 JsonService::OnReply onSuccess, JsonService::OnReply onError) {
    // Wraps both callbacks, so a failed transfer refreshes the balance too, and so does one
    // without a callback. The new balance arrives on a later turn, which means that the callback
    // still sees the old amounts.
    const auto afterBalanceRequest = [this](JsonService::OnReply callback) {
        return [this, callback = std::move(callback)](const Value& reply) {
            requestBalance();
            if (callback)
                callback(reply);
        };
    };
    requestAsUser(name,
                  {{"currency", transfer.currency},
                   {"amount", std::to_string(transfer.amount)},
                   {"reason", transfer.reason},
                   {"trigger", transfer.trigger},
                   {"game_id", std::to_string(gameId)}},
                  afterBalanceRequest(std::move(onSuccess)),
                  afterBalanceRequest(std::move(onError)));
}

void QNCoinsAPI::getInstalledApps() {
    requestAsUser("getInstalledApps", {}, [this](const Value& reply) { takeApps(reply); });
}

void QNCoinsAPI::takeApps(const Value& entries) {
    // Starts a fresh list, so unlike the balance it is replaced and not merged. Even an empty
    // reply leaves a list in place, which marks the apps as known.
    rewardedApps.emplace();
    for (const Value& entry : entriesWith("app_id", entries))
        rewardedApps->push_back(entry["app_id"].toText());
    tell(onAppsChange);
}

void QNCoinsAPI::grantAppInstall(const std::string& appId) {
    // Before the first list has arrived nothing is known, so the request is sent even for an app
    // already rewarded.
    if (rewardedApps && std::ranges::count(*rewardedApps, appId) > 0)
        return;
    requestAsUser("grantAppInstall", {{"app_id", appId}, {"game_id", std::to_string(gameId)}},
                  [this](const Value& reply) {
                      // The reply carries the whole new state, which saves asking for apps and
                      // balance again.
                      takeApps(reply["apps"]);
                      takeBalance(reply["balance"]);
                  });
}

void QNCoinsAPI::getCurrencySchemas() {
    // Goes to the service directly, as the schemas need no login.
    service.request("getCurrencySchemas", {}, [this](const Value& reply) { takeSchemas(reply); });
}

void QNCoinsAPI::takeSchemas(const Value& entries) {
    schemas.clear();
    for (const Value& entry : entriesWith("currency", entries))
        schemas[entry["currency"].toText()] = {textOf(entry["prefix"]), textOf(entry["suffix"])};
}

std::string QNCoinsAPI::formatCurrency(std::string_view currency, std::string_view amount) const {
    const auto schema = schemas.find(currency);
    // With a prefix "$" and an empty suffix, "5" becomes "$5". An unknown currency, or schemas
    // that haven't arrived, gives the bare amount.
    if (schema == schemas.end())
        return std::string(amount);
    return fmt::format("{}{}{}", schema->second.prefix, amount, schema->second.suffix);
}

} // namespace shell
