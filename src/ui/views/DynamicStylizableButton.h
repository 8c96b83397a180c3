#pragma once

#include <string_view>

#include <penvale/ui/SigvoAppearance.h>

#include "ui/kit/Button.h"

namespace penvale {

/// The text button of every screen. Its size hint is its title within its contents margins. A title that is too wide is
/// made a little smaller, and then shortened.
class DynamicStylizableButton : public Button {
public:
    DynamicStylizableButton(std::string_view title, SigvoAppearance::ButtonAppearance appearance,
                            QWidget* parent = nullptr);

    static DynamicStylizableButton* makeDetails();
    static DynamicStylizableButton* makeForgotPIN();

    void setTitle(std::string_view title);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont titleFont() const;

    /// The one of the three that is for the present state.
    std::optional<QColor> forState(const std::optional<QColor>& normal, const std::optional<QColor>& pressed,
                                   const std::optional<QColor>& disabled) const;

    SigvoAppearance::ButtonAppearance appearance_;
};

}  // namespace penvale
