#include "support/HostFixture.h"

namespace penvale::test {

SigvoUser createUser(const URL& serviceURL) {
    return await(SigvoUsersManagerNonQual::createSigvoUser, serviceURL, std::nullopt, "Laptop", std::nullopt,
                 std::nullopt)
        .value();
}

SigvoUser storeUser(const SigvoUser& created) {
    return await(SigvoUsersManagerNonQual::store, created, "Work", pin).value();
}

SigvoUser HostFixture::registerSigner() {
    SigvoUser user = registerUser();
    SigvoUsersManagerNonQual::submitPassword(user, pin);
    return user;
}

}  // namespace penvale::test
