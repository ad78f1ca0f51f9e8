/*
 * Each of the two picture buttons calls the platform bridge first and then closes the dialog,
 * while the close button and a tap on the mask only close it.
 */
#include "features/profile/UserInfoPhoto.h"

#include "services/Services.h"

namespace quorvel {

UserInfoPhoto::UserInfoPhoto(Services& services) : Dialog(services, "UserInfoPhoto")
{
    services.ui.onClick(find("btnCamera"), [this, &services] {
        services.bridge.openCamera();
        clearDialog();
    });
    services.ui.onClick(find("btnAlbum"), [this, &services] {
        services.bridge.openPhotoIsClip(true);
        clearDialog();
    });
    services.ui.onClick(find("btnClose"), [this] { clearDialog(); });
    find("pnlMask").onTap([this] { clearDialog(); });
}

} // namespace quorvel
