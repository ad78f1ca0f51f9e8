#include "core/LanguageMgr.h"

#include "base/MarkupFill.h"

#include <QDebug>

namespace quorvel {

LanguageMgr::LanguageMgr(const Config& config, Resources& resources) : m_config(config), m_texts(resources, "texts") {}

QString LanguageMgr::getLocalLanguage(const QString& key, const QStringList& values) const
{
    const Json entry = m_texts[key];
    if (const Json text = entry[languageName(m_config.language)]; text.isText())
        return fillList(text.text(), values);
    if (const Json text = entry["Default"]; text.isText())
        return text.text();
    if (const Json text = entry["English"]; text.isText())
        return fillList(text.text(), values);

    if (!m_reported.contains(key)) {
        m_reported.insert(key);
        qCritical() << "No text for the key" << key;
    }
    return textNotFound;
}

QString LanguageMgr::markup(const QString& key, const QStringList& values) const
{
    QStringList literal;
    for (const QString& value : values)
        literal.append(escapeMarkup(value));
    return getLocalLanguage(key, literal);
}

QStringList LanguageMgr::getLocalTable(const QString& key) const
{
    const Json value = m_texts[key][languageName(m_config.language)];
    return value.isText() ? QStringList{value.text()} : textsOf(value);
}

} // namespace quorvel
