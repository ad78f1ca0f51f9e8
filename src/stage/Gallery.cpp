/*
 * Finds the art for a picture's name. resolve asks the families first, then the defined frames,
 * the files and last the picture table, whose entries may name other pictures and so lead back
 * into resolve. The theme supplies the colours, looks and fonts that such entries are composed
 * from, so setTheme comes before them. Files and the table are cached until the resources are
 * purged.
 */
#include "stage/Gallery.h"

#include "platform/Resources.h"

#include <QDebug>
#include <QFontDatabase>
#include <QJsonObject>
#include <QPainter>
#include <QSvgRenderer>

namespace quorvel {
namespace {

constexpr Size defaultSize{64, 64};
// Ends a circle of entries that name each other: at this depth another reference counts as not
// found.
constexpr int longestAliasChain = 4;

std::optional<Art> loadFile(const QString& path)
{
    if (!path.endsWith(".svg")) {
        const QImage image(path);
        return image.isNull() ? std::nullopt : std::optional(artOf(image));
    }
    // Kept as a drawing and rendered anew at each size, unlike the decoded pixels above. It is
    // shared because the paint function gets copied and a renderer cannot be.
    const auto drawing = std::make_shared<QSvgRenderer>(path);
    if (!drawing->isValid())
        return std::nullopt;
    return Art{.key = path, .naturalSize = drawing->defaultSize(), .paint = [drawing](QPainter& painter, Size size) {
                   drawing->render(&painter, QRectF({}, size));
               }};
}

QRectF middleOf(Size size, double share)
{
    return {centreOf(size * (1 - share)), size * share};
}

} // namespace

Gallery::Gallery(Resources& resources, Translator translate) : m_resources(resources), m_translate(std::move(translate))
{
    // Names without a file are cached too, so a file that arrives later is noticed only after a
    // purge.
    resources.purged.listen(owner(), [this] {
        m_table.reset();
        m_files.clear();
    });
    defineFamily("look", [this](const QString& name) {
        Art art = artOf(look(name));
        art.naturalSize = defaultSize;
        return art;
    });
}

void Gallery::setTheme(QVariantMap theme)
{
    // The theme is replaced before the loop, because color reads it for the looks. Each look
    // starts with the theme's text colour as its ink and changes only what it lists.
    m_theme = std::move(theme);
    const QVariantMap looks = m_theme["looks"].toMap();
    for (auto entry = looks.begin(); entry != looks.end(); ++entry)
        m_looks[entry.key()] = amended({.ink = color("text")}, entry->toMap());
}

void Gallery::defineFamily(const QString& prefix, ArtFamily family)
{
    m_families[prefix] = std::move(family);
}

void Gallery::defineFrame(const QString& name, Art art)
{
    // Stored under the same stem that resolve looks up; a frame is found before a file of that
    // stem.
    m_frames[Resources::stemOf(name)] = std::move(art);
}

Art Gallery::art(const QString& name)
{
    if (auto found = resolve(name))
        return *std::move(found);
    // Reported once for each name, since a missing picture may be asked for again and again. The
    // caller gets art of no size that paints nothing.
    if (!m_reported.contains(name)) {
        m_reported.insert(name);
        qCritical() << "Missing picture" << name;
    }
    return {.naturalSize = {0, 0}};
}

QImage Gallery::image(const QString& name, double pixelsPerPoint)
{
    Art found = art(name);
    // Without the bleed the image is exactly the natural size, and a shadow beyond the box is cut
    // off.
    found.bleed = 0;
    return rasterise(found, found.naturalSize, pixelsPerPoint);
}

QColor Gallery::color(const QString& name) const
{
    // The theme's names win; other names are read as Qt does, such as "transparent" or a hex
    // value.
    const QColor found = m_theme.contains(name) ? m_theme[name].value<QColor>() : QColor(name);
    if (!found.isValid())
        qCritical() << "Missing colour" << name;
    return found;
}

Look Gallery::look(const QString& name) const
{
    if (!m_looks.contains(name))
        qCritical() << "Missing look" << name;
    return m_looks.value(name);
}

QFont Gallery::font(int pixelSize, bool serif) const
{
    QFont font(m_theme[serif ? "serif" : "sans"].toString());
    font.setPixelSize(std::max(pixelSize, 1));
    font.setBold(true);
    return font;
}

// The name may be a font file among the resources or an installed family; anything else falls back
// to the theme's sans font.
QString Gallery::fontFamily(const QString& name)
{
    const QString standard = m_theme["sans"].toString();
    const auto path = m_resources.find(name);
    if (!path)
        return QFontDatabase::hasFamily(name) ? name : standard;
    // An empty family means that this file is not registered yet. One that fails to register is
    // stored as the standard font, so it is not tried again.
    QString& family = m_fontFamilies[*path];
    if (family.isEmpty())
        family = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(*path)).value(0, standard);
    return family;
}

std::optional<Art> Gallery::resolve(const QString& name, int aliasDepth)
{
    // Families come first and skip the caches: a chip's name holds any amount, and a point that is no suffix.
    const qsizetype slash = name.indexOf(u'/');
    // Without a slash, left and mid both give the whole name. A family that declines lets the
    // search go on below.
    if (const auto family = m_families.constFind(name.left(slash)); family != m_families.constEnd()) {
        if (auto made = (*family)(name.mid(slash + 1)))
            return made;
    }

    const QString stem = Resources::stemOf(name);
    if (const auto frame = m_frames.constFind(stem); frame != m_frames.constEnd())
        return *frame;
    // A null pointer means that the stem was never tried; a stored empty value means that it has
    // no file, and the search moves on to the table.
    if (const std::optional<Art>* file = m_files.object(stem)) {
        if (*file)
            return *file;
    } else if (std::optional<Art> read = fromFile(stem)) {
        // A picture's art holds its decoded pixels; a drawing's, only what it draws.
        const bool pixels = read->key.startsWith(QLatin1String("image:"));
        // The cost in bytes, so that large pictures fill the cache sooner: 200 by 100 counts as
        // 80001.
        const qsizetype bytes = pixels ? qsizetype(read->naturalSize.width() * read->naturalSize.height() * 4) + 1 : 1;
        // The cache owns what it is given and may delete it at once if it costs too much, so a
        // copy goes in and the value itself is returned.
        m_files.insert(stem, new std::optional<Art>(*read), bytes);
        return read;
    } else {
        m_files.insert(stem, new std::optional<Art>(), 1);
    }

    if (!m_table)
        m_table = m_resources.table("pictures");
    const auto entry = m_table->constFind(stem);
    return entry == m_table->constEnd() ? std::nullopt : fromEntry(stem, *entry, aliasDepth);
}

std::optional<Art> Gallery::fromFile(const QString& stem) const
{
    for (const QString& name : {stem, "pictures/" + stem}) {
        if (const auto path = m_resources.findByStem(name + ".png", {"png", "jpg", "svg"})) {
            if (auto art = loadFile(*path))
                return art;
        }
    }
    return std::nullopt;
}

// Composes an entry from back to front: another picture or a plate, an inset picture, then a line
// of text. Colours, text and font are settled here, not while painting. If a named picture cannot
// be found, the whole entry fails rather than being drawn in part.
std::optional<Art> Gallery::fromEntry(const QString& stem, const Json& entry, int aliasDepth)
{
    // A text names another picture.
    if (entry.isText())
        return aliasDepth == longestAliasChain ? std::nullopt : resolve(entry.text(), aliasDepth + 1);

    std::optional<Art> base;
    if (entry["alias"].isText() &&
        (aliasDepth == longestAliasChain || !(base = resolve(entry["alias"].text(), aliasDepth + 1))))
        return std::nullopt;
    Look plate = entry["look"].isText() ? look(entry["look"].text()) : Look{.ink = color("text")};
    // The entry's own values go over those of the look it names.
    plate = amended(plate, entry.value().toObject().toVariantMap());
    const bool plated = plate.top.alpha() > 0 || plate.bottom.alpha() > 0 || plate.rimWidth > 0;
    if (!base && plated)
        base = artOf(plate);

    // A plate has no natural size of its own, so it gets the default unless the entry gives one.
    Size natural = base && base->naturalSize.isValid() ? base->naturalSize : defaultSize;
    if (const Json size = entry["size"]; size.isArray())
        natural = Size(size.at(0).number().value_or(0), size.at(1).number().value_or(0));

    // A picture drawn in the middle of the plate, keeping its proportions.
    std::optional<Art> inset;
    if (entry["picture"].isText() &&
        (aliasDepth == longestAliasChain || !(inset = resolve(entry["picture"].text(), aliasDepth + 1))))
        return std::nullopt;
    const QString text = entry["caption"].isText() ? m_translate(entry["caption"].text()) : entry["text"].text();
    const double share = entry["fill"].number().value_or(base ? 0.7 : 1);
    // With a natural height of 64 and a share of 0.7 the letters are 32 pixels high. This follows
    // the natural size, so a larger box does not enlarge the text; a smaller one shrinks it.
    const QFont lettering = font(entry["fontSize"].intOr(int(natural.height() * share * 0.72)), entry["serif"].isSet());
    const QColor outline = color(entry["outline"].text("transparent"));

    const auto paint = [=](QPainter& painter, Size size) {
        if (base && base->paint)
            base->paint(painter, size);
        if (inset && inset->paint) {
            const QRectF room = middleOf(size, share);
            // An inset of 20 by 40 in a room of 70 by 70 is drawn at 35 by 70.
            QRectF fitted({}, inset->naturalSize.scaled(room.size(), Qt::KeepAspectRatio));
            fitted.moveCenter(room.center());
            painter.save();
            painter.translate(fitted.topLeft());
            inset->paint(painter, fitted.size());
            painter.restore();
        }
        // On a base of 100 by 50 the text keeps 8 clear on each side; without a base it may use
        // the full width.
        const double margin = base ? std::min(size.height(), size.width()) * 0.16 : 0;
        if (!text.isEmpty())
            paintText(painter, {margin, 0, size.width() - 2 * margin, size.height()}, text, lettering, plate.ink,
                      outline);
    };
    // The key follows what the inset draws, as a calendar's day.
    return Art{.key = stem + u':' + text + (inset ? u':' + inset->key : QString()),
               .naturalSize = natural,
               .paint = paint,
               .bleed = base ? base->bleed : 0,
               .elastic = !base || base->elastic};
}

// Fields that the changes do not mention keep their value, so looks can be layered.
Look Gallery::amended(Look look, const QVariantMap& changes) const
{
    for (auto [key, field] :
         {std::pair{"top", &look.top}, {"bottom", &look.bottom}, {"rim", &look.rim}, {"ink", &look.ink}}) {
        if (changes.contains(key))
            *field = color(changes[key].toString());
    }
    for (auto [key, field] :
         {std::pair{"rimWidth", &look.rimWidth}, {"radius", &look.radius}, {"shadow", &look.shadow}})
        *field = changes.value(key, *field).toDouble();
    look.gloss = changes.value("gloss", look.gloss).toBool();
    // A new top alone means a flat colour; otherwise it would fade into the bottom of the look
    // beneath.
    if (changes.contains("top") && !changes.contains("bottom"))
        look.bottom = look.top;
    return look;
}

} // namespace quorvel
