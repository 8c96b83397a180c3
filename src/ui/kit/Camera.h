#pragma once

#include "ui/kit/FrameSource.h"

namespace penvale {

/// The machine's back camera or, since a desktop has none, its default one.
class Camera final : public FrameSource {
public:
    Status status() override;
    std::unique_ptr<QObject> open(Receiver receiver) override;
};

}  // namespace penvale
