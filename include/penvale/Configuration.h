#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace penvale {

/// What the host tells the SDK about itself, once, through `Penvale::configure`.
struct Configuration {
    /// Fills in the program's name and folder.
    Configuration();

    /// Names the host's data and cache folders and its keyring items, so changing it leaves the stored users behind.
    /// It has to be fit for a folder's name. The default is the program's name.
    std::string bundleIdentifier;

    /// The host's version, which the server is told at registration.
    std::string appVersion;

    /// Holds `root-certs/prod` and `root-certs/dev`, and any file that document snippets refer to. The default is the
    /// program's folder.
    std::filesystem::path bundleFolder;

    /// Protects the keys that no password of the user protects. It has to be the server's.
    std::string defaultPassword = "40718263";

    /// The user keying material of the key agreement at registration. It has to be the server's.
    std::array<std::uint8_t, 8> keyAgreementUKM = {0x3a, 0x91, 0xc4, 0x5e, 0x07, 0xd2, 0x68, 0xbf};

    /// The initialisation vector of the key pair that arrives at registration. It has to be the server's.
    std::array<std::uint8_t, 8> initializationVector = {0xc5, 0x08, 0x6f, 0xe2, 0x1b, 0x9d, 0x4a, 0x73};

    /// `host` or `host:port` of the server that corrects the clock. Empty turns the correction off.
    std::string ntpServer = "pool.ntp.org";
};

}  // namespace penvale
