// The three screens that show how hands rank, strongest first. A tap on the background closes each.
#pragma once

#include "ui/Dialog.h"

namespace quorvel {

// The classic three-card game.
class PaiXingLayer : public Dialog {
public:
    explicit PaiXingLayer(UiServices& services);
};

// The three-card game with wild cards.
class TSPaiXingLayer : public Dialog {
public:
    explicit TSPaiXingLayer(UiServices& services);
};

// Texas hold'em.
class CardTypeLayer : public Dialog {
public:
    explicit CardTypeLayer(UiServices& services);
};

} // namespace quorvel
