// A debug build's first scene, where a tester picks the web API to start against.
#pragma once

#include "stage/View.h"

namespace quorvel {

struct Services;

class PreScene final : public Scene {
public:
    explicit PreScene(Services& services);

private:
    void useServer(const QString& base);

    Services& m_services;
};

} // namespace quorvel
