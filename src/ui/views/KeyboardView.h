#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <variant>

#include <QIcon>
#include <QWidget>

#include "platform/BiometricAuthenticator.h"

class QGridLayout;

namespace penvale {

class Button;

/// The numeric keypad. It only reports presses, and keeps nothing of them.
class KeyboardView : public QWidget {
public:
    struct Digit {
        int value;
    };
    struct Delete {};
    struct Biometry {};
    using Action = std::variant<Digit, Delete, Biometry>;

    explicit KeyboardView(BiometryType biometryType, QWidget* parent = nullptr);

    void setActionHandler(std::function<void(const Action&)> handler) { actionHandler_ = std::move(handler); }

    /// Hidden until its owner shows it. Null for the type `none`.
    Button* buttonBiometry() const { return buttonBiometry_; }

    /// Reports a digit or Backspace of the real keyboard like a press, without showing onlookers which key it was.
    /// False for any other key.
    bool handleKey(const QKeyEvent& event);

private:
    Button* addKey(const std::optional<QIcon>& image, std::string_view name, Action action, int row, int column);
    void handleInput(const Action& action) const;

    QGridLayout* grid_;
    Button* buttonBiometry_ = nullptr;
    std::function<void(const Action&)> actionHandler_;
};

}  // namespace penvale
