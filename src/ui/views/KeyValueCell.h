#pragma once

#include <QWidget>

#include <penvale/KeyValueRow.h>

namespace penvale {

class ScrollView;

/// A caption over a value. It is as high as their texts need.
class KeyValueCell : public QWidget {
public:
    explicit KeyValueCell(const KeyValueRow& data);
};

/// One cell for each row, in their order.
ScrollView* makeKeyValueTable(const KeyValueRows& rows, QWidget* parent = nullptr);

}  // namespace penvale
