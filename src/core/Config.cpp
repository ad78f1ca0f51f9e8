/*
 * Looks up languages and districts in the compiled-in tables and picks the code to run for the
 * current language. Unknown input gives an empty or zero result, never an error.
 */
#include "core/Config.h"

#include <algorithm>

namespace quorvel {

QString languageName(Language language)
{
    switch (language) {
    case Language::Thailand:
        return "Thailand";
    case Language::Indonesia:
        return "Indonesia";
    case Language::English:
        return "English";
    case Language::None:
        break;
    }
    return {};
}

int getCodeByDistrict(const QString& name)
{
    // The name is made a QString so that the text is compared, not the pointer. Case counts: "usa"
    // gives 0, which no district uses as its code.
    const auto found = std::ranges::find(Districts, name, [](District district) { return QString(district.name); });
    return found != Districts.end() ? found->code : 0;
}

std::optional<QString> getDistrictByCode(int code)
{
    const auto found = std::ranges::find(Districts, code, &District::code);
    return found != Districts.end() ? std::optional<QString>(found->name) : std::nullopt;
}

void Config::autoSwitch(const LanguageBranches& branches) const
{
    const Callback* branch = nullptr;
    switch (language) {
    case Language::Thailand:
        branch = &branches.Thailand;
        break;
    case Language::Indonesia:
        branch = &branches.Indonesia;
        break;
    case Language::English:
        branch = branches.English ? &branches.English : &branches.Thailand;
        break;
    case Language::None:
        return;
    }
    // A branch left empty is skipped. English with neither its own branch nor Thailand's therefore
    // does nothing.
    if (*branch)
        (*branch)();
}

bool Config::hasNewVersion() const
{
    return newVersion;
}

} // namespace quorvel
