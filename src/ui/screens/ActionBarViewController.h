#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/screens/BottomBarViewController.h"

namespace penvale {

class DynamicStylizableButton;
class SelectionBadgeView;

/// The bar with which a flow is confirmed or refused: a selection badge over two buttons, on a background that fades in
/// from its upper edge.
class ActionBarViewController : public BottomBarViewController {
public:
    ActionBarViewController(bool isBarHidden, bool isSelectionBadgeVisible);

    /// A button that is hidden takes no room.
    DynamicStylizableButton& primaryButton() const { return *primaryButton_; }
    DynamicStylizableButton& secondaryButton() const { return *secondaryButton_; }

    void setPrimaryActionTitle(std::string_view title);
    void setSecondaryActionTitle(std::string_view title);
    void setSelectionBadgeVisible(bool isVisible);

    /// Takes effect later, on the main queue. Any thread may call it while the bar lives.
    void updateSelectionBadgeText(std::string text);

    /// Neither is called while the bar is hidden or on its way out.
    std::function<void()> primaryActionHandler;
    std::function<void()> secondaryActionHandler;

protected:
    void viewDidLayoutSubviews() override;
    void paintEvent(QPaintEvent* event) override;

private:
    DynamicStylizableButton* primaryButton_;
    DynamicStylizableButton* secondaryButton_;
    SelectionBadgeView* selectionBadgeView_;
    std::optional<QColor> gradientColor_;
};

}  // namespace penvale
