#pragma once

#include <penvale/Penvale.h>
#include <penvale/ui/SigvoAppearance.h>

#include "ui/kit/ViewController.h"

// Puts records of the theme onto the kit's widgets. Including this file is enough to use `Penvale::appearance()`.

namespace penvale {

class Label;

void apply(const SigvoAppearance::ViewAppearance& appearance, View& view);
void apply(const SigvoAppearance::LabelAppearance& appearance, Label& label);
void apply(const SigvoAppearance::NavigationControllerAppearance& appearance, NavigationController& controller,
           ModalPresentationStyle presentationStyle = ModalPresentationStyle::fullScreen);

}  // namespace penvale
