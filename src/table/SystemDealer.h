// The banker of the Hundreds table while no player banks.
#pragma once

#include "ui/UiServices.h"

namespace quorvel {

// The address of its head picture, which differs by language.
inline QString systemDealerHead(const UiServices& services)
{
    return services.heads.getDownUrl(HeadUtils::faceFolder, services.config.language == Language::English ? "51" : "0");
}

} // namespace quorvel
