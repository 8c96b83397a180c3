/*
 * Puts the fields of a theme record onto a widget through its setters. Nothing here ties the
 * widget to the record, so a later change of the theme needs another call.
 */
#include "ui/theme/Styling.h"

#include "ui/kit/Label.h"
#include "ui/kit/NavigationController.h"

namespace penvale {

void apply(const SigvoAppearance::ViewAppearance& appearance, View& view) {
    view.setBackgroundColor(appearance.backgroundColor);
    view.setBorder(appearance.borderColor, appearance.borderWidth);
    view.setCornerRadius(appearance.cornerRadius);
}

void apply(const SigvoAppearance::LabelAppearance& appearance, Label& label) {
    label.setTextColor(appearance.color);
    label.setTextFont(appearance.font);
}

// The presentation style is not part of the record: the caller chooses it, and it is full screen
// if left out.
void apply(const SigvoAppearance::NavigationControllerAppearance& appearance, NavigationController& controller,
           ModalPresentationStyle presentationStyle) {
    NavigationBar& bar = controller.navigationBar();
    bar.setTintColor(appearance.tintColor);
    bar.setBarTintColor(appearance.barTintColor);
    bar.setShadowImage(appearance.shadowImage);
    bar.setBackgroundImage(appearance.backgroundImage);
    controller.setModalPresentationStyle(presentationStyle);
}

}  // namespace penvale
