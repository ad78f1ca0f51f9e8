#include "ui/UiServices.h"

#include "platform/Device.h"
#include "ui/theme/Artwork.h"

namespace quorvel {

UiServices::UiServices(Device& device, Stage& stage)
    : CoreServices(device), stage(stage), animations(stage, device.resources), heads(*this, stage),
      ui(stage, sound, animations, heads, device.deployment.pageOrigins()), dialogs(stage, log)
{
    defineArtwork(stage.gallery(), clock);
    stage.setTranslator(owner(), [this](const QString& key) { return texts(key); });
}

} // namespace quorvel
