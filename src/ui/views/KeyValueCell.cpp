/*
 * Builds a scrolling column of cells, a subtitle over a value in each; labels and cells are made
 * without a parent because the layout they are added to supplies one, and an empty list gives an
 * empty table.
 */
#include "ui/views/KeyValueCell.h"

#include <QVBoxLayout>

#include "ui/kit/ScrollView.h"
#include "ui/views/Factories.h"

namespace penvale {
namespace {

constexpr QMargins textMargins(16, 16, 16, 14);
constexpr int textSpacing = 8;

}  // namespace

KeyValueCell::KeyValueCell(const KeyValueRow& data) {
    auto* column = makeLayout<QVBoxLayout>(this, textMargins, textSpacing);
    column->addWidget(makeSubtitle(data.title, Qt::AlignLeft));
    column->addWidget(makeValue(data.value, Qt::AlignLeft));
}

ScrollView* makeKeyValueTable(const KeyValueRows& rows, QWidget* parent) {
    auto* table = new ScrollView(parent);
    for (const KeyValueRow& row : rows) table->column().addWidget(new KeyValueCell(row));
    return table;
}

}  // namespace penvale
