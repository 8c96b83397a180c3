#include "ui/kit/ConfinedWebPage.h"

#include <algorithm>
#include <filesystem>

#include <QColor>
#include <QFile>
#include <QFontInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

#include "platform/HostConfiguration.h"
#include "ui/kit/Font.h"

namespace penvale {
namespace {

namespace fs = std::filesystem;

/// `setHtml` fails near 2 MB, so it loads only this, and the HTML is then written into it. The policy stays in force.
constexpr auto emptyDocument = R"html(<meta http-equiv="Content-Security-Policy" content="default-src 'none';
    img-src file: data:; font-src file: data:; style-src file: data: 'unsafe-inline'">)html";

/// Drops what acts without a request that could be refused: a refresh to "about:blank", and hints to connect ahead.
constexpr auto writeDocument = R"js((([html]) => {
    const parsed = new DOMParser().parseFromString(html, 'text/html');
    for (const element of parsed.querySelectorAll('meta[http-equiv], link:not([rel="stylesheet" i])')) element.remove();
    const doctype = parsed.doctype ? new XMLSerializer().serializeToString(parsed.doctype) : '';
    document.open();
    document.write(doctype + parsed.documentElement.outerHTML);
    document.close();
})(%1))js";

/// Links and ".." are resolved first.
bool isInBundleFolder(const QUrl& url) {
    if (!url.isLocalFile() || !url.host().isEmpty()) return false;
    std::error_code ignored;
    const fs::path folder = fs::canonical(hostConfiguration().bundleFolder, ignored);
    const fs::path file = fs::canonical(QFile::encodeName(url.toLocalFile()).toStdString(), ignored);
    return !folder.empty() && std::ranges::mismatch(folder, file).in1 == folder.end();
}

class RequestFilter : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& request) override {
        const QUrl url = request.requestUrl();
        request.block(url.scheme() != "data" && !isInBundleFolder(url));
    }
};

/// Has an effect only before the engine's first use, and leaves the host's own choices alone.
void configureEngine() {
    // With OpenGL the first view recreates the host's window, paints over its siblings and ignores fades.
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");

    // Otherwise every page takes a process.
    constexpr auto flagsVariable = "QTWEBENGINE_CHROMIUM_FLAGS";
    const QByteArray limit = "--renderer-process-limit=";
    const QByteArray flags = qgetenv(flagsVariable);
    if (!flags.contains(limit)) qputenv(flagsVariable, (flags + ' ' + limit + '1').trimmed());
}

}  // namespace

std::shared_ptr<QWebEngineProfile> ConfinedWebPage::sharedProfile() {
    static std::weak_ptr<QWebEngineProfile> shared;
    if (auto profile = shared.lock()) return profile;

    configureEngine();
    // A profile without a name is off the record.
    auto profile = std::make_shared<QWebEngineProfile>();
    profile->setUrlRequestInterceptor(new RequestFilter(profile.get()));

    QWebEngineSettings& settings = *profile->settings();
    for (const auto attribute : {QWebEngineSettings::AutoLoadIconsForPage, QWebEngineSettings::ErrorPageEnabled,
                                 QWebEngineSettings::JavascriptEnabled, QWebEngineSettings::ShowScrollBars}) {
        settings.setAttribute(attribute, false);
    }
    const QString family = QFontInfo(systemFont(settings.fontSize(QWebEngineSettings::DefaultFontSize))).family();
    settings.setFontFamily(QWebEngineSettings::StandardFont, family);
    settings.setFontFamily(QWebEngineSettings::SansSerifFont, family);

    shared = profile;
    return profile;
}

ConfinedWebPage::ConfinedWebPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {
    setBackgroundColor(Qt::transparent);
}

void ConfinedWebPage::show(const QString& html, std::function<void()> onParsed) {
    const auto write = [this, html, onParsed = std::move(onParsed)] {
        const QByteArray arguments = QJsonDocument(QJsonArray{html}).toJson(QJsonDocument::Compact);
        evaluate(QString(writeDocument).arg(QString::fromUtf8(arguments)), [onParsed](const QVariant&) { onParsed(); });
    };
    connect(this, &QWebEnginePage::loadFinished, this, write, Qt::SingleShotConnection);

    isEmptyDocumentExpected_ = true;
    const fs::path folder = fs::absolute(hostConfiguration().bundleFolder) / "";
    setHtml(emptyDocument, QUrl::fromLocalFile(QFile::decodeName(folder.c_str())));
}

void ConfinedWebPage::evaluate(const QString& script, std::function<void(const QVariant&)> onResult) {
    runJavaScript(script, QWebEngineScript::ApplicationWorld,
                  [page = lifetime_.weak(), onResult = std::move(onResult)](const QVariant& result) {
                      if (onResult && !page.expired()) onResult(result);
                  });
}

bool ConfinedWebPage::acceptNavigationRequest(const QUrl&, NavigationType, bool) {
    return std::exchange(isEmptyDocumentExpected_, false);
}

}  // namespace penvale
