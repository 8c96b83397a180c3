#pragma once

#include <functional>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>

namespace penvale {

/// One check of the user's finger by fprintd, the system's fingerprint service.
///
/// It has a connection to the system bus of its own: the service takes a reader back from a client that has gone, so a
/// claim cannot outlive this object. Main thread only, except `hasEnrolledFinger`.
class FingerprintReader final : public QObject {
    Q_OBJECT

public:
    enum class Verdict { match, noMatch, unavailable };

    struct Receiver {
        /// The finger was not read or not recognised, and the person may try again.
        std::function<void()> onRetry;
        std::function<void(Verdict)> onVerdict;
    };

    /// Whether there is a reader on which the user has enrolled. Waits for the service for a second at most.
    static bool hasEnrolledFinger();

    /// Returns at once. The reader deletes itself when it has given the device back, after its verdict or `cancel`.
    static FingerprintReader* verify(Receiver receiver);

    ~FingerprintReader() override;

    /// The receiver hears nothing more.
    void cancel();

private Q_SLOTS:
    void handleStatus(const QString& status, bool isDone);

private:
    using Step = std::function<void(const QDBusMessage& reply)>;

    explicit FingerprintReader(Receiver receiver);

    void claim();
    void startVerifying();
    void finish(Verdict verdict);
    void giveBackIfDone();

    /// Makes the call unless the check has ended. A failure ends it, a success leads to `next`.
    void proceed(const QDBusMessage& call, Step next);
    void send(const QDBusMessage& call, Step next);

    Receiver receiver_;
    QDBusConnection bus_;
    QString device_;
    int mismatches_ = 0;
    int awaitedReplies_ = 0;
    bool isClaimed_ = false;
    bool isFinished_ = false;
};

}  // namespace penvale
