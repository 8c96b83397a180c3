#include "ui/kit/WebView.h"

#include <algorithm>
#include <chrono>

#include <QResizeEvent>
#include <QScreen>
#include <QWebEngineView>

#include "ui/kit/ConfinedWebPage.h"
#include "ui/kit/Strings.h"

namespace penvale {
namespace {

constexpr int maxViewportHeight = 4096;
constexpr std::chrono::milliseconds measuringInterval(10);
constexpr std::chrono::milliseconds restingDelay(100);

/// Fits the document to the viewport's width and gives its height, or -1 until the document has loaded and the
/// engine has caught up with the viewport's size. `scrollHeight` is never less than the viewport's height, so the
/// document is moved below the viewport while it is read.
constexpr auto measureDocument = R"js(((width, height) => {
    if (document.readyState !== 'complete') return -1;
    if (Math.abs(innerWidth - width) > 1 || Math.abs(innerHeight - height) > 1) return -1;
    const root = document.documentElement;
    const body = document.body ?? root;
    const scroller = document.scrollingElement ?? root;
    const offset = scrollY;
    const force = (element, style) => {
        for (const name in style) element.style.setProperty(name, style[name], 'important');
    };
    for (const element of [root, body]) {
        force(element, {'height': 'max-content', 'min-height': '0', 'max-height': 'none', 'overflow': 'visible'});
    }
    force(root, {'overflow-wrap': 'break-word', 'width': 'auto', 'transform': 'scale(1)', 'transform-origin': '0 0'});

    let scale = 1;
    if (scroller.scrollWidth > innerWidth) {
        force(root, {'width': `${scroller.scrollWidth + parseFloat(getComputedStyle(body).marginRight)}px`});
        scale = innerWidth / scroller.scrollWidth;
    }
    force(root, {'transform': `translateY(${innerHeight}px) scale(${scale})`});
    const contentHeight = scroller.scrollHeight - innerHeight;
    force(root, {'transform': `scale(${scale})`});
    scrollTo({top: offset, behavior: 'instant'});
    return contentHeight;
})(%1, %2))js";

constexpr auto scrollDocument = "scrollTo({top: %1, behavior: 'instant'})";

}  // namespace

WebView::WebView(std::string_view html, QString userScript)
    : html_(toQString(html)),
      userScript_(std::move(userScript)),
      profile_(ConfinedWebPage::sharedProfile()),
      viewport_(std::make_unique<QWebEngineView>(this)),
      page_(new ConfinedWebPage(profile_.get(), viewport_.get())) {
    setFixedHeight(0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    viewport_->setPage(page_);
    viewport_->setEnabled(false);
    viewport_->resize(width(), 1);

    measuring_.setSingleShot(true);
    measuring_.setInterval(measuringInterval);
    measuring_.callOnTimeout(this, &WebView::measure);
    // Pictures, fonts and style sheets may arrive after the document calls itself complete.
    connect(page_, &QWebEnginePage::contentsSizeChanged, &measuring_, qOverload<>(&QTimer::start));

    // A page that counts as visible keeps all its pixels, however far out of sight it is.
    resting_.setSingleShot(true);
    resting_.setInterval(restingDelay);
    resting_.callOnTimeout(this, [this] {
        if (height() > 0 && visibleRegion().isEmpty()) page_->setVisible(false);
    });

    // The pages share one process, so its end would leave them all blank. One more try cannot become a loop.
    connect(page_, &QWebEnginePage::renderProcessTerminated, this, &WebView::load,
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    load();
}

WebView::~WebView() = default;

void WebView::paintEvent(QPaintEvent*) {
    wake();
    // Being painted is the only notice that an ancestor has scrolled.
    if (viewport_->height() < height()) QTimer::singleShot(0, this, &WebView::followVisiblePart);
}

void WebView::resizeEvent(QResizeEvent*) {
    if (viewport_->width() == width()) return;
    if (fit_ == Fit::done) fit_ = Fit::due;
    viewport_->resize(width(), viewport_->height());
    measuring_.start();
}

void WebView::showEvent(QShowEvent*) {
    measuring_.start();
}

void WebView::load() {
    isParsed_ = false;
    page_->show(html_, [this] {
        isParsed_ = true;
        page_->evaluate(userScript_);
        measure();
    });
}

void WebView::wake() {
    page_->setVisible(true);
    resting_.start();
}

void WebView::measure() {
    // The engine does not learn the size of a hidden view.
    if (!isParsed_ || !isVisible() || width() == 0) return;
    wake();
    const QSize size = viewport_->size();
    page_->evaluate(QString(measureDocument).arg(size.width()).arg(size.height()),
                    [this, size](const QVariant& result) {
                        if (!result.isValid()) return;
                        if (result.toDouble() < 0 || size != viewport_->size()) return measuring_.start();
                        setContentHeight(static_cast<int>(std::min<double>(result.toDouble(), QWIDGETSIZE_MAX - 1)));
                    });
}

void WebView::setContentHeight(int height) {
    setFixedHeight(height);

    int viewportHeight = viewport_->height();
    if (fit_ == Fit::due) {
        fit_ = Fit::done;
        viewportHeight = std::clamp(height, 1, maxViewportHeight);
    } else if (height > viewportHeight) {
        // Content that is sized by the viewport outgrows any viewport. One that fills the screen can show it all.
        fit_ = Fit::outgrown;
        viewportHeight = std::max(viewportHeight, screen()->size().height());
    }
    if (viewportHeight != viewport_->height()) {
        viewport_->resize(width(), viewportHeight);
        measuring_.start();
    }
    followVisiblePart();
}

void WebView::followVisiblePart() {
    const QRect visible = visibleRegion().boundingRect();
    const int lowestTop = std::max(0, height() - viewport_->height());
    const bool isCovered = visible.isEmpty() || viewport_->geometry().contains(visible);
    const int top =
        std::clamp(isCovered ? viewport_->y() : visible.center().y() - viewport_->height() / 2, 0, lowestTop);
    if (top == 0 && viewport_->y() == 0) return;
    page_->evaluate(QString(scrollDocument).arg(top), [this, top](const QVariant&) { viewport_->move(0, top); });
}

}  // namespace penvale
