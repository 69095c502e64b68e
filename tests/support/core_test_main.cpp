// The main of the test programs that run the core in their own process:
// after every test the core is reset, so that no test leaves a global of the
// core dirty for the next, in whatever order or selection the tests run.
#include <gtest/gtest.h>

#include "driver/core_state.h"

namespace {

class CoreResetAfterEachTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { reset_core_state(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new CoreResetAfterEachTest);
    return RUN_ALL_TESTS();
}
