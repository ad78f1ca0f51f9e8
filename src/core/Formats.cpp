/*
 * Turns amounts, times and hand types into display text, and reads typed amounts back. The
 * `getString...` amount methods differ only in decimals and letter case and share `withUnit`,
 * while `formatBigNumber` has its own thresholds and cuts its decimals instead of rounding to
 * them. `inIndia` chooses between thousands and the Indian units and grouping. Nothing is cached,
 * so a change of language or district in the config shows at the next call.
 */
#include "core/Formats.h"

#include "core/LanguageMgr.h"

#include <charconv>
#include <ctime>
#include <span>

namespace quorvel {
namespace {

struct Unit {
    double divisor;
    const char* letters;
    int shortFormFrom; // The number of characters from which `formatBigNumber` uses it.
};

// Both tables run from the largest unit down, because the loops take the first that fits. K starts
// at five characters in the short form, so 9999 stays "9999" and 10000 becomes "10K".
constexpr Unit thousandsUnits[] = {{1e12, "T", 13}, {1e9, "B", 10}, {1e6, "M", 7}, {1e3, "K", 5}};
constexpr Unit indianUnits[] = {{1e7, "Cr", 8}, {1e5, "L", 5}};
constexpr int buddhistEraOffset = 543;
// The limit is exclusive: 2^63 - 1 has no double of its own and would round up to this value.
constexpr double largestChips = 0x1p63;
constexpr qint64 lastSecondOf9999 = 253'402'300'799;

bool allDigits(const QString& text, qsizetype length)
{
    return text.size() == length && std::ranges::all_of(text, [](QChar c) { return c.isDigit(); });
}

// Rounds a tie to the even digit, which QString::number does not.
QString fixed(double value, int decimals)
{
    // Holds the widest finite double: 309 digits, a sign, a point and the three decimals that
    // callers ask for at most.
    std::array<char, 320> digits;
    const char* end = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed, decimals).ptr;
    return QString::fromLatin1(digits.data(), end - digits.data());
}

} // namespace

ShownAmount::ShownAmount(double number)
    : value(std::isfinite(number) ? number : 0), possible(std::isfinite(number) && std::abs(number) < largestChips)
{}

ShownAmount::ShownAmount(const QString& text) : ShownAmount(text.toDouble()) {}

QString Formats::getStringGold(ShownAmount amount, int decimals) const
{
    // A count outside 1 to 3 is not clamped but drops the fraction: with 4 decimals, 1500 gives
    // "1K".
    return withUnit(amount, decimals >= 1 && decimals <= 3 ? decimals : 0, Letters::Capital);
}

QString Formats::getStringGoldToBairen(ShownAmount amount, int decimals) const
{
    const Letters letters = m_config.language == Language::English ? Letters::Capital : Letters::Small;
    return withUnit(amount, decimals == 1 ? 1 : 0, letters);
}

QString Formats::getStringToBairen(ShownAmount amount) const
{
    return withUnit(amount, 2, Letters::Small);
}

QString Formats::getStringIntToBairen(ShownAmount amount) const
{
    return withUnit(amount, 0, Letters::Small);
}

QString Formats::number_format(Chips amount, const QString& separator) const
{
    QString text = QString::number(amount);
    if (amount < 1000)
        return text;
    const int group = inIndia() ? 2 : 3;
    // Works from the right, so an insertion does not shift the places still to come. In India
    // 1234567 has seven digits: a separator goes in at 4 and then at 2, giving "12,34,567".
    for (qsizetype at = text.size() - 3; at > 0; at -= group)
        text.insert(at, separator);
    return text;
}

QString Formats::number_format(const QString& amount, const QString& separator) const
{
    bool whole = false;
    const Chips number = amount.toLongLong(&whole);
    // A small whole number is returned as typed, while a larger one is rebuilt from its value and
    // loses any leading zeros.
    if (whole)
        return number < 1000 ? amount : number_format(number, separator);
    // A fraction stays as it is written; what is no amount at all shows as nothing.
    bool isNumber = false;
    const double value = amount.toDouble(&isNumber);
    return isNumber && ShownAmount(value).possible ? amount : QString();
}

QString Formats::formatBigNumber(Chips amount) const
{
    const QString plain = QString::number(amount);
    for (const Unit& unit : inIndia() ? std::span<const Unit>(indianUnits) : thousandsUnits) {
        if (plain.size() < unit.shortFormFrom)
            continue;
        // Three decimals with the last one cut off keep 12349 at "12.34K"; rounding straight to
        // two would show "12.35K".
        QString text = fixed(double(amount) / unit.divisor, 3).chopped(1);
        // Crores keep their zeros.
        if (qstrlen(unit.letters) == 1) {
            // The zeros go before the point does: "10.00" becomes "10." and then "10". The point
            // stops the loop from eating the zeros of the whole part.
            while (text.endsWith(u'0'))
                text.chop(1);
            if (text.endsWith(u'.'))
                text.chop(1);
        }
        return text + unit.letters;
    }
    return plain;
}

QString Formats::getTimeByTimestamp(QString format, qint64 epochSeconds) const
{
    if (epochSeconds < 0 || epochSeconds > lastSecondOf9999)
        return {};
    const std::time_t time = epochSeconds;
    std::tm local{};
    if (!localtime_r(&time, &local))
        return {};
    // The year is written into the format before strftime sees it, since strftime would put the
    // Gregorian year there.
    if (m_config.language == Language::Thailand)
        format.replace("%Y", QString::number(qint64(local.tm_year) + 1900 + buddhistEraOffset));
    std::array<char, 256> text;
    // strftime returns 0 when the result does not fit the buffer, which gives an empty text.
    const size_t length = std::strftime(text.data(), text.size(), format.toUtf8().constData(), &local);
    return QString::fromUtf8(text.data(), qsizetype(length));
}

QString Formats::getCardTypeString(int type) const
{
    // The position is the hand type, so the order must stay. Types 7 and 8 share one name.
    static constexpr std::array keys{"high_cards",
                                     "card_type_Joker_pair",
                                     "one_pair",
                                     "card_type_Joker_straight",
                                     "straight",
                                     "card_type_Joker_flush",
                                     "flush",
                                     "straight_flush",
                                     "straight_flush",
                                     "card_type_Joker_trail",
                                     "three_of_a_kind_Ex"};
    constexpr int threeAces = 11;
    if (type >= 0 && type < threeAces)
        return m_texts(keys[type]);
    return type == threeAces ? "AAA" : "error";
}

bool Formats::inIndia() const
{
    // Both must hold: a player in India who uses another language gets thousands and groups of
    // three.
    return m_config.language == Language::English && getDistrictByCode(m_config.MY_DISTRICT_CODE) == "India";
}

QString Formats::withUnit(ShownAmount shown, int decimals, Letters letters) const
{
    if (!shown.possible)
        return {};
    double amount = shown.value;
    QString suffix;
    // Trillions are for the shortest form only.
    for (const Unit& unit : inIndia() ? std::span<const Unit>(indianUnits) : std::span(thousandsUnits).subspan(1)) {
        // An amount below the smallest unit, and so a negative one too, keeps its digits and gets
        // no suffix.
        if (amount >= unit.divisor) {
            amount /= unit.divisor;
            suffix = unit.letters;
            break;
        }
    }
    const double whole = std::trunc(amount) + 0.0; // The sum turns -0 into 0.
    // A whole quotient shows no decimals: with two decimals 2000 is "2K", but 1500 is "1.50K".
    // Zero decimals cut instead of rounding, so 1999 is "1K".
    const QString number = decimals == 0 || whole == amount ? fixed(whole, 0) : fixed(amount, decimals);
    return number + (letters == Letters::Capital ? suffix : suffix.toLower());
}

std::optional<Chips> readAmount(const QString& typed)
{
    const QString trimmed = typed.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    Chips amount = 0;
    for (const char32_t character : trimmed.toStdU32String()) {
        const int digit = QChar::digitValue(character);
        // The category test turns away characters such as a superscript two, which has a digit
        // value but is no decimal digit. The last test comes before the multiplication, so nothing
        // overflows: after 922337203685477580 a 7 still fits, and an 8 is refused.
        if (digit < 0 || QChar::category(character) != QChar::Number_DecimalDigit ||
            amount > (std::numeric_limits<Chips>::max() - digit) / 10)
            return std::nullopt;
        amount = amount * 10 + digit;
    }
    return amount;
}

QString string2time(const QString& timeString, Language language)
{
    if (!allDigits(timeString, 8))
        return timeString;
    const int year = timeString.first(4).toInt() + (language == Language::Thailand ? buddhistEraOffset : 0);
    return timeString.sliced(6, 2) + u'/' + timeString.sliced(4, 2) + u'/' + QString::number(year);
}

QString string2time2(const QString& timeString)
{
    if (!allDigits(timeString, 6))
        return timeString;
    return timeString.first(2) + u'.' + timeString.sliced(2, 2) + u'.' + timeString.sliced(4, 2);
}

} // namespace quorvel
