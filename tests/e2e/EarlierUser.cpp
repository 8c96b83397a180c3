#include "e2e/EarlierUser.h"

#include <cstdlib>

#include "platform/Files.h"

namespace penvale::test {
namespace {

constexpr const char* urlVariable = "PENVALE_TEST_SANDBOX";
constexpr const char* documentVariable = "PENVALE_TEST_DOCUMENT";
constexpr char lastByte = '$';

const Launch storeEarlierUser("storeEarlierUser", [] {
    startHost();
    storeUser(createUser(sandboxURL()));
});

}  // namespace

WithEarlierUser::WithEarlierUser(std::size_t documentSize) {
    setenv(urlVariable, server.serviceURL().c_str(), 1);
    setenv(documentVariable, server.addDocument({.content = std::string(documentSize - 1, '.') + lastByte}).c_str(), 1);
}

void WithEarlierUser::SetUp() {
    KeyringTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(storeEarlierUser.start().succeeds());
}

void startHost() {
    Penvale::initialize(RootCertificateType::production);
}

URL sandboxURL() {
    return URL::parse(std::getenv(urlVariable)).value();
}

SigvoUser earlierUser() {
    return SigvoUsersManager::users().at(0);
}

void expectToSign(const SigvoUser& user, std::string_view password) {
    EXPECT_THAT(submit(user, password), Succeeds());
    EXPECT_THAT(sign(user), Succeeds());
}

Result<std::filesystem::path> download(const SigvoUser& user) {
    return await(SigvoOperationsManager::getDocumentBinaryData, std::getenv(documentVariable), user);
}

bool holdsWholeDocument(const std::filesystem::path& file) {
    const Bytes content = readFile(file);
    return !content.empty() && content.back() == lastByte;
}

}  // namespace penvale::test
