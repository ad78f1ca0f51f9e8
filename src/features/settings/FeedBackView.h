// The feedback form and its history. The form takes a kind, a text of up to 200 characters and one picture from the
// album, and posts them to the web API as a multipart form; the history shows the earlier messages with the service's
// replies as bubbles, asked over the hall socket each time it is opened.
#pragma once

#include "features/settings/FeedbackHistory.h"
#include "routes/Settings.h"
#include "services/Waiting.h"
#include "ui/ChatBubble.h"
#include "ui/Dialog.h"
#include "ui/ListFiller.h"

namespace quorvel {

class FeedBackView final : public Dialog {
public:
    static constexpr int longestText = 200;
    // The check boxes, each with the kind that it sends.
    static constexpr std::array<std::pair<const char*, const char*>, 4> kinds{
        {{"CheckBox_account", "1"}, {"CheckBox_pay", "2"}, {"CheckBox_bug", "3"}, {"CheckBox_advice", "4"}}};

    explicit FeedBackView(Services& services);

    void onShow(const FeedBackData& data);
    bool isKeptWhenClosed() const override { return false; }

    // A picture picked for the form.
    void onReceiveImgRoot(const QString& path);

private:
    void editText(EditBox::Event event) const;
    void pickPicture();
    void send();
    void sendData(const QString& path, const QString& text, const QString& kind);
    void resetForm();
    void showForm(bool form) const;
    void getFeedBackRecord();
    void onReceiveFeedBackRecord(const FeedbackHistory& history);
    void fillBubble(const Node& row, const FeedbackBubble& bubble) const;
    // Of a text's bubble, from the font alone: one line, or wrapped when that is too wide.
    BubbleFit fit(const FeedbackBubble& bubble) const;
    double rowHeight(const FeedbackBubble& bubble) const;
    void showPicture(const Node& row, const LoadedImage& image) const;

    Services& m_services;
    std::function<CheckBox()> m_chosenKind;
    QString m_root;
    QString m_uID;
    const TextMetrics m_metrics;
    const double m_rowHeight;
    const Size m_bubbleSize;
    const BubbleRule m_rule;
    ListFiller<FeedbackBubble> m_bubbles;
    Waiting m_request{m_services, *this};
};

} // namespace quorvel
