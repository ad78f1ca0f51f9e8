// The QML types that are written in C++: Picture, Surface, Template and Scroller.
#pragma once

#include "base/Clock.h"
#include "stage/Art.h"
#include "stage/Node.h"
#include "stage/quick/CellRows.h"
#include "stage/quick/Sector.h"

#include <QQmlComponent>
#include <QQuickItem>

namespace quorvel {

class Backstage;
struct PicturesNode;

// Shows an Art, rasterised at the screen's real pixel size and shared with every item that shows the same.
class PaintedItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool touchable MEMBER m_touchable)
    Q_PROPERTY(QColor tint MEMBER m_tint NOTIFY finishChanged)
    Q_PROPERTY(double grey MEMBER m_grey NOTIFY finishChanged)
    Q_PROPERTY(bool round MEMBER m_round NOTIFY finishChanged)
    // Below 100 only a sector shows, clockwise from the top.
    Q_PROPERTY(double percent READ percent WRITE setPercent NOTIFY finishChanged)
    // Mirrored left to right in its own pixels rather than by a transform, which the software painter would draw
    // the slow way at every frame.
    Q_PROPERTY(bool mirrored MEMBER m_mirrored NOTIFY finishChanged)

public:
    static void repaintBelow(QQuickItem& root);

    double percent() const { return m_percent; }
    void setPercent(double percent);

Q_SIGNALS:
    void finishChanged();

protected:
    explicit PaintedItem(Backstage* backstage);
    Backstage& backstage() const;
    virtual Art art() const = 0;

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    QSGNode* showDraining(std::unique_ptr<PicturesNode> node, const Art& shown, double pixelsPerPoint,
                          QPointF centre) const;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    double pixelsPerPoint() const;
    QImage whole(const Art& art, double pixelsPerPoint) const;
    // Tinted and rounded.
    QImage finished(QImage image, const Art& art, double pixelsPerPoint, const QColor& tint) const;
    QImage undrained(const Art& art, double pixelsPerPoint) const;
    // Whether the sector's end has moved by a pixel on the screen since it was last painted.
    bool sectorMoved(double percent) const;

    // What a draining sector is cut from, by what it was painted of.
    struct Undrained {
        QString plainKey;
        QImage plain;
        QString wholeKey;
        QImage whole;
        std::optional<Sector> sector;
    };

    Backstage* m_backstage;
    bool m_touchable = false;
    QColor m_tint = Qt::white;
    double m_grey = 0;
    bool m_round = false;
    double m_percent = 100;
    // What the sector was last painted at, and the length of its rim in pixels then.
    mutable double m_paintedPercent = 100;
    mutable double m_rimPixels = 0;
    bool m_mirrored = false;
    bool m_paintWhenShown = false;
    mutable std::unique_ptr<Undrained> m_undrained;
};

class PictureItem : public PaintedItem {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY finishChanged)
    Q_PROPERTY(QRectF capInsets MEMBER m_capInsets NOTIFY finishChanged)

public:
    explicit PictureItem(Backstage* backstage = nullptr) : PaintedItem(backstage) {}

    QString name() const { return m_name; }
    void setName(const QString& name);
    Art art() const override { return m_capInsets.isNull() ? m_art : sliced(m_art, m_capInsets); }
    void setArt(Art art);

private:
    void show(Art art);

    QString m_name;
    QRectF m_capInsets;
    Art m_art;
};

// A look of the theme; the other properties override single values of it.
class SurfaceItem : public PaintedItem {
    Q_OBJECT
    Q_PROPERTY(QString look MEMBER m_look NOTIFY lookChanged)
    Q_PROPERTY(QColor topColor MEMBER m_top NOTIFY lookChanged)
    Q_PROPERTY(QColor bottomColor MEMBER m_bottom NOTIFY lookChanged)
    Q_PROPERTY(QColor rimColor MEMBER m_rim NOTIFY lookChanged)
    Q_PROPERTY(double rimWidth MEMBER m_rimWidth NOTIFY lookChanged)
    Q_PROPERTY(double radius MEMBER m_radius NOTIFY lookChanged)
    Q_PROPERTY(QColor ink READ ink NOTIFY lookChanged)

public:
    explicit SurfaceItem(Backstage* backstage = nullptr);

    QColor ink() const { return resolved().ink; }

Q_SIGNALS:
    void lookChanged();

private:
    Art art() const override { return artOf(resolved()); }
    Look resolved() const;

    QString m_look = "plate";
    QColor m_top;
    QColor m_bottom;
    QColor m_rim;
    double m_rimWidth = -1;
    double m_radius = -1;
};

class TemplateItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* content MEMBER content)
    Q_CLASSINFO("DefaultProperty", "content")

public:
    TemplateItem() { setVisible(false); }

    QQmlComponent* content = nullptr;
};

// Scrolls on the stage's clock, which Qt's own Flickable cannot.
class Scroller : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool touchable MEMBER m_touchable)
    Q_PROPERTY(bool scrollEnabled MEMBER m_scrollEnabled)
    Q_PROPERTY(bool horizontal MEMBER m_horizontal NOTIFY arrangementChanged)
    // Rows side by side: 1 is a list, more a grid. With 0, children stay where they are put.
    Q_PROPERTY(int columns MEMBER m_columns NOTIFY arrangementChanged)
    Q_PROPERTY(double spacing MEMBER m_spacing NOTIFY arrangementChanged)
    Q_PROPERTY(double padding MEMBER m_padding NOTIFY arrangementChanged)
    Q_PROPERTY(bool paged MEMBER m_paged NOTIFY arrangementChanged)
    // How far a drag must go to turn the page.
    Q_PROPERTY(double turnDistance MEMBER m_turnDistance)

public:
    explicit Scroller(Backstage* backstage = nullptr);

    Node node();
    QQuickItem& content() { return *m_content; }
    void setContentSize(QSizeF size);
    void arrange();

    double range() const;
    double offset() const { return m_offset; }
    void scrollTo(double offset, Millis duration, Callback arrived = {});
    int page() const { return m_page; }
    void turnTo(int page, bool animated);

    // Points are y-up, in the scroller's own coordinates.
    bool wantsDrag(QPointF travel, double threshold) const;
    void beginDrag(QPointF point);
    void drag(QPointF point);
    void endDrag();
    bool turnWheel(int angle);

    double spacing() const { return m_spacing; }
    double padding() const { return m_padding; }
    // Made on first use; from then on the content holds only the cells, and its length is theirs.
    CellRows& cells();

    Callback reachedStart;
    Callback reachedEnd;
    std::function<void(int)> turned;

Q_SIGNALS:
    void arrangementChanged();

private:
    void updatePolish() override { arrange(); }
    void geometryChange(const QRectF& now, const QRectF& before) override;
    double arrangeRows();
    bool sideways() const { return m_horizontal || m_paged; }
    double along(QSizeF size) const { return sideways() ? size.width() : size.height(); }
    double along(QPointF point) const { return sideways() ? -point.x() : point.y(); }
    void setOffset(double offset);
    void reportEdge();

    Backstage* m_backstage;
    QQuickItem* m_content;
    SurfaceItem* m_thumb = nullptr;
    std::unique_ptr<CellRows> m_cells;
    bool m_touchable = true;
    bool m_scrollEnabled = true;
    bool m_horizontal = false;
    int m_columns = 1;
    double m_spacing = 0;
    double m_padding = 0;
    bool m_paged = false;
    double m_turnDistance = 60;

    double m_offset = 0;
    int m_page = 0;
    bool m_dragging = false;
    bool m_edgeReported = false;
    double m_dragOrigin = 0;
    double m_dragStartOffset = 0;
    double m_velocity = 0;
    Millis m_draggedAt{0};
};

} // namespace quorvel
