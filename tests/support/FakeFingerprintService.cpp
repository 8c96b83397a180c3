/*
 * Runs a D-Bus daemon and a `dbusmock` process on it that plays the fingerprint reader, and steers
 * the mock through calls on the same bus. The order matters: the daemon must listen before the
 * connection succeeds, and the constructor ends only once the mock says that its reader is free.
 * `ask` carries the commands and the state queries, on which both waits are built.
 */
#include "support/FakeFingerprintService.h"

#include <cstdlib>

#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include "support/Environment.h"
#include "support/Waiting.h"

namespace penvale::test {
namespace {

constexpr auto service = "net.reactivated.Fprint";
constexpr auto connectionName = "fake.fprintd";

/// Where the isolated environment points already. It cannot change, since libdbus reads it only once.
std::string busAddress() {
    return std::getenv("DBUS_SYSTEM_BUS_ADDRESS");
}

QDBusConnection connectOnceListening() {
    waitUntil([] {
        // Qt hands back the existing connection for a name it knows, even a failed one, so each
        // attempt drops the last before it tries again.
        QDBusConnection::disconnectFromBus(connectionName);
        return QDBusConnection::connectToBus(busAddress().c_str(), connectionName).isConnected();
    });
    return QDBusConnection(connectionName);
}

}  // namespace

FakeFingerprintService::FakeFingerprintService()
    : daemon_({"dbus-daemon", "--nofork", "--config-file=" SESSION_BUS_CONFIGURATION, "--address=" + busAddress()}),
      bus_(connectOnceListening()) {
    mock_.emplace(std::vector<std::string>{"/usr/bin/python3", "-B", "-m", "dbusmock", "--logfile=/dev/null",
                                           "--template", dataFile("fprintd.py")});
    waitUntilReleased();
}

FakeFingerprintService::~FakeFingerprintService() {
    QDBusConnection::disconnectFromBus(connectionName);
}

void FakeFingerprintService::report(const QString& status, bool isDone) {
    waitUntilVerifying();
    ask("Touch", {status, isDone});
}

void FakeFingerprintService::forgeMatch() {
    const QString device = "/net/reactivated/Fprint/Device/0";
    QStringList destinations = bus_.interface()->registeredServiceNames().value().filter(":");
    // A signal without a destination goes to everybody. The names with a colon are the unique
    // names of the clients, each of which also gets a signal of its own.
    destinations.append(QString());
    for (const QString& destination : destinations) {
        auto signal =
            QDBusMessage::createTargetedSignal(destination, device, "net.reactivated.Fprint.Device", "VerifyStatus");
        bus_.send(signal << "verify-match" << true);
    }
}

void FakeFingerprintService::removeFingers() {
    ask("RemoveFingers");
}

void FakeFingerprintService::crash() {
    mock_.reset();
}

void FakeFingerprintService::waitUntilVerifying() {
    waitUntil([this] { return ask("State") == "verifying"; });
}

void FakeFingerprintService::waitUntilReleased() {
    waitUntil([this] { return ask("State") == "free"; });
}

QVariant FakeFingerprintService::ask(const QString& method, const QVariantList& arguments) {
    auto call =
        QDBusMessage::createMethodCall(service, "/net/reactivated/Fprint/Manager", "org.freedesktop.DBus.Mock", method);
    call.setArguments(arguments);
    // While the mock is not up yet, the reply is an error, which matches neither state, so the
    // waits simply ask again.
    return bus_.call(call).arguments().value(0);
}

}  // namespace penvale::test
