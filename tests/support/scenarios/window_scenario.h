#pragma once
// The fixture of every window scenario: a window started by the front end's
// driver, fresh for each case.

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/window_driver.h"

namespace kelmora::testing {

class WindowScenario : public ::testing::Test {
protected:
    std::unique_ptr<WindowDriver> window = StartWindow();
};

template <typename Row>
class WindowTable : public ::testing::TestWithParam<Row> {
protected:
    std::unique_ptr<WindowDriver> window = StartWindow();
};

}  // namespace kelmora::testing
