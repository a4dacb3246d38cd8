// The fakes' failures as Qt Test failures of the running test function.
#include <QTest>

#include "test_failure.h"

namespace tally::testing {

void ReportTestFailure(const std::string& message) {
    QTest::qFail(message.c_str(), __FILE__, __LINE__);
}

}  // namespace tally::testing
