/*
 * Finds the theme's colours and pictures by name among the Qt resources. The colours come from one
 * JSON catalogue, which is parsed at the first request and then kept, while a picture is read anew
 * on each call and wrapped in an icon engine that draws it from its SVG data. A name that is not
 * there gives an empty optional in both cases.
 */
#include "ui/theme/Assets.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

#include "core/Immortal.h"
#include "core/Json.h"
#include "ui/kit/Strings.h"
#include "ui/theme/Color.h"

namespace penvale {
namespace {

/// Empty if there is no such resource.
QByteArray resource(const QString& path) {
    QFile file(":/penvale/" + path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Qt's own engine for SVG is a plug-in that a host may not ship, and it does not tell the picture's size.
class SvgIconEngine : public QIconEngine {
public:
    // `svg_` is declared before `size_` and so is filled first. The renderer has to read the
    // member, because the parameter has been moved from by then.
    explicit SvgIconEngine(QByteArray svg) : svg_(std::move(svg)), size_(QSvgRenderer(svg_).defaultSize()) {}

    QIconEngine* clone() const override { return new SvgIconEngine(svg_); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {size_}; }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        // Keeps the proportions: a picture drawn at 24 by 24 and asked for at 100 by 40 comes out
        // at 40 by 40.
        return size_.scaled(size, Qt::KeepAspectRatio);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        QSvgRenderer(svg_).render(painter, rect);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(actualSize(size, mode, state));
        // An empty size gives a null pixmap, on which a painter cannot begin.
        if (pixmap.isNull()) return pixmap;
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

private:
    QByteArray svg_;
    QSize size_;
};

}  // namespace

std::optional<QColor> namedColor(std::string_view name) {
    static Immortal<const JsonDocument> catalogue(resource("colors.json").toStdString());

    const auto entry = catalogue->root().member(name);
    if (!entry) return std::nullopt;
    auto color = colorFromHex(entry->member("hex").value().string());
    // `colorFromHex` gives an opaque colour, so the catalogue holds the alpha as a number of its
    // own.
    if (color) color->setAlphaF(static_cast<float>(entry->member("alpha").value().number()));
    return color;
}

std::optional<QIcon> namedImage(std::string_view name) {
    QByteArray svg = resource("images/" + toQString(name) + ".svg");
    if (svg.isEmpty()) return std::nullopt;
    return QIcon(new SvgIconEngine(std::move(svg)));
}

}  // namespace penvale
