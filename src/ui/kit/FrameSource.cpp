/*
 * Keeps the one source of pictures that the whole process shares: a camera made on first use,
 * until `install` swaps in another and hands back the old one.
 */
#include "ui/kit/FrameSource.h"

#include <utility>

#include "core/Immortal.h"
#include "ui/kit/Camera.h"

namespace penvale {
namespace {

std::shared_ptr<FrameSource>& installed() {
    static Immortal<std::shared_ptr<FrameSource>> source(std::make_shared<Camera>());
    return *source;
}

}  // namespace

std::shared_ptr<FrameSource> FrameSource::shared() {
    return installed();
}

std::shared_ptr<FrameSource> FrameSource::install(std::shared_ptr<FrameSource> source) {
    return std::exchange(installed(), std::move(source));
}

}  // namespace penvale
