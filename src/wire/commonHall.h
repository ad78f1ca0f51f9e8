// A second name for the reward messages.
#pragma once

#include "wire/common_php.pb.h"

namespace commonHall_pb = common_php_pb;
