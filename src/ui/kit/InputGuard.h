#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QKeyEvent;

namespace penvale {

class OverlayWindow;

/// For as long as it lives, keeps all input of the host's window, and the focus, on the screen in front of an overlay.
class InputGuard : public QObject {
public:
    explicit InputGuard(OverlayWindow& window);
    ~InputGuard() override;

    /// Who would have the focus without the overlay; null if nobody.
    QWidget* displacedFocus() const { return displacedFocus_; }

    /// Acts on a key that the screen in front has no use for.
    void handleUnusedKey(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool guards(const QWidget& widget) const;
    bool isOnFrontScreen(const QWidget& widget) const;
    bool accepts(const QWidget& receiver) const;
    bool filterKey(const QWidget& receiver, QKeyEvent& event);
    void keepFocus(QWidget* focused);

    OverlayWindow& window_;
    const QWidget* host_;
    QPointer<QWidget> displacedFocus_;
};

}  // namespace penvale
