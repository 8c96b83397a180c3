#pragma once

#include <string_view>

#include <penvale/KeyValueRow.h>
#include <penvale/Result.h>

namespace penvale {

class ViewController;

enum class Decision { confirm, decline };

/// Shows `rows` over `presenter`, for the person to confirm or decline them. Fails with `canceled` if they close the
/// screen. Calls back once, when the screen has gone; never if the window of `presenter` goes first. Main queue only.
void askForDecision(std::string_view heading, const KeyValueRows& rows, ViewController& presenter,
                    const Callback<Decision>& callback);

}  // namespace penvale
