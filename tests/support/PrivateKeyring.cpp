/*
 * Runs a D-Bus daemon and a GNOME keyring daemon as child processes and points this process and
 * its children at them through the environment. Locking and unlocking both restart the service on
 * the same data folder, one without and one with the flag that opens the keyring.
 */
#include "support/PrivateKeyring.h"

#include <cstdlib>

#include "platform/SecretServiceStore.h"
#include "support/Environment.h"
#include "support/Waiting.h"

namespace penvale::test {
namespace {

// While the bus does not answer, gdbus prints an error instead of true or false, so grep finds
// nothing and the question is put again.
void waitForService(bool isRunning) {
    const std::string question =
        "gdbus call --session --dest org.freedesktop.DBus --object-path / "
        "--method org.freedesktop.DBus.NameHasOwner org.freedesktop.secrets 2>&1 | grep -q ";
    waitUntil([&] { return ChildProcess({"sh", "-c", question + (isRunning ? "true" : "false")}).succeeds(); });
}

}  // namespace

PrivateKeyring::PrivateKeyring() : address_("unix:path=" + (home() / "keyring-bus").string()) {
    // The address has to be set before the first restart, because the daemons and gdbus inherit
    // it.
    setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
    setenv("PENVALE_TEST_BUS_ADDRESS", address_.c_str(), 1);
    unlock();
    KeychainStore::install(std::make_shared<SecretServiceStore>());
}

void PrivateKeyring::lock() {
    restart(false);
}

void PrivateKeyring::unlock() {
    restart(true);
}

void PrivateKeyring::stop() {
    service_.reset();
    waitForService(false);
}

void PrivateKeyring::stopBus() {
    // Nothing is waited for here, since there is no bus left to ask.
    bus_.reset();
    service_.reset();
}

void PrivateKeyring::restart(bool unlocked) {
    if (!bus_) {
        bus_.emplace(std::vector<std::string>{"dbus-daemon", "--config-file=" SESSION_BUS_CONFIGURATION,
                                              "--address=" + address_, "--nofork"});
    }
    // On a fresh bus there is no service to end, and this only waits until the bus answers.
    stop();
    // Its files lie apart from those of the SDK.
    const std::string folder = home() / "keyring-data";
    std::vector<std::string> command = {
        "env",          "-uGNOME_KEYRING_CONTROL", "XDG_DATA_HOME=" + folder, "gnome-keyring-daemon",
        "--foreground", "--components=secrets"};
    if (unlocked) command.emplace_back("--unlock");
    // With --unlock the daemon reads the password from its standard input. It has to be the same
    // at each start to open the same keyring.
    service_.emplace(std::move(command), "throwaway");
    waitForService(true);
}

void KeyringTest::SetUp() {
    if (isUnderThreadSanitizer) GTEST_SKIP() << "ThreadSanitizer cannot follow GLib's locks";
    keyring.emplace();
}

}  // namespace penvale::test
