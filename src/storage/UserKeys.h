#pragma once

#include <string_view>

#include <penvale/SigvoUser.h>

// Opens a stored user's keys, for the caller to free. Any thread may call these. They throw `userDoesNotExist`,
// `decryptionError` and `wrongPassword`.

namespace penvale {

KeyDataHandle getAuthKeyHandle(const SigvoUser& user);

KeyDataHandle getConfirmKeyHandle(const SigvoUser& user, std::string_view password);

}  // namespace penvale
