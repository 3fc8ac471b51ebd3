#pragma once

#include <curl/curl.h>

#include <memory>

namespace runtime {

/// The functions of libcurl, which is loaded for the first request and not with the app: with all
/// that it brings along it would add 4 MiB and half again to the start of a game that never goes
/// online. Construction throws an Error if the library is missing.
class CurlLibrary {
    /// Becomes whichever pointer to a function it is to initialise.
    struct Symbol {
        void* address;

        template <typename Function>
        operator Function*() const {
            return reinterpret_cast<Function*>(address);
        }
    };

    Symbol find(const char* name) const;

    std::unique_ptr<void, int (*)(void*)> library;

public:
    CurlLibrary();

    decltype(&curl_easy_init) easyInit = find("curl_easy_init");
    decltype(&curl_easy_cleanup) easyCleanup = find("curl_easy_cleanup");
    decltype(&curl_easy_setopt) easySetopt = find("curl_easy_setopt");
    decltype(&curl_easy_getinfo) easyGetinfo = find("curl_easy_getinfo");
    decltype(&curl_easy_strerror) easyStrerror = find("curl_easy_strerror");
    decltype(&curl_multi_init) multiInit = find("curl_multi_init");
    decltype(&curl_multi_cleanup) multiCleanup = find("curl_multi_cleanup");
    decltype(&curl_multi_setopt) multiSetopt = find("curl_multi_setopt");
    decltype(&curl_multi_add_handle) multiAddHandle = find("curl_multi_add_handle");
    decltype(&curl_multi_remove_handle) multiRemoveHandle = find("curl_multi_remove_handle");
    decltype(&curl_multi_perform) multiPerform = find("curl_multi_perform");
    decltype(&curl_multi_info_read) multiInfoRead = find("curl_multi_info_read");
};

} // namespace runtime
