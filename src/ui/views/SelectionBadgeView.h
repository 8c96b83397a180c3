#pragma once

#include <string_view>

#include <QWidget>

namespace penvale {

class Label;

/// Tells how many documents are selected, on a rounded badge in its middle. Its size hint follows the text.
class SelectionBadgeView : public QWidget {
public:
    explicit SelectionBadgeView(QWidget* parent = nullptr);

    void setText(std::string_view text);

private:
    Label* badgeLabel_;
};

}  // namespace penvale
