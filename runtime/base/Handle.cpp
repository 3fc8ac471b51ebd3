/*
 * Cancels through weak references: locking the subscription keeps it alive while its source lets
 * go of it in `onCancel`.
 */
#include "runtime/base/Handle.h"

#include <utility>

namespace runtime {

void Subscription::cancel() {
    if (std::exchange(live, false))
        onCancel();
}

Handle::Handle(std::weak_ptr<Subscription> subscription) : subscription(std::move(subscription)) {}

Handle& Handle::operator=(Handle&& other) noexcept {
    if (this != &other) {
        cancel();
        subscription = std::move(other.subscription);
    }
    return *this;
}

bool Handle::active() const {
    const auto held = subscription.lock();
    return held && held->active();
}

void Handle::cancel() {
    // Emptied before the call, so a nested `cancel` of this handle finds nothing left to do.
    if (const auto held = std::exchange(subscription, {}).lock())
        held->cancel();
}

} // namespace runtime
