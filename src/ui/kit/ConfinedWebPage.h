#pragma once

#include <functional>
#include <memory>

#include <QWebEnginePage>

#include "core/Ownership.h"

namespace penvale {

/// A page for HTML that comes from outside. The HTML's scripts do not run, it cannot navigate, it loads nothing but
/// "data:" addresses and files inside the host's bundle folder, and nothing of it is written to disk.
class ConfinedWebPage : public QWebEnginePage {
public:
    /// What the pages share. It has to outlive them.
    static std::shared_ptr<QWebEngineProfile> sharedProfile();

    ConfinedWebPage(QWebEngineProfile* profile, QObject* parent);

    /// Shows `html`, of any size, with the bundle folder as its base address. `onParsed` is called when its elements
    /// are there; its pictures and style sheets may still be loading.
    void show(const QString& html, std::function<void()> onParsed);

    /// Runs a script of our own. `onResult` is not called once the page is being destroyed.
    void evaluate(const QString& script, std::function<void(const QVariant&)> onResult = {});

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

    /// Stays silent: a message may quote the HTML.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}

private:
    bool isEmptyDocumentExpected_ = false;
    Lifetime lifetime_;
};

}  // namespace penvale
