// The older three-card schema: the messages of PrivateConfig_pb, but for the three that ZJH.proto defines anew.
#pragma once

#include "wire/PrivateConfig.pb.h"
#include "wire/PrivateConfigEnums.pb.h"
#include "wire/PrivateConfigRooms.pb.h"
#include "wire/ZJH.pb.h"

namespace ZJH_pb {
using namespace PrivateConfig_pb;
}
