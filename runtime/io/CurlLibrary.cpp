#include "runtime/io/CurlLibrary.h"

#include "runtime/base/Error.h"

#include <dlfcn.h>

namespace runtime {

// It is never unmapped: the thread of an abandoned name look-up may still be running in it.
CurlLibrary::CurlLibrary() : library(dlopen("libcurl.so.4", RTLD_NOW | RTLD_NODELETE), dlclose) {
    const decltype(&curl_global_init) globalInit = find("curl_global_init");
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        throw Error("the network library cannot start");
}

CurlLibrary::Symbol CurlLibrary::find(const char* name) const {
    void* address = library ? dlsym(library.get(), name) : nullptr;
    if (!address)
        throw Error("the network library is not installed");
    return {address};
}

} // namespace runtime
