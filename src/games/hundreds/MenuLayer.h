// The Hundreds table's drop-down menu: leave, or read the rules.
#pragma once

#include "ui/Dialog.h"

namespace quorvel::hundreds {

class MenuLayer : public Dialog {
public:
    explicit MenuLayer(UiServices& services);

    void onShow(const Weak<Scene>& scene);
    // Slides out first.
    void closeUI();

private:
    void onEntry(const char* name, Callback action);

    UiServices& m_services;
    Weak<Scene> g_scene;
    Node m_panel;
    Point m_rest;
    bool isTouch = false;
};

} // namespace quorvel::hundreds
