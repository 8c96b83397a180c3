/*
 * Runs one finger check as a chain of asynchronous D-Bus calls: find the default device, claim it,
 * listen for its verdicts, start verifying. Each of these goes through `proceed`, which counts the
 * replies still awaited and ends the check when a call fails. `finish` and `cancel` mark the check
 * as over, and once no counted reply is awaited, `giveBackIfDone` stops and releases a claimed
 * device and has the object deleted. `hasEnrolledFinger` stands apart: it blocks, on a short-lived
 * connection of its own.
 */
#include "ui/kit/FingerprintReader.h"

#include <atomic>
#include <chrono>
#include <utility>

#include <QCoreApplication>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusServiceWatcher>

#include "core/Ownership.h"

namespace penvale {
namespace {

constexpr auto service = "net.reactivated.Fprint";
constexpr auto managerPath = "/net/reactivated/Fprint/Manager";
constexpr auto managerInterface = "net.reactivated.Fprint.Manager";
constexpr auto deviceInterface = "net.reactivated.Fprint.Device";

/// The service takes an empty name for the user who calls.
constexpr auto currentUser = "";
constexpr auto anyFinger = "any";

constexpr int allowedMismatches = 3;
// For each of the two calls in `hasEnrolledFinger`, which together wait a second at most.
constexpr int blockingCallMilliseconds = 500;

QDBusConnection connectToSystemBus() {
    // Qt hands out the existing connection for a name in use, so without a fresh number one
    // reader's disconnecting would cut off another. Atomic, since `hasEnrolledFinger` may run off
    // the main thread.
    static std::atomic<int> count;
    return QDBusConnection::connectToBus(QDBusConnection::SystemBus, QString("penvale.fingerprint.%1").arg(++count));
}

QDBusMessage defaultDeviceCall() {
    return QDBusMessage::createMethodCall(service, managerPath, managerInterface, "GetDefaultDevice");
}

QDBusMessage deviceCall(const QString& device, const QString& method, const QVariantList& arguments = {}) {
    QDBusMessage call = QDBusMessage::createMethodCall(service, device, deviceInterface, method);
    call.setArguments(arguments);
    return call;
}

/// Empty for an error.
QString devicePath(const QDBusMessage& reply) {
    return QDBusReply<QDBusObjectPath>(reply).value().path();
}

}  // namespace

bool FingerprintReader::hasEnrolledFinger() {
    if (!QCoreApplication::instance()) return false;
    const QDBusConnection bus = connectToSystemBus();
    // Qt keeps a named connection open until told otherwise, even when the last `QDBusConnection`
    // for it is gone.
    const ScopeGuard disconnect([&] { QDBusConnection::disconnectFromBus(bus.name()); });
    const auto ask = [&](const QDBusMessage& call) { return bus.call(call, QDBus::Block, blockingCallMilliseconds); };

    const QString device = devicePath(ask(defaultDeviceCall()));
    if (device.isEmpty()) return false;
    const QDBusReply<QStringList> fingers = ask(deviceCall(device, "ListEnrolledFingers", {currentUser}));
    // An error reply gives an empty list, so a failed call counts as no finger enrolled.
    return !fingers.value().isEmpty();
}

FingerprintReader* FingerprintReader::verify(Receiver receiver) {
    return new FingerprintReader(std::move(receiver));
}

FingerprintReader::FingerprintReader(Receiver receiver)
    : QObject(QCoreApplication::instance()), receiver_(std::move(receiver)), bus_(connectToSystemBus()) {
    if (!bus_.isConnected()) {
        // Queued, so that `verify` has returned the reader before its caller hears the verdict.
        QMetaObject::invokeMethod(
            this, [this] { finish(Verdict::unavailable); }, Qt::QueuedConnection);
        return;
    }
    // Without this, a service that quits after `VerifyStart` was answered would leave the check
    // waiting for a signal that never comes.
    const auto* watcher = new QDBusServiceWatcher(service, bus_, QDBusServiceWatcher::WatchForUnregistration, this);
    connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this, [this] { finish(Verdict::unavailable); });
    proceed(defaultDeviceCall(), [this](const QDBusMessage& reply) {
        device_ = devicePath(reply);
        claim();
    });
}

FingerprintReader::~FingerprintReader() {
    QDBusConnection::disconnectFromBus(bus_.name());
}

void FingerprintReader::cancel() {
    if (std::exchange(isFinished_, true)) return;
    receiver_ = {};
    giveBackIfDone();
}

void FingerprintReader::claim() {
    proceed(deviceCall(device_, "Claim", {currentUser}), [this](const QDBusMessage&) {
        isClaimed_ = true;
        // Verdicts are broadcast, so one that came before the reader was ours would be about somebody else's finger.
        // Naming the service makes Qt drop a signal from any other sender.
        const bool isListening =
            bus_.connect(service, device_, deviceInterface, "VerifyStatus", this, SLOT(handleStatus(QString, bool)));
        if (!isListening) return finish(Verdict::unavailable);
        startVerifying();
    });
}

void FingerprintReader::startVerifying() {
    proceed(deviceCall(device_, "VerifyStart", {anyFinger}), [](const QDBusMessage&) {});
}

// A status that is not done leaves the service reading, so only the person is told. One that is
// done ends that round: a match or an unknown status settles the check, while a mismatch begins
// another round until the third.
void FingerprintReader::handleStatus(const QString& status, bool isDone) {
    if (isFinished_) return;
    if (!isDone) return receiver_.onRetry();
    if (status == "verify-match") return finish(Verdict::match);
    if (status != "verify-no-match") return finish(Verdict::unavailable);
    if (++mismatches_ == allowedMismatches) return finish(Verdict::noMatch);
    // The service wants a finished round stopped before it starts another, hence the start in the
    // reply to the stop.
    proceed(deviceCall(device_, "VerifyStop"), [this](const QDBusMessage&) { startVerifying(); });
    receiver_.onRetry();
}

void FingerprintReader::finish(Verdict verdict) {
    if (isFinished_) return;
    // Taken out first, because `cancel` empties the receiver.
    const auto onVerdict = std::move(receiver_.onVerdict);
    cancel();
    onVerdict(verdict);
}

void FingerprintReader::giveBackIfDone() {
    // A call under way may still change what must be given back. If `cancel` comes while `Claim`
    // is awaited, the count is 1 and nothing happens yet; the reply then sets `isClaimed_`, the
    // count falls to 0, and the device is released.
    if (!isFinished_ || awaitedReplies_ > 0) return;
    if (!isClaimed_) return deleteLater();
    // The service refuses to stop what has not started, which does no harm.
    send(deviceCall(device_, "VerifyStop"), [this](const QDBusMessage&) {
        // These calls use `send`, as `proceed` makes none after the end. Their replies are not
        // examined, so the object goes even if the service refuses.
        send(deviceCall(device_, "Release"), [this](const QDBusMessage&) { deleteLater(); });
    });
}

void FingerprintReader::proceed(const QDBusMessage& call, Step next) {
    if (isFinished_) return;
    ++awaitedReplies_;
    send(call, [this, next = std::move(next)](const QDBusMessage& reply) {
        if (reply.type() == QDBusMessage::ReplyMessage) {
            next(reply);
        } else {
            finish(Verdict::unavailable);
        }
        // Only after `next`, so that a call made there is already counted: with `Claim` answered
        // and `VerifyStart` sent, the count goes from 1 to 2 and back to 1. An end reached within
        // `next` also waits for this line.
        --awaitedReplies_;
        giveBackIfDone();
    });
}

void FingerprintReader::send(const QDBusMessage& call, Step next) {
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, next = std::move(next)] {
        watcher->deleteLater();
        next(watcher->reply());
    });
}

}  // namespace penvale
