// The fakes' failures as GoogleTest failures of the running test.
#include <gtest/gtest.h>

#include "test_failure.h"

namespace tally::testing {

void ReportTestFailure(const std::string& message) {
    ADD_FAILURE() << message;
}

}  // namespace tally::testing
