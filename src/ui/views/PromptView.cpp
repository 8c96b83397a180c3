/*
 * Stacks a centred heading and, if a substring is given, a subtitle below it; an empty substring
 * still gets its label, since just its presence is tested.
 */
#include "ui/views/PromptView.h"

#include <QVBoxLayout>

#include "ui/views/Factories.h"

namespace penvale {
namespace {

constexpr QMargins margins(8, 8, 8, 8);
constexpr int spacing = 4;

}  // namespace

PromptView::PromptView(std::string_view prompt, const std::optional<std::string>& substring, QWidget* parent)
    : QWidget(parent) {
    auto* column = makeLayout<QVBoxLayout>(this, margins, spacing);
    column->addWidget(makeLabel(prompt, Penvale::appearance().labels.h2, Qt::AlignCenter));
    if (substring) column->addWidget(makeSubtitle(*substring, Qt::AlignCenter));
}

}  // namespace penvale
