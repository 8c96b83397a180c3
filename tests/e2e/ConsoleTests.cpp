#include "core/Bytes.h"
#include "core/Text.h"
#include "platform/Files.h"
#include "support/Environment.h"
#include "support/HostFixture.h"
#include "support/PrivateKeyring.h"

namespace penvale::test {
namespace {

using namespace testing;

class ConsoleExample : public KeyringTest {
protected:
    bool run(const std::string& serviceURL, std::string_view input) {
        return ChildProcess({"sh", "-c", R"("$0" "$@" >"$HOME/output" 2>"$HOME/errors")", CONSOLE_PROGRAM, serviceURL,
                             Penvale::configuration().bundleFolder},
                            std::string(input) + '\n')
            .succeeds();
    }

    static std::vector<std::string> linesOf(std::string_view file) { return lines(asText(readFile(home() / file))); }

    TrustedSandbox server{{.hasSamples = true}};
};

TEST_F(ConsoleExample, RegistersOnceAndConfirmsOneOperationInEachRun) {
    EXPECT_TRUE(run(server.serviceURL(), pin));
    EXPECT_TRUE(run(server.serviceURL(), pin));

    EXPECT_THAT(server.devices(), SizeIs(1));
    ASSERT_THAT(server.approvals(), SizeIs(2));
    EXPECT_THAT(linesOf("output"), Contains("Confirmed the operation " + *server.approvals().back().operationId + '.'));
    EXPECT_THAT(linesOf("errors"), IsEmpty());
}

TEST_F(ConsoleExample, FailsWithOneLine) {
    const auto expectFailure = [&](const std::string& serviceURL, std::string_view input, const std::string& reason) {
        EXPECT_FALSE(run(serviceURL, input));
        EXPECT_THAT(linesOf("errors"), ElementsAre(AllOf(StartsWith("penvale-console: "), HasSubstr(reason))));
    };
    ASSERT_TRUE(run(server.serviceURL(), pin));

    expectFailure(server.serviceURL(), "000000", SigvoError::wrongPassword().what());
    expectFailure(server.serviceURL(), "", "No PIN");
    const sandbox::Server untrusted;
    expectFailure(untrusted.serviceURL(), pin, "12045");
    keyring->lock();
    expectFailure(server.serviceURL(), pin, "");
    EXPECT_THAT(server.approvals(), SizeIs(1));
}

}  // namespace
}  // namespace penvale::test
