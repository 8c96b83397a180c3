#pragma once

#include <utility>

#include <penvale/SigvoUser.h>

#include "core/Future.h"
#include "keys/HandlesManager.h"
#include "storage/UserKeys.h"

// What a manager does before it calls the server. A failure here reaches the callback at once, and nothing is sent.

namespace penvale {

/// Throws `userIsNotActivated` unless the user's state is `active`.
void checkUserState(const SigvoUser& user);

/// The confirmation key that the user's password has opened. Throws `handleInvalid` when there is none.
KeyLease cachedConfirmKey(const SigvoUser& user);

/// As `cachedConfirmKey`, with a line in the log.
KeyLease checkConfirmKey(const SigvoUser& user);

/// Opens the user's authentication key for `call`, a call of `APIInteractor`, which frees it.
template <class T, class Call>
void withAuthKey(const SigvoUser& user, Callback<T> callback, const Call& call) {
    attempt([&] { return call(getAuthKeyHandle(user)); }).observe(std::move(callback));
}

/// Lends the user's confirmation key to `call` until that returns, by when its request is signed. Emptying the cache
/// meanwhile does not take the key from under it.
template <class T, class Call>
void withConfirmKey(const SigvoUser& user, Callback<T> callback, const Call& call) {
    attempt([&] { return call(*checkConfirmKey(user)); }).observe(std::move(callback));
}

}  // namespace penvale
