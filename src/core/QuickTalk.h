// The canned chat phrases of the tables. The lists are res/texts/phrases.
#pragma once

#include "core/Config.h"
#include "core/TextTable.h"

namespace quorvel {

class QuickTalk {
public:
    QuickTalk(const Config& config, Resources& resources);

    // The phrases of the current language; none before a language is chosen.
    QStringList getHundredMsg() const { return phrases("Hundred"); }
    QStringList getNormalMsg() const { return phrases("Normal"); }

    // A phrase travels by its number, counted from 1. A receiver whose list has none there shows the sender's text.
    static QString phraseAt(const QStringList& phrases, int number, const QString& sentText);

private:
    QStringList phrases(const QString& table) const;

    const Config& m_config;
    TextTable m_tables;
};

} // namespace quorvel
