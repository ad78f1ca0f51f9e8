// Amounts, dates and hand names as the player's language and district write them.
#pragma once

#include "core/Config.h"

namespace quorvel {

class LanguageMgr;

// Chips, points or a price, given as a number or as its decimal text. A text that is no number counts as 0; an amount
// that no count of chips can reach (from 2^63 on, or no finite number) is shown as nothing.
struct ShownAmount {
    ShownAmount(double number);
    ShownAmount(const QString& text);

    double value;
    bool possible;
};

// An amount that the player typed, whatever script its digits are in: Thai and full-width digits are the digits they
// stand for. Nothing when anything else stands in it or the count of chips cannot hold it.
std::optional<Chips> readAmount(const QString& typed);

// The server's dates: "20190305" is "05/03/2562" in Thai and "05/03/2019" in English; a text that is not eight digits
// stays as it is.
QString string2time(const QString& timeString, Language language);
// "071502" is "07.15.02"; a text that is not six digits stays as it is.
QString string2time2(const QString& timeString);

class Formats {
public:
    Formats(const Config& config, const LanguageMgr& texts) : m_config(config), m_texts(texts) {}

    // "1.50K", "25B"; in India "1.50L", "2.50Cr". A fraction is rounded to 1, 2 or 3 decimals, else dropped.
    QString getStringGold(ShownAmount amount, int decimals = 2) const;
    // "1.5k", with capital units in English. A fraction is rounded to 1 decimal, else dropped.
    QString getStringGoldToBairen(ShownAmount amount, int decimals = 1) const;
    // "1.50k".
    QString getStringToBairen(ShownAmount amount) const;
    // "1k" for 1999.
    QString getStringIntToBairen(ShownAmount amount) const;

    // "1,234,567"; in India "12,34,567". An amount below 1000 stays as it is; a text that is no number, or one past
    // what a count of chips holds, is shown as nothing.
    QString number_format(Chips amount, const QString& separator = ",") const;
    QString number_format(const QString& amount, const QString& separator = ",") const;

    // The shortest form, for room limits: "12.34K", "1.5M", "0.5L".
    QString formatBigNumber(Chips amount) const;

    // Local time in a strftime format. In Thai "%Y" is the year of the Buddhist era. A time before 1970 or after the
    // year 9999 cannot be true, and is shown as nothing.
    QString getTimeByTimestamp(QString format, qint64 epochSeconds) const;

    // The name of a three-card hand type, 0 to 11.
    QString getCardTypeString(int type) const;

private:
    enum class Letters { Capital, Small };

    bool inIndia() const;
    QString withUnit(ShownAmount amount, int decimals, Letters letters) const;

    const Config& m_config;
    const LanguageMgr& m_texts;
};

// Whether the toast of this server error stands near the top of the screen.
constexpr bool GetTipsPoint(int errorCode)
{
    return errorCode >= 101 && errorCode <= 120 && errorCode != 114;
}

} // namespace quorvel
