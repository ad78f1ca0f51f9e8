// Resolves picture names to art, and knows the theme's colours, looks and fonts.
#pragma once

#include "base/Json.h"
#include "base/Lifetime.h"
#include "stage/Art.h"

#include <QCache>
#include <QHash>
#include <QSet>
#include <QVariantMap>

namespace quorvel {

class Resources;

// A name is looked up by its stem: a file on the search paths, a file under res/pictures, an entry of the tables in
// res/pictures (see docs/screens.md), then a family that code has defined. "look/<name>" is built in.
class Gallery : private Lifetime {
public:
    using Translator = std::function<QString(const QString& key)>;

    Gallery(Resources& resources, Translator translate);

    // The properties of the theme.
    void setTheme(QVariantMap theme);
    void defineFamily(const QString& prefix, ArtFamily family);
    // One picture made at run time, such as a frame of a sheet.
    void defineFrame(const QString& name, Art art);

    bool has(const QString& name) { return resolve(name).has_value(); }
    // A missing picture is logged once as a defect, and is blank.
    Art art(const QString& name);
    QImage image(const QString& name, double pixelsPerPoint = 1);

    // A colour of the theme ("amount"), or one written out ("#ffd95e").
    QColor color(const QString& name) const;
    Look look(const QString& name) const;
    QFont font(int pixelSize, bool serif = false) const;
    // Of the font file or the system font of that name; the theme's when there is neither.
    QString fontFamily(const QString& name);

    // What the picture files read from disk hold at most, decoded.
    static constexpr qsizetype filesBytes = 16 << 20;

private:
    std::optional<Art> resolve(const QString& name, int aliasDepth = 0);
    std::optional<Art> fromFile(const QString& stem) const;
    std::optional<Art> fromEntry(const QString& stem, const Json& entry, int aliasDepth);
    Look amended(Look look, const QVariantMap& changes) const;

    Resources& m_resources;
    Translator m_translate;
    QVariantMap m_theme;
    QHash<QString, Look> m_looks;
    QHash<QString, ArtFamily> m_families;
    std::optional<QHash<QString, Json>> m_table;
    // Picture files as they were read, and those that are missing: the pixels of those no longer asked for go first.
    QCache<QString, std::optional<Art>> m_files{filesBytes};
    QHash<QString, Art> m_frames;
    QHash<QString, QString> m_fontFamilies; // By file.
    QSet<QString> m_reported;
};

} // namespace quorvel
