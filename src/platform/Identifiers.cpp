/*
 * Makes random bytes and UUID texts, and picks the identifier of the host on this machine.
 * `identifierForVendor` first derives one from the machine id, which needs no storage, and turns
 * to the one kept in the data folder only when that yields nothing. Derived and random identifiers
 * both get their form in `uuidString`.
 */
#include "platform/Identifiers.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <system_error>

#include <openssl/hmac.h>
#include <sys/random.h>
#include <unistd.h>

#include "core/Bytes.h"
#include "core/Catching.h"
#include "core/Text.h"
#include "platform/Files.h"
#include "platform/HostConfiguration.h"

namespace penvale {
namespace {

constexpr std::size_t uuidSize = 16;

/// A version 4 UUID of RFC 4122 from the first 16 bytes.
std::string uuidString(Bytes bytes) {
    bytes.resize(uuidSize);
    // The upper half of byte 6 becomes the version, so 0xab turns into 0x4b; the top two bits of
    // byte 8 become the variant, so 0xff turns into 0xbf.
    bytes[6] = (bytes[6] & 0x0f) | 0x40;
    bytes[8] = (bytes[8] & 0x3f) | 0x80;
    std::string text = hexadecimal(bytes);
    std::ranges::transform(text, text.begin(), [](char digit) { return static_cast<char>(std::toupper(digit)); });
    // Each position counts the hyphens inserted before it, so the order must stay ascending.
    for (const std::size_t position : {8, 13, 18, 23}) text.insert(position, 1, '-');
    return text;
}

std::optional<std::string> derivedIdentifier(const std::filesystem::path& machineIdFile) {
    // The file may also be empty or say "uninitialized", as in a container or during the first boot.
    constexpr std::size_t machineIdLength = 32;
    const auto content = catching([&] { return readFile(machineIdFile); });
    const std::string_view machineId = content ? trimmed(asText(content.value())) : "";
    if (machineId.size() != machineIdLength) return std::nullopt;

    const Bytes host = toBytes(hostConfiguration().bundleIdentifier);
    Bytes mac(EVP_MAX_MD_SIZE);
    // The machine id is the key and the bundle identifier the message. SHA-256 fills 32 bytes of
    // `mac`, of which `uuidString` keeps 16.
    if (!HMAC(EVP_sha256(), machineId.data(), machineIdLength, host.data(), host.size(), mac.data(), nullptr)) {
        return std::nullopt;
    }
    return uuidString(mac);
}

std::string storedIdentifier() {
    const auto file = dataFolder() / "vendor-identifier";
    const FileLock turn(file.parent_path());
    // Checked under the lock, so that two processes starting together do not each write an
    // identifier of their own.
    if (!std::filesystem::exists(file)) writeFileAtomically(file, asBytes(randomUUID()), turn);
    return utf8String(readFile(file));
}

}  // namespace

Bytes randomBytes(std::size_t count) {
    Bytes bytes(count);
    for (MutableByteView rest = bytes; !rest.empty();) {
        const ssize_t drawn = TEMP_FAILURE_RETRY(getrandom(rest.data(), rest.size(), 0));
        if (drawn < 0) throw std::system_error(errno, std::generic_category(), "getrandom");
        // One call may deliver fewer bytes than asked for, so the loop goes on with the rest.
        rest = rest.subspan(drawn);
    }
    return bytes;
}

std::string randomUUID() {
    return uuidString(randomBytes(uuidSize));
}

std::optional<std::string> identifierForVendor(const std::filesystem::path& machineIdFile) {
    if (auto derived = derivedIdentifier(machineIdFile)) return derived;
    const auto stored = catching(storedIdentifier);
    return stored ? std::optional(stored.value()) : std::nullopt;
}

}  // namespace penvale
