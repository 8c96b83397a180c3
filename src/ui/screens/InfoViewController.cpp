/*
 * Lays a heading over the top of a scrolling table and gives the table an inset as high as the
 * heading, so that the rows start below it and pass beneath it when scrolled. The bottom bar's
 * height becomes the inset at the other end.
 */
#include "ui/screens/InfoViewController.h"

#include <cstdio>

#include <QPainter>
#include <QVBoxLayout>

#include "ui/kit/ScrollView.h"
#include "ui/screens/BottomBarViewController.h"
#include "ui/views/Factories.h"
#include "ui/views/KeyValueCell.h"

namespace penvale {
namespace {

constexpr QMargins titleMargins(16, 12, 32, 12);

class HeaderView : public QWidget {
public:
    HeaderView(std::string_view heading, QWidget* parent)
        : QWidget(parent), color_(Penvale::appearance().views.main.backgroundColor) {
        makeLayout<QVBoxLayout>(this, titleMargins)
            ->addWidget(makeLabel(heading, Penvale::appearance().labels.h2, Qt::AlignLeft));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // Without a background colour nothing is painted, and the rows show through behind the
        // heading.
        if (color_) QPainter(this).fillRect(rect(), masked(*color_, makeHeaderLayer()));
    }

private:
    std::optional<QColor> color_;
};

}  // namespace

// The table is created first, so the header, a later child of the same parent, is stacked above
// it.
InfoViewController::InfoViewController(std::string_view heading, const KeyValueRows& dictionary)
    : tableView_(makeKeyValueTable(dictionary, this)), headerView_(new HeaderView(heading, this)) {
    setBackgroundColor(Penvale::appearance().views.main.backgroundColor);
    setLeftBarButtonItem(makeClose([this] {
        // The copy lets the action replace the member while it runs.
        if (const auto action = cancelAction) action();
    }));
}

InfoViewController::~InfoViewController() {
    std::puts("InfoViewController has been deinited");
}

void InfoViewController::viewWillAppear(bool) {
    followBottomBar(*this, [this](int height) { tableView_->setBottomInset(height); });
}

void InfoViewController::viewDidLayoutSubviews() {
    const QRect area = safeArea();
    headerView_->setGeometry(area.x(), area.y(), area.width(), headerView_->heightForWidth(area.width()));
    tableView_->setGeometry(0, area.y(), width(), height() - area.y());
    // Needs the header's height from just above. With the safe area at 44 and a header 56 high,
    // the table starts at 44 and its first row rests at 100.
    tableView_->setTopInset(headerView_->height());
}

}  // namespace penvale
