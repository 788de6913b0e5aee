/*
 * Keeps margins as the typed texts and works out a number only to judge them. MarginNumber drops
 * the ignored characters and hands the rest to radixNumber or decimalNumber; MarginTooLarge and
 * MarginNegative compare the result with 1 and 0. Reading and saving never go through these
 * checks, so a caller that wants margins within range has to run them before SaveMargins. Section
 * Printer holds the margins in use, section Default the user's defaults under the same names with
 * D appended.
 */
#include "settings/MarginSettings.h"

#include <charconv>
#include <limits>
#include <string>

#include "settings/SettingsSchema.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsWrites.h"

namespace v32 {

namespace {

const QString kPrinter = QStringLiteral("Printer");
const QString kDefault = QStringLiteral("Default");
constexpr const char* kKeys[4] = {"LMrgn", "TMrgn", "RMrgn", "BMrgn"};

// A carriage return is not among these, so it ends the number where it stands.
bool ignored(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }
bool digit(QChar c) { return c >= u'0' && c <= u'9'; }

int digitValue(QChar c) {
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
    return -1;
}

// "&H1F" or "&O17" with the prefix taken: the digits of the base up to the first other character.
double radixNumber(const QString& s, qsizetype from, int base) {
    // A double does not wrap round on a long run of digits as an int could; it only loses
    // precision. "&H1F" gives 1 * 16 + 15 = 31, and "&H" without digits gives 0.
    double value = 0;
    for (qsizetype i = from; i < s.size(); ++i) {
        const int d = digitValue(s[i]);
        if (d < 0 || d >= base) break;
        value = value * base + d;
    }
    return value;
}

// Sign, digits, one decimal point, digits and an exponent (E or D, as Basic writes it), each
// taken only where it can continue what came before.
double decimalNumber(const QString& s) {
    qsizetype i = 0;
    auto digits = [&] {
        std::string out;
        while (i < s.size() && digit(s[i])) out += char(s[i++].unicode());
        return out;
    };
    const bool negative = i < s.size() && s[i] == u'-';
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) ++i;
    const std::string whole = digits();
    std::string fraction;
    if (i < s.size() && s[i] == u'.') {
        ++i;
        fraction = digits();
    }
    // A lone sign, a lone point or plain words end here as 0; ".5" and "5." go on, having digits
    // on one side of the point.
    if (whole.empty() && fraction.empty()) return 0;
    std::string exponent;
    if (i < s.size() && QStringLiteral("eEdD").contains(s[i])) {
        const qsizetype mark = i++;
        const bool minus = i < s.size() && s[i] == u'-';
        if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) ++i;
        exponent = digits();
        if (exponent.empty()) i = mark;  // "1e" is 1
        else if (minus) exponent.insert(0, 1, '-');
    }

    // Rebuilt in the form from_chars accepts, which allows no leading plus and no D exponent:
    // "+.5d-1" becomes "0.5e-1", which is 0.05.
    std::string text = (negative ? "-" : "") + (whole.empty() ? "0" : whole) + '.' + fraction;
    if (!exponent.empty()) text += 'e' + exponent;
    double value = 0;
    // An out-of-range number leaves value at its initial 0, so without the steps below "1e400"
    // would pass as a margin of 0.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc::result_out_of_range)
        return value;
    // Beyond a double's range: which side it lies on is what the check needs. The order of
    // magnitude comes from where the first significant digit stands, moved by the exponent.
    const std::string all = whole + fraction;
    const auto first = all.find_first_not_of('0');
    // An exponent of more than 12 characters is replaced by a huge one of the same sign, because
    // stoll throws on a number that does not fit.
    const long long shift = exponent.empty() ? 0
                            : exponent.size() > 12 ? (exponent[0] == '-' ? -1000000000000LL : 1000000000000LL)
                                                   : std::stoll(exponent);
    // For "1e400" this is 1 - 0 + 400 = 401, giving infinity, which MarginTooLarge refuses; for
    // "1e-400" it is 1 - 0 - 400 = -399, giving 0.
    const long long order = (first == std::string::npos ? 0 : qsizetype(whole.size()) - qsizetype(first)) + shift;
    const double magnitude = order > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -magnitude : magnitude;
}

KeyTexts keyTexts(const MarginTexts& texts, bool asDefaults) {
    KeyTexts out;
    for (int i = 0; i < 4; ++i)
        out.append({QLatin1String(kKeys[i]) + (asDefaults ? QStringLiteral("D") : QString()), texts[i]});
    return out;
}

}  // namespace

double MarginNumber(const QString& text) {
    QString s;
    s.reserve(text.size());
    // Blanks go before the prefix is looked for, so "& H1F" is read as "&H1F" and "0 . 5" as 0.5.
    for (QChar c : text)
        if (!ignored(c)) s += c;
    if (s.size() >= 2 && s[0] == u'&') {
        if (s[1] == u'H' || s[1] == u'h') return radixNumber(s, 2, 16);
        if (s[1] == u'O' || s[1] == u'o') return radixNumber(s, 2, 8);
        return 0;
    }
    return decimalNumber(s);
}

// Exactly 1 is accepted, and so is a text without a number, which reads as 0.
bool MarginTooLarge(const QString& text) { return MarginNumber(text) > 1; }

namespace {
Message marginError(const QString& text) {
    return {.text = text, .title = QStringLiteral("Margin Error"), .buttons = Buttons::OK, .icon = Icon::None};
}
}  // namespace

Message MarginErrorMessage() { return marginError(QStringLiteral("Margins cannot be greater than 1 inch.")); }

bool MarginNegative(const QString& text) { return MarginNumber(text) < 0; }

Message MarginNegativeMessage() { return marginError(QStringLiteral("Margins cannot be less than 0 inch.")); }

Message MarginNoRoomMessage() {
    return marginError(QStringLiteral("These margins leave no room on the page for a line of text."));
}

MarginTexts ReadMargins(const SettingsStore& store) {
    MarginTexts texts;
    for (int i = 0; i < 4; ++i) {
        const QString key = QLatin1String(kKeys[i]);
        texts[i] = store.ReadSetting(kAppName, kPrinter, key, DialogDefault(kPrinter, key));
    }
    return texts;
}

bool SaveMargins(SettingsStore& store, const MarginTexts& texts) {
    return WriteInOrder(store, kPrinter, keyTexts(texts, false));
}

bool SetMarginDefaults(SettingsStore& store, const MarginTexts& texts) {
    return WriteInOrder(store, kDefault, keyTexts(texts, true));
}

void GetMarginDefaults(const SettingsStore& store, MarginTexts& texts) {
    const auto pairs = store.ReadSection(kAppName, kDefault);
    texts.fill(QStringLiteral("0"));
    // A default is taken as it stands, without being judged as a number; if its key turns up
    // twice, the later pair wins.
    for (const auto& [key, text] : pairs)
        for (int i = 0; i < 4; ++i)
            if (key.compare(QLatin1String(kKeys[i]) + QLatin1Char('D'), Qt::CaseInsensitive) == 0) texts[i] = text;
}

}  // namespace v32
