#pragma once

#include "tests/support/HeadlessApp.h"

#include <gtest/gtest.h>

namespace test {

/// A HeadlessApp in which an error line that the test did not take fails the test.
class TestApp : public HeadlessApp {
public:
    using HeadlessApp::HeadlessApp;

    ~TestApp() {
        for (const std::string& line : errors)
            ADD_FAILURE() << "Unexpected error line: " << line;
    }
};

} // namespace test
