#pragma once

#include <memory>
#include <string_view>

#include <QTimer>
#include <QWidget>

class QWebEngineProfile;
class QWebEngineView;

namespace penvale {

class ConfinedWebPage;

/// Shows the whole of some HTML from outside (see `ConfinedWebPage`) on no background, and takes no input. It is as
/// high as the content needs at its width, which is 0 until that is measured. Content that is too wide is scaled down.
class WebView : public QWidget {
public:
    /// `userScript` runs at the end of the document.
    WebView(std::string_view html, QString userScript);
    ~WebView() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    /// Of the viewport's height to the content's, at the present width.
    enum class Fit { due, done, outgrown };

    void load();
    /// Lets the engine lay out and draw the page, until that is found to be out of sight again.
    void wake();
    void measure();
    void setContentHeight(int height);
    void followVisiblePart();

    QString html_;
    QString userScript_;
    std::shared_ptr<QWebEngineProfile> profile_;
    /// The engine keeps every pixel of this in memory, so over very high content it covers only the part in view.
    std::unique_ptr<QWebEngineView> viewport_;
    ConfinedWebPage* page_;
    QTimer measuring_;
    QTimer resting_;
    bool isParsed_ = false;
    Fit fit_ = Fit::due;
};

}  // namespace penvale
