/*
 * Holds an offer's id and asks the extension for its texts on demand. Nothing is cached, so each
 * getter makes a native call with the id, and a caller that needs a text repeatedly may want to
 * keep it. The constructor is private, which leaves the making of offers to `TinyPartnersManager`.
 */
#pragma once

#include "runtime/native/ExtensionContext.h"

namespace shell {

/// One offer of the partner-offer extension. A text that the extension does not give is empty.
class TinyPartnersOffer {
public:
    int getResourceId() const { return resourceId; }

    std::string getOfferURL() const { return ask("getOfferURL"); }
    std::string getAppName() const { return ask("getOfferAppName"); }
    std::string getAppBundle() const { return ask("getOfferAppBundle"); }
    std::string getTitleText() const { return ask("getOfferTitleText"); }
    std::string getBodyText() const { return ask("getOfferBodyText"); }

private:
    friend class TinyPartnersManager;

    TinyPartnersOffer(int resourceId, runtime::ExtensionContext context)
        : resourceId(resourceId), context(std::move(context)) {}

    // A failed call and an unset answer both end as an empty text, so callers cannot tell them
    // apart.
    std::string ask(std::string_view function) const {
        const runtime::Value answer = context.tryCall(function, {resourceId}).value_or(nullptr);
        return answer.isUnset() ? "" : answer.toText();
    }

    int resourceId;
    runtime::ExtensionContext context;
};

} // namespace shell
