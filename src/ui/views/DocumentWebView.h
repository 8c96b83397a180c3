/*
 * Hands a document's snippet to the web view together with a script that adds a viewport tag
 * asking for the width of the device. The script appends to `document.head`, so the page must have
 * one when it runs.
 */
#pragma once

#include <string_view>

#include "ui/kit/WebView.h"

namespace penvale {

/// Shows the snippet of a document.
class DocumentWebView : public WebView {
public:
    // The script has to be static, because an ordinary field would not yet exist when the base
    // class is constructed.
    explicit DocumentWebView(std::string_view snippet) : WebView(snippet, userScript) {}

private:
    static constexpr auto userScript =
        "var meta = document.createElement('meta');\n"
        "meta.setAttribute('name', 'viewport');\n"
        "meta.setAttribute('content', 'width=device-width');\n"
        "meta.setAttribute('initial-scale', '1.0');\n"
        "meta.setAttribute('maximum-scale', '1.0');\n"
        "meta.setAttribute('minimum-scale', '1.0');\n"
        "meta.setAttribute('user-scalable', 'no');\n"
        "document.head.appendChild(meta);";
};

}  // namespace penvale
