#pragma once

#include <optional>
#include <string_view>

#include <QLabel>

namespace penvale {

/// Shows text as it stands, never as markup. It wraps onto as many lines as it needs, inside a word if it has to; after
/// `setWordWrap(false)` it keeps to one line and ends in an ellipsis.
class Label : public QLabel {
public:
    explicit Label(std::string_view text = {}, QWidget* parent = nullptr);

    void setText(std::string_view text);

    /// Not set is black.
    void setTextColor(const std::optional<QColor>& color);

    /// Not set is the system font.
    void setTextFont(const std::optional<QFont>& font);
    const QFont& textFont() const { return textFont_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor textColor_;
    QFont textFont_;
};

}  // namespace penvale
