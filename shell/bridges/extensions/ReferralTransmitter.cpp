/*
 * Posts one installation report and marks its acceptance in a local store, which later runs check
 * first. run builds the form from the referral extension and sends it; the mark is set only in
 * onReply, so a report that fails or is refused stays due.
 */
#include "shell/bridges/extensions/ReferralTransmitter.h"

#include "shell/bridges/extensions/ReferralExtension.h"

namespace shell {

using namespace runtime;

void ReferralTransmitter::run(ReferralExtension& referral, Scope& scope, Http& http,
                              Stores& stores) const {
    referral.log({"Running transmitter for", destination});
    LocalStore& accepted = stores.open(".ostreltrans");
    if (accepted.get(destination) == Value(true)) {
        referral.log({"Already transmitted succesfully"}); // Spelt so, here and below.
        return;
    }
    const std::optional<Query> form = buildForm(referral);
    if (!form)
        return;
    // The transmitter is copied, since the caller's may be gone when the reply comes. The
    // extension and the store are held by reference and must still exist then.
    const auto onLoaded = [*this, &referral, &accepted](const HttpReply& reply) {
        onReply(reply.body, referral, accepted);
    };
    http.post(scope, endpoint, *form, {.onLoaded = onLoaded}).detach();
}

std::optional<Query> ReferralTransmitter::buildForm(ReferralExtension& referral) const {
    const std::string deviceId = referral.getDeviceID().value_or("");
    const std::string packageName = referral.getPackageName().value_or("");
    const auto record = referral.getReferral().value_or(ReferralExtension::Record{});
    std::string tag = referral.getReferralTag().value_or("");
    if (tag == "null")
        tag.clear();

    // An empty tag does not pass a filter either. Nothing is marked as accepted here, so the
    // question is asked again at the next run.
    if (!tagFilter.empty() && tag != tagFilter) {
        referral.log({"Referral tag mismatch:", tag, "vs", tagFilter, "for", destination});
        return std::nullopt;
    }

    const auto raw = record.find("raw_referrer");
    Query form{{"package_name", packageName},
               {"device_id", deviceId},
               {"referral_tag", tag},
               {"referral_data", raw == record.end() ? "" : raw->second},
               {"context", context}};
    // The destinations decode these five twice.
    for (auto& [name, value] : form)
        value = percentEncode(value);
    // Added after the loop above, so these values are not encoded here. A raw_referrer thus goes
    // out twice: encoded as referral_data and as it stands in ref_raw_referrer.
    for (const auto& [key, value] : record)
        form.emplace_back("ref_" + key, value);
    return form;
}

void ReferralTransmitter::onReply(std::string_view reply, ReferralExtension& referral,
                                  LocalStore& accepted) const {
    // The match is exact: with "true" expected, even "true" followed by a line break is refused.
    if (!expectedResponse.empty() && reply != expectedResponse) {
        referral.log({"Bad return from server for", destination});
        return;
    }
    referral.log({"Succesful storage for", destination});
    accepted.set(destination, true);
    // Flushed at once, since a mark lost when the app ends would let the report go out again.
    accepted.flush();
}

} // namespace shell
