#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QWidget>

namespace penvale {

/// The title over the dots of a code, with an optional second line. Its height follows from its width.
class PromptView : public QWidget {
public:
    PromptView(std::string_view prompt, const std::optional<std::string>& substring, QWidget* parent = nullptr);
};

}  // namespace penvale
