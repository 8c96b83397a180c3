#include <gmock/gmock.h>

#include "support/Environment.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const penvale::test::IsolatedEnvironment environment;
    return RUN_ALL_TESTS();
}
