/*
 * Holds the legal texts as string literals and turns the one asked for into a title picture and a
 * column of labels for the long-text dialog. The way in is legalText: it takes the heading and the
 * bodies from legalWords, then makes a label of each in reading order. Nothing made here is kept
 * between calls, so each opening gets new labels. The LegalText value chooses both the words and
 * the title picture, so a new value needs an entry for both.
 */
#include "features/settings/LegalTexts.h"

#include "services/Services.h"

namespace quorvel {
namespace {

// Heading and bodies share this colour and the font; they differ in size, alignment and anchor.
constexpr QColor ink{220, 161, 141};
constexpr int headingSize = 42;
constexpr int bodySize = 26;
const QString font = "Hall/font/font_1.ttf";

// In a raw string the line breaks and blank lines are part of the text, so indenting or rewrapping
// the source would change what the player reads. Quotation marks need no escape, but a closing
// bracket directly followed by a quotation mark would end the literal; the reverse order, as after
// "us" below, is harmless.
const char* const termsFirst =
    R"(These Terms of Service apply to everyone who downloads, installs, opens or plays Quorvel, the card game operated by Lindrake ("we", "us"), and to every service that we offer with it: the game, its web pages, its customer service and its updates (together, "the Services"). By using the Services you accept these terms. If you do not accept them, do not use the Services.

Compliance. You must follow these terms, the rules shown in the game and the laws that apply where you live. You are responsible for everything that happens under your account, and you may not use the Services for anything unlawful, to cheat, to disturb other players or to interfere with our servers.

Acting for an organisation. If you use the Services on behalf of a company or another organisation, you confirm that you may accept these terms for it, and "you" then means that organisation as well.

Translations. We may offer these terms in other languages. If a translation and the English version differ, the English version prevails.)";

// Goes on where termsFirst stops, at a paragraph break, so that neither label starts or ends in
// the middle of a sentence. Text moved between the two must keep to whole paragraphs.
const char* const termsSecond =
    R"(Changes to the terms and the Services. We may change these terms at any time; the changed terms apply from the moment they are published in the game. We may also add, change, suspend or stop any part of the Services, with or without notice. Using the Services after a change means that you accept it.

Limits and exclusions of liability. The Services are provided as they are and as available. As far as the law allows, we are not liable for indirect, incidental or consequential loss, for lost data or lost game items, or for interruptions of the Services. Where we are liable, our total liability to you is capped at the amount that you paid us in the 6 months before the claim arose.

Termination. You may stop using the Services at any time. We may suspend or close your account if you break these terms or the law, or to protect other players. When an account is closed, your right to use the Services ends; we may keep or delete the content that you created (your nickname, pictures, messages and feedback) as the law allows, and we are not obliged to return it.)";

// The list is plain text: a hyphen and a single line break make an item, and a blank line parts
// the paragraphs.
const char* const privacyFirst =
    R"(This Privacy Policy explains what information Lindrake collects when you use Quorvel and its services, how we use it and when we share it. It applies to the game on every device and to our customer service.

Information we collect.
- Personal information: the account that you sign in with (a guest id, or your Facebook or LINE identity), your nickname, head picture, sex and status message, and what you write to customer service.
- Location information: the district that you choose at the first start and, if you allow it, your approximate location, which we use to show distances between players.
- Log information: the device model, system version, network type, IP address, crash reports and the times and results of your games and purchases.
- Non-personal information: statistics that cannot identify you, such as how often a screen is opened.
- Shared information: what you choose to share with other players or on social networks, such as your profile, result cards and chat.)";

const char* const privacySecond =
    R"(How we use information. We use it to run your account and the game, to keep the tables fair and detect cheating, to credit purchases and rewards, to answer your messages, to improve the game, and to meet our legal duties.

How personal information is shared. We do not sell your personal information. We share it only with service providers who work for us under contract (hosting, payments, customer service), with the social networks that you sign in with or share to, when the law requires it, or to protect the rights and safety of our players and of Lindrake. Other players see your public profile: nickname, head picture, flag, status message and game statistics.

You may ask us through the feedback form to see, correct or delete your personal information.)";

// Short enough for one label, so it has no second half, and legalWords gives it no heading.
const char* const about =
    R"(Quorvel is a social card game operated by Lindrake. This version is meant for iOS and Android devices only.

Chips are game items for entertainment, not property or currency. Chips are never bought back, exchanged for cash or transferred outside the game. Selling chips, buying them from other players or passing them on in any other way leads to the accounts involved being cleared and blocked.

An entrance fee is taken for every game played, by the level of the room.

Copies, modified versions and other derivative apps of Quorvel that Lindrake has not authorised are illegal. Infringements are sanctioned by a warning, the removal of chips and items won through them, the temporary or permanent blocking of the accounts involved, and legal action where the law allows.)";

Label label(Services& services, const QString& text, int size, Qt::Alignment alignment)
{
    // The text and font go in when the label is created, while the alignment is set afterwards. No
    // wrap width is set here.
    const Label made =
        services.ui.createWithSystemFont({.str = text, .fontname = font, .fontsize = size, .color = ink});
    made.setAlignment(alignment);
    return made;
}

} // namespace

LegalWords legalWords(LegalText text)
{
    // There is no default case, so a compiler that checks switches over enums can point out a
    // value added later and not handled here.
    switch (text) {
    case LegalText::Terms:
        // The two literals become two entries of bodies, and later two labels, in this order.
        return {"Terms of Service", {termsFirst, termsSecond}};
    case LegalText::Privacy:
        return {"Privacy Policy", {privacyFirst, privacySecond}};
    case LegalText::About:
        break;
    }
    // About arrives here through its break. The empty heading is a signal to legalText to make no
    // heading label.
    return {{}, {about}};
}

LongTipsData legalText(Services& services, LegalText text)
{
    // In the order of LegalText, which counts from 1: Terms is 1 and takes entry 0, About is 3 and
    // takes entry 2. The index is not checked, so text must be one of the three named values.
    static const char* const titles[] = {"set/txt_title_terms of_use.png", "set/txt_title_privacy_policy.png",
                                         "set/txt_title_about.png"};
    const LegalWords words = legalWords(text);
    LongTipsData data{.titleImgPath = titles[int(text) - 1]};
    // Terms and Privacy give three labels, a heading and two bodies; About gives just its one
    // body.
    if (!words.heading.isEmpty()) {
        const Label heading = label(services, words.heading, headingSize, Qt::AlignHCenter);
        // The anchor goes with the alignment: the alignment places the lines inside the label, the
        // anchor sets the point by which the label itself is placed. A heading is centred in both,
        // a body is held at the left in both.
        heading.setAnchor(anchor::centre);
        data.lvItemList.push_back(heading);
    }
    // The labels are added in the order of bodies, which keeps the second half of a text below the
    // first.
    for (const QString& body : words.bodies) {
        const Label part = label(services, body, bodySize, Qt::AlignLeft);
        part.setAnchor(anchor::left);
        data.lvItemList.push_back(part);
    }
    return data;
}

} // namespace quorvel
