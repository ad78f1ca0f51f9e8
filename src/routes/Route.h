// A module path as a typed constant. Screens open each other through these; `app` binds each to its class.
#pragma once

namespace quorvel {

struct NoData {};

// A dialog, and the record that each opening hands to its `onShow`.
template <class Record = NoData>
struct Route {
    using Data = Record;
    const char* path;
};

// A scene, and the record that its constructor gets.
template <class Record = NoData>
struct SceneRoute {
    using Data = Record;
    const char* path;
};

} // namespace quorvel
