/*
 * Takes a card from a drawn picture to a file that can be shared. A derived card fills its picture
 * and calls init(), which waits captureDelay and has TestShare() capture the screen; onCaptured()
 * then keeps the path and ImageAction() shows the file as a shrinking preview. The buttons appear
 * when that movement ends, and they work on `m_imagePath`, so the steps must keep this order.
 */
#include "features/share/ShareCard.h"

#include "services/Services.h"
#include "stage/Action.h"
#include "table/CardSprite.h"
#include "ui/VipMarks.h"

namespace quorvel {
namespace {

constexpr std::array buttons{"btnSave", "btnFacebook", "btnLine", "btnClose"};
constexpr double previewScale = 0.8;
constexpr Point previewPlace{640, 410};
constexpr double fanAngle = 15;
constexpr double fanStep = 40;

} // namespace

ShareCard::ShareCard(Services& services, const QString& layoutStem) : Dialog(services, layoutStem), m_services(services)
{
    // Hidden from the start, so that the buttons are not in the captured screen and cannot be
    // tapped before there is a file to share.
    for (const char* name : buttons)
        find(name).hide();
    const auto onRelease = [this](const char* name, Callback callback) {
        UiMgr::addTouchEventListenerCCS(find(name), {.endedCall = [callback](const Node&) { callback(); }});
    };
    // The path is read at the tap, not here, where it is still empty.
    onRelease("btnFacebook", [this] { m_services.bridge.shareFacebookPhoto(m_imagePath); });
    onRelease("btnLine", [this] { m_services.bridge.shareLinePhoto(m_imagePath); });
    onRelease("btnSave", [this] { save(); });
    // Called through the lambda at the tap, so that a derived card's override of closeCard() is
    // the one that runs.
    onRelease("btnClose", [this] { closeCard(); });
}

void ShareCard::drawCards(Stage& stage, const Node& holder, const std::vector<Card>& cards, double lift, double scale)
{
    holder.removeAllChildren();
    for (int index = 0; index < 3; ++index) {
        // Cards past the third are ignored, and a missing one becomes a default Card.
        const Card card = index < std::ssize(cards) ? cards[size_t(index)] : Card();
        const CardSprite sprite = CardSprite::make(stage, card);
        holder.addChild(sprite, index);
        sprite.setScale(scale);
        // The indices 0, 1 and 2 give -15, 0 and 15 degrees, and offsets of -40, 0 and 40; the
        // middle card alone is lifted. The offsets do not follow `scale`, so smaller cards overlap
        // less.
        sprite.setRotation(fanAngle * (index - 1));
        sprite.setPosition(holder.centre() + Point(fanStep * (index - 1), index == 1 ? lift : 0));
    }
}

void ShareCard::init(const Node& picture, Uid uid, const QString& fid, const QString& nick)
{
    picture.show();
    const Node head = picture.find("imgHead/imgHead");
    m_services.heads.GetUserIcon(uid, fid, head, head.width() / 200, head.centre());
    const auto vip = picture.find<Picture>("imgVip");
    const auto title = getVipStr(m_services.userInfo.vip);
    // A missing title and an empty one both hide the mark.
    vip.setVisible(title.has_value() && !title->isEmpty());
    vip.setPicture(title.value_or(QString()));
    picture.find<Label>("txtName").setText(nick);
    // The head picture may come later; the capture does not wait for it.
    after(captureDelay, [this] { TestShare(); });
}

void ShareCard::TestShare()
{
    const QString name = QString::number(m_services.clock.wallTime().toSecsSinceEpoch()) + ".png";
    const QString path = m_services.device.deployment.writablePath(name);
    const QImage screen = m_services.stage.capture();
    const bool saved = !screen.isNull() && screen.save(path, "PNG");
    after(0ms, [this, saved, path] { onCaptured(saved, path); });
}

void ShareCard::onCaptured(bool succeeded, const QString& path)
{
    // On failure the card closes with `m_imagePath` still empty and its buttons never shown.
    if (!succeeded) {
        m_services.log.w("the share card could not be captured into " + path);
        return clearDialog();
    }
    m_imagePath = path;
    // Not every layout has both pictures, hence findIfAny().
    for (const char* picture : {"imgCard", "imgCardTop"})
        findIfAny(picture).hide();
    ImageAction(path);
}

void ShareCard::ImageAction(const QString& path)
{
    const Picture preview = add<Picture>();
    preview.setName("imgPreview");
    // Loaded back from the file, so the preview shows the very image that the buttons share.
    preview.setImage(QImage(path));
    // As large as the screen that was captured, so that it first covers the screen as the picture did.
    preview.setSize(m_services.stage.visibleSize());
    preview.setAnchor(anchor::centre);
    preview.setPosition(designCentre);
    // Moving and shrinking run together, and the call waits for both.
    preview.run(sequence(spawn(moveTo(previewTime, previewPlace), scaleTo(previewTime, previewScale)), call([this] {
                             for (const char* name : buttons)
                                 find(name).show();
                         })));
}

void ShareCard::save()
{
    // Only iOS answers here, and the card then closes whatever the answer; Android's answer comes to the app.
    m_services.bridge.savePhoto(owner(), m_imagePath, [this](bool saved) {
        if (saved)
            m_services.ui.showToast(m_services.texts("Share_String4"));
        clearDialog();
    });
}

} // namespace quorvel
