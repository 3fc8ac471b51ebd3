/*
 * Walks the system's list of interface addresses and makes one entry of each link-layer address
 * that is not loopback. If the system gives no list, the result is empty.
 */
#include "runtime/platform/sdl/NetworkInterfaces.h"

#include "runtime/base/CHandle.h"
#include "runtime/base/Text.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>

#include <algorithm>
#include <span>

namespace runtime {

std::vector<NetworkInterface> listNetworkInterfaces() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return {};
    const CHandle<ifaddrs, freeifaddrs> all(first);

    std::vector<NetworkInterface> interfaces;
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        // An interface is listed once per address, and some entries have none. The AF_PACKET one
        // carries the hardware address; taking the others would list the interface again.
        if (!each->ifa_addr || each->ifa_addr->sa_family != AF_PACKET ||
            (each->ifa_flags & IFF_LOOPBACK))
            continue;
        const auto& link = *reinterpret_cast<const sockaddr_ll*>(each->ifa_addr);
        // The stated length may exceed the array, so it is capped before the bytes are read.
        const std::span address(link.sll_addr,
                                std::min<std::size_t>(link.sll_halen, sizeof link.sll_addr));
        interfaces.push_back({.name = each->ifa_name,
                              .hardwareAddress = fmt::format("{:02X}", fmt::join(address, ":")),
                              .active = (each->ifa_flags & IFF_RUNNING) != 0,
                              .hasParent = contains(each->ifa_name, ".")}); // As in "eth0.12".
    }
    return interfaces;
}

} // namespace runtime
