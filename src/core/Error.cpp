#include <stdexcept>

#include <penvale/Error.h>

namespace penvale {

struct Error::Held {
    std::exception_ptr thrown;
    /// The object inside `thrown`: on Linux, rethrowing does not copy it.
    const std::exception* exception;
};

Error::Error(const std::exception_ptr& thrown) {
    try {
        std::rethrow_exception(thrown);
    } catch (const std::exception& exception) {
        held_ = std::make_shared<Held>(Held{thrown, &exception});
    } catch (...) {
        held_ = Error(std::runtime_error("Unknown error")).held_;
    }
}

Error Error::current() {
    return Error(std::current_exception());
}

const std::exception& Error::exception() const {
    return *held_->exception;
}

std::string Error::localizedDescription() const {
    return exception().what();
}

void Error::rethrow() const {
    std::rethrow_exception(held_->thrown);
}

}  // namespace penvale
