/*
 * Sets up an isolated environment that lasts until the tests or the launch have finished.
 */
#include <gmock/gmock.h>

#include "support/Environment.h"
#include "support/Processes.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const penvale::test::IsolatedEnvironment environment;
    return penvale::test::Launch::runLaunchOr(RUN_ALL_TESTS);
}
