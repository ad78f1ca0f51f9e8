// The scenes, in the order in which a player meets them.
#pragma once

#include "routes/Route.h"

namespace quorvel::routes {

inline constexpr SceneRoute<> PreScene{"app.scenes.PreScene"};
inline constexpr SceneRoute<> UpdateScene{"app.scenes.UpdateScene"};
inline constexpr SceneRoute<> DistrictScene{"app.scenes.DistrictScene"};
inline constexpr SceneRoute<> FlashScene{"app.scenes.FlashScene"};
inline constexpr SceneRoute<> LoginScene{"app.publicSrc.Login.LoginScene"};
inline constexpr SceneRoute<> HallScene{"app.scenes.HallScene"};
// The tutorial table, which needs no server.
inline constexpr SceneRoute<> GuideScene{"app.publicSrc.Guide.GuideScene"};

inline constexpr SceneRoute<> GameScene_jindian{"zjh.src.views.GameScene_jindian"};
inline constexpr SceneRoute<> GameScene_exchange{"zjh.src.views.GameScene"};
inline constexpr SceneRoute<> GameScene_laizi{"zjh.src.views.GameScene_laizi"};
inline constexpr SceneRoute<> GameScene_hundreds{"Hundreds.src.views.GameScene"};
inline constexpr SceneRoute<> GameScene_dzpk{"dzpk.src.views.GameScene_dzpk"};

} // namespace quorvel::routes
