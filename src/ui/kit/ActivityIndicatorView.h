#pragma once

#include <QBasicTimer>
#include <QWidget>

namespace penvale {

/// A spinner. It is hidden while it is stopped, as it is at first.
class ActivityIndicatorView : public QWidget {
public:
    enum class Style { gray, white };

    explicit ActivityIndicatorView(Style style = Style::gray, QWidget* parent = nullptr);

    Style indicatorStyle() const { return style_; }

    void startAnimating() { show(); }
    void stopAnimating() { hide(); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Style style_;
    QBasicTimer timer_;
    int leadingSpoke_ = 0;
};

}  // namespace penvale
