#pragma once

#include <QScrollArea>

class QVBoxLayout;

namespace penvale {

/// Gives `area` the SDK's look and handling: no frame and no background, a slim indicator over the content in place of
/// scroll bars, and scrolling by finger as well as by wheel and keys.
void adoptScrollArea(QAbstractScrollArea& area);

/// A column of widgets, as wide as the view, that scrolls up and down.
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
