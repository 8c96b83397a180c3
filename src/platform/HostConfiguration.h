#pragma once

#include <penvale/Configuration.h>

namespace penvale {

/// What the host gave to `Penvale::configure`, or the defaults.
Configuration hostConfiguration();

void setHostConfiguration(Configuration configuration);

}  // namespace penvale
