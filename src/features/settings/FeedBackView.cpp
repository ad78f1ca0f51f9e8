/*
 * Runs a feedback form and a history of bubbles in one dialog, showing one of the two at a time.
 * The written text lives in a label, which the edit box borrows only while editing, and a picked
 * picture is kept as a path; send reads both with the checked kind and posts them. Opening the
 * history requests the record and fills a list of reused cells. Row heights and bubble sizes come
 * from font metrics measured once in the constructor, so the height given to the list and the one
 * drawn in the cell agree.
 */
#include "features/settings/FeedBackView.h"
#include "ui/Measure.h"

#include "features/profile/HeadIconLayer.h"
#include "routes/Read.h"
#include "wire/Commands.h"

#include <QImageReader>

namespace quorvel {
namespace {

// Of the bubbles, in points.
constexpr double wrapWidth = 470;
constexpr double wrappedPadding = 20;
constexpr double linePadding = 40;
// Added to a wrapped bubble's height to get its row's height, half above and half below, as the
// bubble is centred.
constexpr double rowPadding = 40;
constexpr Size pictureBubble{60, 45};
// The longer side of a history picture, so a picture of either shape fits inside the bubble of 60
// by 45.
constexpr double pictureSide = 40;
constexpr double headScale = 0.42;
constexpr double serviceHeadScale = 0.4;
// From the row's side: the head's centre, and the bubble's near edge.
constexpr double headCentre = 56;
constexpr double bubbleEdge = 118;
// Of the attached picture: a landscape or square one this wide, a portrait one this high.
constexpr double attachedWidth = 180;
constexpr double attachedHeight = 160;

// Of a part of a cell, and the font of its text, read from a copy that goes at once.
Size partSize(const Template& cell, const QString& part = {})
{
    // An empty part asks for the size of the cell itself.
    return measure(cell, [&part](const Node& copy) { return part.isEmpty() ? copy.size() : copy.find(part).size(); });
}

TextMetrics fontOf(const Template& cell, const QString& part)
{
    // The metrics are built while the copy still exists and returned by value, so they outlive it.
    return measure(cell, [&part](const Node& copy) { return TextMetrics(copy.find<Label>(part)); });
}

} // namespace

// Members are initialised in the order the class declares them, not in the order written here.
// m_rule reads m_metrics and m_bubbleSize, so these two must stay declared ahead of it.
FeedBackView::FeedBackView(Services& services)
    : Dialog(services, "FeedBackView"), m_services(services),
      m_metrics(fontOf(find<Template>("Panel_other_talk"), "Text_content")),
      m_rowHeight(partSize(find<Template>("Panel_other_talk")).height()),
      m_bubbleSize(partSize(find<Template>("Panel_other_talk"), "Image_bg")),
      m_rule({.widest = wrapWidth,
              .lineHeight = m_metrics.lineHeight(),
              .wrapped = BubbleRule::Wrapped::LaidOut,
              .lineMargin = linePadding,
              .lineBubbleHeight = m_bubbleSize.height(),
              .wrappedMargins = {wrappedPadding, wrappedPadding},
              .slack = 2}),
      m_bubbles(find<CellList>("ListView_record"))
{
    // Both sides come from one template: the player's side only moves its parts across and colours them.
    m_bubbles.setCells(find<Template>("Panel_other_talk"),
                       [this](const Node& row, const FeedbackBubble& bubble, int) { fillBubble(row, bubble); });
    // The same function gives fillBubble its height, so the list and the cell cannot differ about
    // a row.
    m_bubbles.setRowHeights([this](const FeedbackBubble& bubble) { return rowHeight(bubble); });
    // Gathered in the order of `kinds`, so the box checked at the start is whichever stands last
    // there. Moving advice from the end would change the default.
    std::vector<CheckBox> boxes;
    for (const auto& [name, kind] : kinds)
        boxes.push_back(find<CheckBox>(name));
    // Advice is the kind most people write.
    boxes.back().setChecked(true);
    // Kept as a function, because the choice is read when the form is sent, not now.
    m_chosenKind = UiMgr::checkBoxMgr(boxes);

    const EditBox box = find<EditBox>("Panel_main/edtDes");
    box.setLimit(longestText);
    box.onEdit([this](EditBox::Event event) { editText(event); });
    find("Image_photo").onTap([this] { pickPicture(); });
    find("Button_send").onTap([this] { send(); });
    find("Panel_main/Panel_personal").onTap([this] { getFeedBackRecord(); });
    find("Panel_record/Panel_personal").onTap([this] { showForm(true); });
    find("btnClose").onTap([this] { clearDialog(); });
    find("Panel_mask").onTap([this] { clearDialog(); });
    // These depend on something that comes later: an opened history, a picked picture, an empty
    // record or the opener's red point.
    for (const char* hidden : {"Panel_record", "Image_content", "txt_no_record", "Sprite_point"})
        find(hidden).hide();
}

void FeedBackView::onShow(const FeedBackData& data)
{
    find("Sprite_point").setVisible(data.isRedPointVisible);
    // May be empty; sendData then sends the signed-in user's uid in its place.
    m_uID = data.id;
}

void FeedBackView::editText(EditBox::Event event) const
{
    const EditBox box = find<EditBox>("Panel_main/edtDes");
    const Label text = find<Label>("Panel_main/Text_des");
    const Node placeholder = find("Panel_main/Text_placeholder");
    // The label holds the text between edits. Editing moves it into the box and hides the label,
    // so the same words do not stand there twice.
    if (event == EditBox::Event::Began) {
        box.setText(text.text());
        text.hide();
        placeholder.hide();
    } else if (event == EditBox::Event::Ended) {
        // Read before the box is emptied below, since after that the label is the one place that
        // has the text.
        const QString typed = box.text();
        text.setText(typed);
        placeholder.setVisible(typed.isEmpty());
        box.setText({});
        text.show();
    }
}

void FeedBackView::pickPicture()
{
    // On other platforms a tap on the photo button does nothing.
    if (m_services.platform != Platform::Android && m_services.platform != Platform::Ios)
        return;
    // The receiver is set before the album opens, so a picked path finds it waiting.
    m_services.functions.waitForPicture(this, [this](const QString& path) { onReceiveImgRoot(path); });
    m_services.bridge.openPhotoIsClip(false);
}

void FeedBackView::onReceiveImgRoot(const QString& path)
{
    const QImage image = QImageReader(path).read();
    // A file that does not decode changes nothing: a picture attached earlier stays attached and
    // is still the one sent.
    if (image.isNull())
        return;
    // The form sends the file at this path; the decoded image is used for the preview alone.
    m_root = path;
    const Picture content = find<Picture>("Image_content");
    content.setImage(image);
    // A picture of 1200 by 800 is scaled by 180 / 1200 = 0.15 to 180 by 120; one of 800 by 1000 by
    // 160 / 1000 = 0.16 to 128 by 160. Both sides are above zero here, as a null image has
    // returned already.
    const double scale =
        image.width() >= image.height() ? attachedWidth / image.width() : attachedHeight / image.height();
    content.setSize(Size(image.size()) * scale);
    content.show();
    find("Image_x").hide();
    find("Text_upload").hide();
}

void FeedBackView::send()
{
    // Taken from the label, since the edit box is empty once editing has ended.
    const QString text = find<Label>("Panel_main/Text_des").text();
    if (text.isEmpty())
        return m_services.ui.showToast(m_services.texts("cannot_be_empty"));
    const CheckBox chosen = m_chosenKind();
    // The last kind stands unless a checked box is matched below.
    QString kind = kinds.back().second;
    for (const auto& [name, tag] : kinds) {
        if (chosen == find<CheckBox>(name))
            kind = tag;
    }
    sendData(m_root, text, kind);
}

void FeedBackView::sendData(const QString& path, const QString& text, const QString& kind)
{
    // Posts the form with the user's token. The path and the kind come from send, while the uid is
    // the opener's id when it gave one.
    const UserInfo& user = m_services.userInfo;
    HttpRequest post{.url = m_services.config.WEBSERVER(),
                     .method = HttpMethod::Post,
                     .form = {{"act", "user.addFeedBack"},
                              {"token", user.token},
                              {"uid", m_uID.isEmpty() ? asText(user.uid) : m_uID},
                              {"content", text},
                              {"type", kind},
                              {"language", QString::number(m_services.publicUtils.getLanguageID())}},
                     .upload = HttpUpload{"file", path, "multipart/form-data"}};
    // The upload may take long: the transfer's own time-outs end it.
    m_request.change<FeedbackSent>(std::move(post),
                                   [this](const FeedbackSent& sent) {
                                       // A refusal comes over HTTP 200 too, with its own code: the form keeps what was
                                       // written.
                                       if (sent.refused)
                                           return m_services.ui.showToast(sent.msg.isEmpty()
                                                                              ? m_services.texts("feedback_send_failed")
                                                                              : sent.msg);
                                       m_services.ui.showToast(m_services.texts("sended_successfully"));
                                       // Only an accepted form is emptied; after a refusal the
                                       // player can send the same text again.
                                       resetForm();
                                   },
                                   {.hold = find("Button_send"), .timeOut = {}});
}

// Undoes what editText and onReceiveImgRoot changed on the form. The checked kind is left as it
// was.
void FeedBackView::resetForm()
{
    find<EditBox>("Panel_main/edtDes").setText({});
    find<Label>("Panel_main/Text_des").setText({});
    find("Panel_main/Text_placeholder").show();
    find("Image_content").hide();
    find("Image_x").show();
    find("Text_upload").show();
    // Without this the next message would carry the picture already sent.
    m_root.clear();
}

// The send button is switched together with the form, as hiding the form's panel is not relied on
// to hide it.
void FeedBackView::showForm(bool form) const
{
    find("Panel_main").setVisible(form);
    find("Panel_record").setVisible(!form);
    find("Button_send").setVisible(form);
}

void FeedBackView::getFeedBackRecord()
{
    // A failure empties the list, so bubbles from an earlier opening do not pass for the present
    // record.
    m_request.read<FeedbackHistory>(
        CMD::FEEDBACK_RECORD, Query("user.getFeedBack"),
        [this](const FeedbackHistory& history) { onReceiveFeedBackRecord(history); },
        {.whenDown = WhenDown::Toast, .overlay = true, .onFailure = [this] { m_bubbles.clear(); }});
    // Only the box is emptied. The label keeps the written text, which is there again when the
    // player comes back to the form.
    find<EditBox>("Panel_main/edtDes").setText({});
    showForm(false);
    find("Sprite_point").hide();
    // The point goes out as soon as the history is opened, without waiting for the answer, and
    // listeners to the event are told the same.
    m_services.events.dispatchEvent(Events::feedbackRedPoint, false);
}

void FeedBackView::onReceiveFeedBackRecord(const FeedbackHistory& history)
{
    const ServerAddresses addresses = m_services.addresses();
    // The two addresses are not interchangeable: the first goes before the player's pictures, the
    // second before those of the service.
    m_bubbles.fill(history.bubbles(addresses.feedback, addresses.cdn));
    find("txt_no_record").setVisible(history.entries.empty());
}

BubbleFit FeedBackView::fit(const FeedbackBubble& bubble) const
{
    // Wrapping is passed as a function rather than a result, so fitBubble can leave it out for a
    // text that fits on one line.
    return fitBubble(m_rule, m_metrics.width(bubble.text),
                     [&] { return m_metrics.wrapped(bubble.text, m_rule.widest); });
}

double FeedBackView::rowHeight(const FeedbackBubble& bubble) const
{
    // A picture's bubble has a fixed size, so its row keeps the template's height.
    if (!bubble.pictureUrl.isEmpty())
        return m_rowHeight;
    const BubbleFit text = fit(bubble);
    // A wrapped bubble 120 high asks for 120 + 40 = 160, and the template's height is the least a
    // row gets.
    return text.wraps ? std::max(m_rowHeight, text.bubble.height() + rowPadding) : m_rowHeight;
}

void FeedBackView::fillBubble(const Node& row, const FeedbackBubble& bubble) const
{
    // The cell may have shown the other side, a picture or a longer text before.
    const double rowHeightNow = rowHeight(bubble);
    const QString look = bubble.isService ? "plate" : "blue";
    row.find("Image_p").set("look", look);
    row.find("Image_bg").set("look", look);
    // A reused cell would otherwise open the picture it showed before. showPicture sets the tap
    // again once this row's own picture has loaded.
    row.onTap({});
    const Node background = row.find("Image_bg");
    const Label text = row.find<Label>("Text_content");
    const Node head = row.find("Image_icon");
    const bool isPicture = !bubble.pictureUrl.isEmpty();
    Size bubbleSize = m_bubbleSize;
    if (isPicture) {
        // Emptied rather than skipped, since the label may still hold an earlier row's words.
        text.setText({});
        bubbleSize = pictureBubble;
    } else {
        const BubbleFit fitted = fit(bubble);
        setBubbleText(text, bubble.text, fitted, m_rule);
        bubbleSize = fitted.bubble;
    }
    row.setSize({row.width(), rowHeightNow});
    background.setSize(bubbleSize);
    // The head at its side, the bubble growing away from it, and everything centred in the row's height.
    const double middle = rowHeightNow / 2;
    // Mirrors a distance for the player's side. In a row 600 wide the head's centre at 56 is x 56
    // for the service and 600 - 56 = 544 for the player.
    const auto fromSide = [&](double distance) { return bubble.isService ? distance : row.width() - distance; };
    background.setAnchor(bubble.isService ? anchor::left : anchor::right);
    background.setPosition(fromSide(bubbleEdge), middle);
    text.setAnchor(anchor::centre);
    // A bubble 200 wide has its text centred 118 + 100 = 218 from the speaker's side.
    text.setPosition(fromSide(bubbleEdge + bubbleSize.width() / 2), middle);
    head.setPosition(fromSide(headCentre), middle);
    row.find("Image_circle").setPosition(fromSide(headCentre), middle);
    row.find("Image_p").setPosition(fromSide(bubbleEdge - 6), middle);

    // The icon is added as a child on each filling, so icons would pile up in a reused cell if the
    // old one stayed.
    head.removeAllChildren();
    if (bubble.isService) {
        const Node clipped = m_services.ui.clip("game/Game_bairen_role.png");
        clipped.setScale(isPicture ? serviceHeadScale : headScale);
        head.addChild(clipped);
        clipped.setPosition(head.centre());
    } else {
        m_services.ui.GetUserIcon(m_services.userInfo.uid, m_services.userInfo.headIcon, head, headScale,
                                  head.centre());
    }

    const Picture picture = row.find<Picture>("Image_i");
    // Hidden until its image has loaded, so that an earlier row's picture is not seen meanwhile or
    // after a failed load.
    picture.hide();
    if (!isPicture)
        return;
    picture.setPosition(background.centre());
    m_services.heads.loader.loadAndCacheImage(this, bubble.pictureKey, bubble.pictureUrl,
                                              [this, row](const LoadedImage& image) {
                                                  // The cell may show another row by now, and this one has gone.
                                                  if (row && image.ok())
                                                      showPicture(row, image);
                                              });
}

void FeedBackView::showPicture(const Node& row, const LoadedImage& image) const
{
    const Picture picture = row.find<Picture>("Image_i");
    picture.setImage(image.texture);
    // The longer side becomes 40: a texture of 800 by 600 is scaled by 40 / 800 = 0.05 to 40 by
    // 30. The lower bound of 1 keeps an empty texture from dividing by zero.
    const double longer = std::max(image.texture.width(), image.texture.height());
    picture.setSize(Size(image.texture.size()) * (pictureSide / std::max(longer, 1.0)));
    picture.show();
    // Set only now, so a row without a loaded picture has nothing to open. The path is copied,
    // because the tap comes long after `image` is gone.
    row.onTap([this, path = image.path] { HeadIconLayer::createImage(*this, path); });
}

} // namespace quorvel
