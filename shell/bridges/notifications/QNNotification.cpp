/*
 * Passes notification requests to the native side and keeps a copy of the delay between checks,
 * which a forced check needs in order to put it back.
 */
#include "shell/bridges/notifications/QNNotification.h"

namespace shell {

void QNNotification::initNotifications(std::string_view platform, std::string_view deviceId) const {
    call("initNotifications", {platform, deviceId});
}

void QNNotification::setCheckDelay(int milliseconds) {
    checkDelay = milliseconds;
    call("setCheckDelay", {milliseconds});
}

// Forcing works by lifting the delay around the call. With the default delay the native side gets
// 0, then the check, then 86,400,000. The usual delay is saved first because `setCheckDelay`
// overwrites `checkDelay`.
void QNNotification::checkNotifications(bool force) {
    const int usualDelay = checkDelay;
    if (force)
        setCheckDelay(DELAY_NONE);
    call("checkNotifications");
    if (force)
        setCheckDelay(usualDelay);
}

} // namespace shell
