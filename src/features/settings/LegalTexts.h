// The terms of service, the privacy policy and the about text: fixed English texts, the same in every language,
// shown in the long-text dialog.
#pragma once

#include "routes/Tips.h"

namespace quorvel {

struct Services;

enum class LegalText { Terms = 1, Privacy = 2, About = 3 };

struct LegalWords {
    QString heading;
    // Each long body is split in two labels.
    std::vector<QString> bodies;
};

LegalWords legalWords(LegalText text);
// The dialog's title picture and its labels.
LongTipsData legalText(Services& services, LegalText text);

} // namespace quorvel
