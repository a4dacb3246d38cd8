// How the test fakes report a failure without knowing the test framework: the
// GoogleTest suites link tests/support/gtest/, the Qt Test programs link
// tests/app/support/qt_test_failure.cpp, and each defines this function.
#pragma once

#include <string>

namespace tally::testing {

// Marks the running test as failed with `message`; the test goes on.
void ReportTestFailure(const std::string& message);

}  // namespace tally::testing
