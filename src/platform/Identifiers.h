#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <penvale/Bytes.h>

// UUIDs are written as 36 characters, in upper case.

namespace penvale {

/// From the kernel's generator. Throws `std::system_error`.
Bytes randomBytes(std::size_t count);

std::string randomUUID();

/// A UUID that stays the same for this host on this machine, and gives away neither the machine id nor what other hosts
/// get. Without a machine id it is a random one, kept in the data folder; nothing when that fails too.
std::optional<std::string> identifierForVendor(const std::filesystem::path& machineIdFile = "/etc/machine-id");

}  // namespace penvale
