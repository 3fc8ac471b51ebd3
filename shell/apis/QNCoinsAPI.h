#pragma once

#include "runtime/base/Text.h"
#include "shell/apis/JsonService.h"

#include <optional>

namespace shell {

/// The client of the maker's coins service, which keeps a wallet of virtual currencies for each
/// device. What it knows changes only when a reply arrives. Until a login has succeeded, all
/// requests but the login and the schemas do nothing at all, and call no callback.
class QNCoinsAPI {
public:
    /// An amount that is granted or spent, and why.
    struct Transfer {
        std::string currency;
        int amount = 0;
        std::string reason;
        std::string trigger;
    };
    /// What stands before and after an amount of one currency.
    struct Schema {
        std::string prefix;
        std::string suffix;
    };

    QNCoinsAPI(runtime::Scope& scope, runtime::Http& http, std::string base);
    QNCoinsAPI(const QNCoinsAPI&) = delete;
    QNCoinsAPI& operator=(const QNCoinsAPI&) = delete;

    /// After each login, before the balance and the apps are asked for.
    std::function<void()> onAuth;
    std::function<void()> onBalanceChange;
    std::function<void()> onAppsChange;

    void loginFromDevice(std::string_view device, int game);
    bool loggedIn() const { return !user.isUnset(); }
    /// The whole reply to the login. It holds the credentials: keep it out of every log.
    const runtime::Value& userObject() const { return user; }
    std::string username() const;

    void requestBalance();
    /// By currency id.
    const runtime::TextMap<double>& balance() const { return amounts; }
    // Whatever the outcome of these two, the balance is asked for again before the callback runs.
    void grantCurrency(const Transfer& transfer, JsonService::OnReply onSuccess = {},
                       JsonService::OnReply onError = {});
    void spendCurrency(const Transfer& transfer, JsonService::OnReply onSuccess = {},
                       JsonService::OnReply onError = {});

    void getInstalledApps();
    /// Those whose install reward the device has had; nothing until the first list has arrived.
    const std::optional<std::vector<std::string>>& apps() const { return rewardedApps; }
    /// Sends nothing for an app that is known to be among `apps`.
    void grantAppInstall(const std::string& appId);

    void getCurrencySchemas();
    const runtime::TextMap<Schema>& currencies() const { return schemas; }
    std::string formatCurrency(std::string_view currency, std::string_view amount) const;

private:
    void requestAsUser(std::string_view name, const runtime::Query& parameters,
                       JsonService::OnReply onSuccess, JsonService::OnReply onError = {}) const;
    void requestTransfer(std::string_view name, const Transfer& transfer,
                         JsonService::OnReply onSuccess, JsonService::OnReply onError);

    void takeLogin(const runtime::Value& reply);
    void takeBalance(const runtime::Value& entries);
    void takeApps(const runtime::Value& entries);
    void takeSchemas(const runtime::Value& entries);

    JsonService service;
    runtime::Value user;
    int gameId = 1;
    runtime::TextMap<double> amounts;
    std::optional<std::vector<std::string>> rewardedApps;
    runtime::TextMap<Schema> schemas;
};

} // namespace shell
