#pragma once

#include <QScrollArea>

class QVBoxLayout;

namespace penvale {

/// A column of widgets, as wide as the view, that scrolls up and down by finger, wheel and keys. It has no
/// background, and a slim indicator over the content in place of a scroll bar.
class ScrollView : public QScrollArea {
public:
    explicit ScrollView(QWidget* parent = nullptr);

    /// Starts at the top, without margins or spacing.
    QVBoxLayout& column() const { return *column_; }

    /// Room around the column that scrolls with it, so that its ends can be moved clear of what lies over the view.
    QMargins contentInset() const;
    void setContentInset(const QMargins& inset);
    void setTopInset(int inset);
    void setBottomInset(int inset);

    /// The height of the column, without the inset, in a view of that width.
    int columnHeight(int width) const;

private:
    QVBoxLayout* column_;
};

}  // namespace penvale
