#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include <QAbstractButton>
#include <QColor>
#include <QIcon>

#include "ui/kit/ImageView.h"

namespace penvale {

/// What all buttons share. Tab reaches them, and Space or Enter presses the one reached. A click gives no focus, so a
/// stray key never repeats it.
class Button : public QAbstractButton {
public:
    explicit Button(QWidget* parent = nullptr);

    /// Replaces the action before it. It may be empty.
    void setAction(std::function<void()> action) { action_ = std::move(action); }

protected:
    static constexpr int focusRingWidth = 2;

    void keyPressEvent(QKeyEvent* event) override;

    /// For the end of `paintEvent`. Draws nothing unless the button has the focus.
    void drawFocusRing(QPainter& painter, qreal cornerRadius) const;

    /// For a button that has no colours of its own for being pressed or disabled.
    qreal stateOpacity() const;

private:
    std::function<void()> action_;
};

/// A title without a background, as in a navigation bar or an alert.
class TextButton : public Button {
public:
    TextButton(std::string_view title, const QFont& font, const QColor& color, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont font_;
    QColor color_;
};

class ImageButton : public Button {
public:
    /// `accessibleName` is what a screen reader calls the button.
    ImageButton(const std::optional<QIcon>& image, std::string_view accessibleName, QWidget* parent = nullptr);

    void setImage(const std::optional<QIcon>& image) { setIcon(image.value_or(QIcon())); }

    /// Colours an image that is a mask.
    void setTintColor(const std::optional<QColor>& color);

    QSize sizeHint() const override { return naturalSize(icon()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QColor> tintColor_;
};

}  // namespace penvale
