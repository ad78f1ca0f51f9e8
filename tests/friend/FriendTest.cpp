#include "driver/Player.h"
#include "routes/Engagement.h"

TEST(Placeholder, Builds) {}
