/*
 * Turns the steps of a signer's life into calls that block until their outcome is there: create,
 * store under `pin`, submit the password, sign.
 */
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

Result<void> submit(const SigvoUser& user, std::string_view password) {
    return catching([&] { SigvoUsersManagerNonQual::submitPassword(user, password); });
}

Result<std::vector<SigvoSignResult>> sign(const SigvoUser& user) {
    // A generic lambda has no parameter type from which `await` could deduce the result, so it is
    // named here.
    return await<std::vector<SigvoSignResult>>(
        [&](auto done) { SigvoOperationsManagerNonQual::signDocuments({}, {}, user, {}, done); });
}

SigvoUser HostFixture::registerSigner() {
    SigvoUser user = registerUser();
    // This must be the same `pin` under which `storeUser` stored the user.
    SigvoUsersManagerNonQual::submitPassword(user, pin);
    return user;
}

}  // namespace penvale::test
