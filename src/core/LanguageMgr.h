// Every text of the user interface by key, in the current language. The texts are the JSON files of res/texts.
#pragma once

#include "base/Fill.h"
#include "core/Config.h"
#include "core/TextTable.h"

#include <QSet>

namespace quorvel {

class LanguageMgr {
public:
    LanguageMgr(const Config& config, Resources& resources);

    // The text with its places filled. Where the language has no text, the `Default` text stands in, unfilled; where
    // there is none either, the English one. A key without an entry is a defect, reported once.
    QString getLocalLanguage(const QString& key, const QStringList& values) const;
    QString getLocalLanguage(const QString& key, const auto&... values) const
    {
        return getLocalLanguage(key, QStringList{asText(values)...});
    }
    // The same, for short: texts("laba_remain", 3).
    QString operator()(const QString& key, const auto&... values) const { return getLocalLanguage(key, values...); }

    // For a text that goes into a rich label: the values show literally.
    QString markup(const QString& key, const QStringList& values) const;
    QString markup(const QString& key, const auto&... values) const
    {
        return markup(key, QStringList{asText(values)...});
    }

    // The key's list in the current language, with no fallback; empty when there is none.
    QStringList getLocalTable(const QString& key) const;

    // For keys that come from outside.
    bool has(const QString& key) const { return m_texts[key].isObject(); }

private:
    const Config& m_config;
    TextTable m_texts;
    mutable QSet<QString> m_reported;
};

} // namespace quorvel
