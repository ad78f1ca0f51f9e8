// The texts of the marquee: the loudspeaker form, and the notices of big wins and big hands.
#pragma once

#include "core/Events.h"
#include "core/UserInfo.h"

namespace quorvel {

class Formats;
class LanguageMgr;

// "zjh_uid=1001:Lucky7:hi"
QString loudspeakerText(Uid sender, const QString& nick, const QString& message);
// Only a text that begins with the whole loudspeaker form has a sender; any other is shown as it is.
MarqueeMessage readMarqueeText(const QString& text);

// Empty for a key that is no such notice.
QString bigWinText(const Json& ext, const LanguageMgr& texts, const Formats& formats);

// The text configuration's `data`, read as the server may write it: absent unless it is an object; a variant keeps
// the templates that are texts, and a template or the currency label longer than its bound is cut.
std::optional<BroadcastTextConfig> readBroadcastTextConfig(const Json& data);

// The template for the broadcast's variant and level; absent when there is none.
std::optional<QString> getSentence(const BroadcastTextConfig& config, const Json& ext);
std::optional<QString> bigHandText(const std::optional<BroadcastTextConfig>& config, const Json& ext,
                                   const Formats& formats);

} // namespace quorvel
