/*
 * Starts the installation reports and answers the questions that their forms ask of the native
 * extension. run calls init first, because each transmitter calls back into this object for the
 * device, package and referral data. Most getters put a marker text in place of a lacking answer,
 * and that text then travels in the report.
 */
#include "shell/bridges/extensions/ReferralExtension.h"

#include "runtime/io/ServiceAddress.h"
#include "shell/bridges/extensions/ReferralTransmitter.h"

namespace shell {

using namespace runtime;

ReferralExtension::ReferralExtension(Scope& scope, Services& app)
    : LoggingBridge(app.extensions, EXTENSION_ID, CONTEXT_TYPE), scope(scope), app(app) {}

void ReferralExtension::run(std::string_view platform) {
    if (!isPresent())
        return;
    init();
    // The first takes installs with whatever tag but insists on the reply "true"; the second takes
    // a single tag and is content with whatever reply.
    const ReferralTransmitter transmitters[] = {
        {.destination = "ostrel",
         .context = std::string(platform),
         .endpoint = serviceRequest(app.settings.get("gameDataBase"), "logInstall"),
         .expectedResponse = "true"},
        {.destination = "appebee",
         .context = std::string(platform),
         .endpoint = app.settings.get("appebeeBase") + "/web_services/google_play_notification.php",
         .tagFilter = "appebee"},
    };
    for (const ReferralTransmitter& transmitter : transmitters)
        transmitter.run(*this, scope, app.http, app.stores);
}

std::optional<std::string> ReferralExtension::getReferralTag() const {
    return askText("getReferralTag", "", "unknown(2)");
}

std::optional<ReferralExtension::Record> ReferralExtension::getReferral() const {
    if (!isPresent())
        return std::nullopt;
    const Value reply = call("getReferral").value_or(Value());
    const List* keysAndValues = reply.asList();
    // An answer that is no list still yields a record, and its one pair goes out in the form as
    // "ref_transmitted".
    if (!keysAndValues)
        return Record{{"transmitted", "false"}};

    Record record;
    // Keys and values alternate: the list a, 1, b gives a = 1, and the unpaired b is left out. A
    // repeated key keeps its last value.
    for (std::size_t i = 0; i + 1 < keysAndValues->size(); i += 2)
        record[(*keysAndValues)[i].toText()] = (*keysAndValues)[i + 1].toText();
    return record;
}

std::optional<std::string> ReferralExtension::getDeviceID() const {
    // The second is one digit short, and the service knows it so.
    return askText("getDeviceID", "x0000000-00000000", "x100000-00000000");
}

std::optional<std::string> ReferralExtension::getPackageName() const {
    return askText("getPackageName", "unknown(1)", "unknown(2)");
}

} // namespace shell
