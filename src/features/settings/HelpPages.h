// The help pages, "Hall/help/help_<list>_<page>.png": pictures with words on them, drawn like the rest of the theme
// in the player's language. The three-card hands, the buttons of the three-card table, and the rules of the games.
#pragma once

#include <QString>

#include <vector>

namespace quorvel {

class Stage;

// The pages of each help list, in order: list 2 has only its second page.
struct HelpList {
    int number;
    std::vector<int> pages;
};
inline const std::vector<HelpList> helpLists{{1, {1}}, {2, {2}}, {3, {1, 2, 3, 4}}};

QString helpPicture(int list, int page);

// Draws the pages on this stage from now on. The stage outlives the services, so this holds nothing else.
void defineHelpPages(Stage& stage);

} // namespace quorvel
