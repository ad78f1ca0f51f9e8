// What the stage keeps beside a Qt Quick item to make a node of it.
#pragma once

#include "base/Signal.h"
#include "stage/View.h"
#include "stage/Widgets.h"

#include <QQuickItem>

#include <optional>

namespace quorvel {

class Backstage;
class Performance;

// Made when code first asks for an item, and deleted with it. It is also the item's transform.
class NodeState : public QQuickTransform {
    Q_OBJECT

public:
    struct Pose {
        double scaleX = 1;
        double scaleY = 1;
        double rotation = 0;
        double turn = 0;
        bool mirrored = false;
    };

    NodeState(Backstage& backstage, QQuickItem& item);
    ~NodeState() override;

    Point position() const;
    void setPosition(Point position);
    Point anchor() const { return m_anchor; }
    void setAnchor(Point anchor);
    void setSize(Size size);
    // Leaves the placing to the item's new parent.
    void forgetPosition() { m_position.reset(); }

    Pose pose() const;
    void setPose(const Pose& pose);
    // The scale that the subtree's pictures are rasterised for.
    double sharpness() const { return m_sharpness; }
    void setSharpness(double scale);

    void attachTo(QQuickItem& parent);
    void detach();
    void remove();
    bool isRemoved() const { return m_removed; }

    void stopActions(std::optional<int> tag);

    void watchEditing();

    Backstage& backstage;
    QQuickItem& item;
    Lifetime lifetime;
    int tag = 0;
    bool kept = false;
    QColor tint = Qt::white;

    View* view = nullptr;
    std::unique_ptr<View> ownedView;
    Signal<> entered;
    Signal<> exited;

    std::vector<std::shared_ptr<Performance>> performances;

    bool touchEnabled = false;
    bool swallowsTouches = true;
    bool touchableWhenHidden = false;
    TouchHandler touchHandler;
    Callback valueChanged;
    std::function<void(EditBox::Event)> editListener;

private Q_SLOTS:
    void editFocusChanged(bool focused);
    void textEdited();
    void editReturned();

private:
    void applyTo(QMatrix4x4* matrix) const override;
    void takeOverFromLayout();
    void followParent();
    void place();
    void announceEntry();
    void announceExit();
    void reportEdit(EditBox::Event event);

    Point m_anchor;
    std::optional<Point> m_position;
    QMetaObject::Connection m_parentResized;
    std::optional<Pose> m_pose;
    double m_sharpness = 1;
    bool m_followsOwnSize = false;
    bool m_onStage;
    bool m_removing = false;
    bool m_removed = false;
    bool m_watchesEditing = false;
};

// The item's own flag, whatever its ancestors say.
bool isExplicitlyVisible(const QQuickItem& item);
QList<QQuickItem*> childrenInPaintOrder(const QQuickItem& item);
// The nearest descendant of that name.
QQuickItem* descendantNamed(const QQuickItem& root, const QString& name);
void forSubtree(QQuickItem& root, const std::function<void(QQuickItem&)>& visit);

} // namespace quorvel
