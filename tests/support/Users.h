#pragma once

#include <string_view>

#include <penvale/SigvoUser.h>

// Users that no server knows. Their keys are those of the registration in tests/data/keys.json.

namespace penvale::test {

/// A new handle of the authentication key or of the confirmation key, carrying `flags`.
KeyDataHandle openAuthKey(KeyFlags flags = {});
KeyDataHandle openConfirmKey(KeyFlags flags = {});

/// Whether the handle still names a key.
bool isOpen(KeyDataHandle key);

/// Whether both handles name keys with the same value.
bool isSameKey(KeyDataHandle a, KeyDataHandle b);

/// An active user with a new `storageId` and two open keys, as a registration leaves one.
SigvoUser makeActivatedUser(KeyFlags flags = {});

/// Such a user, stored under the name "Test user" and `password`, or the default password when that is empty. It makes
/// the device key if need be.
SigvoUser makeStoredUser(std::string_view password = {}, KeyFlags flags = {});

}  // namespace penvale::test
