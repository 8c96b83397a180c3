#pragma once

#include <functional>
#include <memory>

#include <QImage>
#include <QObject>

namespace penvale {

/// Where live pictures come from. The default is the machine's camera. Main thread only.
class FrameSource {
public:
    enum class Status { available, notAuthorized, notFound };

    struct Receiver {
        std::function<void(const QImage&)> onFrame;
        /// The camera could not be started, or has stopped working.
        std::function<void()> onFailure;
    };

    virtual ~FrameSource() = default;

    static std::shared_ptr<FrameSource> shared();

    /// Returns the previous one.
    static std::shared_ptr<FrameSource> install(std::shared_ptr<FrameSource> source);

    virtual Status status() = 0;

    /// Runs for as long as the returned object lives. The receiver is called on the main thread, never from within this
    /// call, and must not destroy that object.
    [[nodiscard]] virtual std::unique_ptr<QObject> open(Receiver receiver) = 0;
};

}  // namespace penvale
