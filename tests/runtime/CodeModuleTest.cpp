/*
 * Runs a code module loader against a sample module that is built as a shared library and copied
 * into the test's storage. Loading finishes later than the call that starts it, so the tests let
 * the app settle before they look up the module's "sample.Api" object and talk to it. The fixture
 * records why a load failed and hands the module a host object, through which the module can have
 * itself unloaded while its own code is running.
 */
#include "runtime/base/Error.h"
#include "runtime/modules/CodeModuleLoader.h"
#include "tests/support/TestApp.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

namespace test {
namespace {

using namespace runtime;

class CodeModules : public testing::Test, public TestApp {
protected:
    CodeModules() {
        loader->failed.connect([this](const std::string& reason) { failure = reason; }).detach();
        host->define("unload", {0}, scope.callback([this](const List&) {
            loader->unload();
            return Value();
        }));
    }

    std::shared_ptr<Object> load() {
        loader->load(Files::storedAddress("sample.module"));
        // Loading must not finish inside load() itself; settle() gives it the time.
        EXPECT_FALSE(loader->isLoaded());
        settle();
        auto api = loader->findClass("sample.Api");
        // The lookup comes back empty after a failed load, and null is passed on for the caller to
        // check.
        if (api)
            api->set("host", host);
        return api;
    }

    bool isMapped() const {
        // RTLD_NOLOAD gives a handle only if the library is already in memory. That handle counts
        // as a use, so it is closed again, or the check itself would keep the library mapped.
        void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD);
        return library && dlclose(library) == 0;
    }

    // Members are initialised in this order, and the next line stores what is read here.
    std::string code = readFile(VELLUMERE_BINARY_DIR "/tests/sample.module");
    std::filesystem::path file = storage.write("sample.module", code);
    std::shared_ptr<CodeModuleLoader> loader = stage.add<CodeModuleLoader>(scope, services);
    std::shared_ptr<Object> host = Object::create();
    std::string failure;
};

TEST_F(CodeModules, AModuleIsOnTheStageBeforeItsLoadIsComplete) {
    Value placed;
    // The value is read while the signal fires, since reading it after load() would not show which
    // came first.
    loader->loaded.connect([&] { placed = loader->findClass("sample.Api")->get("placed"); })
        .detach();
    const auto api = load();
    EXPECT_EQ(placed, Value(true));
    EXPECT_EQ(loader->frameRate(), 24);
    EXPECT_EQ(colorAt({50, 50}), 0x00FF00U);
    EXPECT_FALSE(loader->findClass("sample.Other"));
    EXPECT_THROW(api->call("quit", {1}), Error);
}

TEST_F(CodeModules, AModuleCanQuitFromInsideAnyOfItsCallsAndStartsFreshEachTime) {
    const std::function<void(Object&)> waysToQuit[] = {
        [](Object& api) {
            EXPECT_EQ(api.call("quit"), Value("still whole after the host has let go"));
        },
        [&](Object&) {
            click({50, 50});
        },
        [&](Object& api) { api.call("quitSoon", {1}); },
    };
    for (const auto& quit : waysToQuit) {
        const auto api = load();
        ASSERT_TRUE(api) << failure;
        moveTo({50, 50});
        frames(3);
        EXPECT_TRUE(isMapped());

        quit(*api);
        frames(3);
        EXPECT_FALSE(isMapped());
        // The object outlives the library's code. Its count stays at the three frames shown before
        // quitting, and a further call gives an unset value.
        EXPECT_EQ(api->get("frames"), Value(3));
        EXPECT_EQ(api->call("quit"), Value());
        EXPECT_EQ(colorAt({50, 50}), 0U);
        // A key pressed now must not reach code that is no longer mapped.
        key('A');
    }
    EXPECT_EQ(std::ranges::count(traces, "straggler gone"), 6);
}

TEST_F(CodeModules, AnUncaughtErrorIsToldAndTheModuleGoesOn) {
    int id = 0;
    loader->uncaughtError.connect([&](const std::exception& error) { id = errorId(error); })
        .detach();
    const auto api = load();
    key('A');
    frames(2);
    EXPECT_EQ(id, 7);
    EXPECT_TRUE(takeError("no keys"));
    // The error thrown for the key does not stop the frames that follow.
    EXPECT_EQ(api->get("frames"), Value(2));
}

TEST_F(CodeModules, ALoadThatIsAbandonedRunsNothing) {
    loader->load(Files::storedAddress("sample.module"));
    // Comes before any frame has run, so the load is still under way.
    loader->unload();
    frames();
    EXPECT_FALSE(isMapped());
}

TEST_F(CodeModules, WhatIsNotAWorkingModuleIsALoadError) {
    storage.write("cut", code.substr(0, code.size() / 2));
    storage.write("text", "words");
    // Stays set for the whole loop, but the last address alone expects its message.
    services.settings.set("sampleFails", "true");
    const std::pair<std::string, const char*> cases[] = {
        {"missing", "No such file"},
        {"../tests/sample.module", "not among"},
        {file, "not among"},
        {"http://127.0.0.1/sample.module", "never"},
        {"libvellumere-runtime.so", "not a code module"},
        {Files::storedAddress("cut"), "damaged"},
        {Files::storedAddress("text"), "damaged"},
        {Files::storedAddress("sample.module"), "no content"},
    };
    for (const auto& [address, reason] : cases) {
        loader->load(address);
        settle();
        // Taking the reason out leaves an empty text, so a case that reports nothing cannot pass
        // on the reason of the one before.
        EXPECT_THAT(std::exchange(failure, ""), testing::HasSubstr(reason));
        EXPECT_FALSE(loader->isLoaded());
    }
    EXPECT_FALSE(isMapped());
}

} // namespace

} // namespace test
