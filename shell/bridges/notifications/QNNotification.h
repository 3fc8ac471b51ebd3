#pragma once

#include "shell/bridges/NativeBridge.h"

namespace shell {

/// The bridge to the extension that fetches and shows local notifications.
class QNNotification : public NativeBridge {
public:
    static constexpr std::string_view EXTENSION_ID = "com.quendra.notifications";
    static constexpr std::string_view CONTEXT_TYPE = "QNNotification";

    // In milliseconds.
    static constexpr int DELAY_NONE = 0;
    static constexpr int DELAY_MINUTE = 60'000;
    static constexpr int DELAY_HOUR = 60 * DELAY_MINUTE;
    static constexpr int DELAY_DAY = 24 * DELAY_HOUR;

    explicit QNNotification(const runtime::Extensions& extensions)
        : NativeBridge(extensions, EXTENSION_ID, CONTEXT_TYPE) {}

    void initNotifications(std::string_view platform, std::string_view deviceId) const;
    /// How long the native side lets pass between two checks.
    void setCheckDelay(int milliseconds);
    /// A forced check takes place however recent the last one was.
    void checkNotifications(bool force = false);

private:
    int checkDelay = DELAY_DAY;
};

} // namespace shell
