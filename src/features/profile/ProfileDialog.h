// What the three profile dialogs share: the opening, the one request for the record, its display, and the controls of
// the head, the id, the VIP badge, the chip transfer and closing. Each dialog adds its own controls on top.
#pragma once

#include "routes/Profile.h"
#include "services/Waiting.h"
#include "ui/Dialog.h"

namespace quorvel {

class ProfileDialog : public Dialog {
public:
    // A longer nick shows its first this many characters and "...".
    static constexpr int nickLength = 12;

    ProfileDialog(Services& services, const QString& layoutStem);

    bool isKeptWhenClosed() const override { return false; }
    // The opener's close callback runs however the dialog goes.
    void clear() override;

    Uid viewedUid() const { return m_uid; }
    // The last record received, once one has come.
    const std::optional<Profile>& record() const { return m_record; }

    // The flag of a district code; "other" for a code outside the list.
    static QString flagOf(int region);
    // Smaller, in points, for a long largest balance.
    static int maxChipsShrink(Chips amount, Language language);

protected:
    // Hides the dialog until the record comes, and asks for it.
    void open(Uid uid, Callback onRefreshCb);
    // Fills what all three show; each dialog fills its own part after this.
    virtual void updateView(const Profile& profile);
    // The chips to show, for a dialog whose opener knows better than the record.
    virtual Chips chipsOf(const Profile& profile) const { return profile.gold; }
    // The title badge's picture for a level of 1 to 3, or nothing to hide it.
    virtual std::optional<QString> vipBadgeOf(const Vip& vip) const;
    // The text of an empty signature.
    virtual QString emptySignature() const;
    // The own profile takes taps on its head before its record comes.
    void acceptHeadTaps() { m_headTappable = true; }
    void showHead(const QString& url);

    QString shownName() const;
    void showViewer() const;
    void transfer() const;
    // After the server has taken a change.
    void renamed(const QString& nick);
    void setSavedSignature(const QString& signature) { m_savedSignature = signature; }
    // Replaces the SVIP mark on the head; no level above 0 and not downgraded takes it away.
    void showSVipMark(int level, bool downgraded = false);

    Services& m_services;
    Node m_headFrame = find("imgHeadBg");
    Waiting m_request{m_services, *this};

private:
    void onReceiverMessageGetUserInfo(const Profile& profile);
    void copyId() const;

    Uid m_uid = 0;
    std::optional<Profile> m_record;
    QString m_savedSignature;
    Callback m_onRefreshCb;
    bool m_headTappable = false;
    // The head as it came, before it was clipped round: the viewer shows it whole.
    QImage m_wholeHead;
    Node m_idLabel;
    Node m_svipMark;
    int m_maxChipsSize = 0;
};

} // namespace quorvel
