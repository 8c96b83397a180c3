#pragma once

#include <functional>
#include <memory>
#include <string>

namespace penvale {

/// The host program, as far as code without screens needs it. The default suits a console program: its main queue is a
/// thread of its own and it never has a window. `Penvale::UI` installs one over Qt.
class Application {
public:
    /// An alert whose one action only closes it.
    struct Notice {
        std::string title;
        std::string message;
        std::string actionTitle;
    };

    virtual ~Application() = default;

    static std::shared_ptr<Application> shared();

    /// Returns the previous one.
    static std::shared_ptr<Application> install(std::shared_ptr<Application> application);

    /// Runs `task` later on the main queue, also when called there. Any thread may call it.
    virtual void post(std::function<void()> task) = 0;

    /// Main queue only.
    virtual bool hasKeyWindow() const = 0;

    /// Shows `notice` over the key window; without one, nothing. Main queue only.
    virtual void present(const Notice& notice) = 0;
};

/// Runs `task` later on the main queue.
void onMainQueue(std::function<void()> task);

}  // namespace penvale
