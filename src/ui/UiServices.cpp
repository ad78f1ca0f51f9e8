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
    // Once the dialog stands on the screen, the notice above it gives way to its title and buttons.
    dialogs.opening.listen(owner(), [this](const QString&) { clock.after(owner(), 0ms, [this] { ui.placeToast(); }); });
}

} // namespace quorvel
