// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/school/writing.h"

#include <cctype>
#include <iterator>
#include <string_view>
#include <utility>

#include "util/translation.h"

namespace learn {

namespace {

// Turns numbers and lists of numbers into the text fragments of school notation. NumberText groups
// digits by the language in force at the moment of the call, and longer fragments are built from
// shorter ones: DivisionText from QuotientText, PrimesUpToRoot from RootText. Products and
// divisions are written with · and : whatever the language; AsSchoolWrites is a separate pass over
// a text that changes those signs for English and mends articles for Catalan.
constexpr char32_t kSuperscripts[] = {U'\u2070', U'\u00B9', U'\u00B2', U'\u00B3', U'\u2074',
                                      U'\u2075', U'\u2076', U'\u2077', U'\u2078', U'\u2079'};
const char* const kSuperscriptTexts[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                         "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
const char* const kTimes = " \u00B7 ";

std::vector<std::string> Texts(const std::vector<std::int32_t>& numbers) {
    std::vector<std::string> texts;
    for (const std::int32_t n : numbers) texts.push_back(NumberText(n));
    return texts;
}

}  // namespace

std::string Superscript(int exponent) {
    std::string out;
    for (char c : std::to_string(exponent)) out += c == '-' ? "\u207B" : kSuperscriptTexts[c - '0'];
    return out;
}

// Takes no sign, unlike the overload for int: each character less '0' is an index into the table,
// so anything but 0 to 9 would read outside it.
std::string Superscript(const std::string& digits) {
    std::string out;
    for (char c : digits) out += kSuperscriptTexts[c - '0'];
    return out;
}

// Searches the table instead of subtracting a first code, because ¹, ² and ³ sit apart from the
// other superscript digits in Unicode.
int SuperscriptValue(char32_t c) {
    for (std::size_t d = 0; d < std::size(kSuperscripts); ++d)
        if (kSuperscripts[d] == c) return static_cast<int>(d);
    return -1;
}

namespace {

// Whether Catalan reads a number (its digits, grouped with dots) starting with a vowel: "u" (1),
// "onze" (11), "un milió" (1 000 000), "onze mil"..., but not "mil" (1000) or "cent".
bool ReadWithAVowel(std::string_view number) {
    std::string digits;
    for (const char c : number)
        if (c >= '0' && c <= '9') digits += c;
    if (digits.empty() || digits[0] == '0') return false;
    // A multiple of three digits means a full leading group, not an empty one. 1.000.000 has 7
    // digits: the lead is "1" with 2 groups after it, so it is read "un milió"; 1.000 leaves 1
    // group, an odd number, and is read "mil".
    const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    const std::string first = digits.substr(0, lead);
    const std::size_t groups = (digits.size() - lead) / 3;
    // 11 counts with any number of groups after it, since 11.000 is "onze mil"; 111 has the lead
    // "111" and does not count.
    return first == "11" || (first == "1" && groups % 2 == 0);
}

// Bytes with the high bit set are parts of non-ASCII characters in UTF-8, such as accented
// letters, and count as letters so that no match starts in the middle of a word. The cast keeps
// negative values from isalpha, where they are undefined.
bool IsLetterByte(char c) { return std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80) != 0; }

// Walks the text once, trying the contractions before the elisions at each word start. "de el 11"
// becomes "del 11" in place; the second look writes "de l'" to the output and leaves the 11 to be
// copied byte by byte.
std::string CatalanElisions(std::string text) {
    static const struct {
        std::string_view word, elided;
    } kElided[] = {{"el ", "l'"},     {"El ", "L'"},      {"al ", "a l'"}, {"Al ", "A l'"}, {"del ", "de l'"},
                   {"Del ", "De l'"}, {"pel ", "per l'"}, {"de ", "d'"},   {"De ", "D'"}};
    static const struct {
        std::string_view from, to;
    } kContracted[] = {{"de els ", "dels "}, {"a els ", "als "}, {"per els ", "pels "},
                       {"de el ", "del "},   {"a el ", "al "},   {"per el ", "pel "}};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const bool at_word = i == 0 || !IsLetterByte(text[i - 1]);
        bool done = false;
        // Each replacement is shorter than what it replaces, so looking again at the same place
        // must come to an end.
        for (const auto& [from, to] : kContracted)
            if (at_word && text.compare(i, from.size(), from) == 0) {
                text.replace(i, from.size(), to);  // then looked at again: "del 1" is "de l'1"
                done = true;
                break;
            }
        if (done) continue;
        for (const auto& [word, elided] : kElided) {
            const std::size_t number = i + word.size();
            if (!at_word || text.compare(i, word.size(), word) != 0 || number >= text.size()) continue;
            // Dots belong to the number because GroupSeparator gives a dot in Catalan. A full stop
            // after the number is taken too, without effect, as ReadWithAVowel skips dots.
            std::size_t end = number;
            while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == '.')) ++end;
            if (end == number || (end < text.size() && IsLetterByte(text[end])) ||  // "el 1r" is "el primer"
                !ReadWithAVowel(std::string_view(text).substr(number, end - number)))
                continue;
            out += elided;
            i = number;
            done = true;
            break;
        }
        if (!done) out += text[i++];
    }
    return out;
}

}  // namespace

std::string AsSchoolWrites(std::string text) {
    if (util::Language() == util::kCatalan) return CatalanElisions(std::move(text));
    if (util::Language() != util::kEnglish) return text;
    // The search resumes after the text just written, so a replacement is not scanned again.
    const auto replace = [&text](std::string_view from, std::string_view to) {
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    };
    replace("\u00B7", "\u00D7");
    replace(" : ", " \u00F7 ");
    return text;
}

std::string GroupSeparator() {
    switch (util::Language()) {
    case util::kCatalan: return ".";
    case util::kEnglish: return ",";
    default: return " ";
    }
}

std::string Grouped(const std::string& digits, const std::string& separator) {
    std::string out;
    // A multiple of three gives 3, not 0, or 123456 would start with a separator. 1234567 gives 1,
    // so separators go before i = 1 and i = 4.
    const std::size_t first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i >= first && (i - first) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

std::string NumberText(const std::string& digits) { return digits.size() >= 5 ? Grouped(digits) : digits; }

std::string NumberText(std::int64_t n) {
    if (n >= 0) return NumberText(std::to_string(n));
    // Drops the "-" from the text instead of negating n, which would overflow for the least 64-bit
    // value. It also keeps the sign out of the digit count: "-1234" has five characters but must
    // stay ungrouped.
    return "\u2212" + NumberText(std::to_string(n).substr(1));
}

std::string JoinList(const std::vector<std::string>& items, const std::string& last) {
    std::string out;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k > 0) out += k + 1 == items.size() ? last : ", ";
        out += items[k];
    }
    return out;
}

std::string JoinList(const std::vector<std::string>& items) {
    //: joins the last two items of a list: "a, b y c"; keep the spaces
    return JoinList(items, util::Tr("writing", " y "));
}

std::string NumberList(const std::vector<std::int32_t>& numbers, const std::string& last) {
    return JoinList(Texts(numbers), last);
}

std::string NumberList(const std::vector<std::int32_t>& numbers) { return JoinList(Texts(numbers)); }

std::string ShortList(const std::vector<std::int32_t>& numbers) {
    if (numbers.size() <= kListedInFull) return NumberList(numbers);
    return NumberText(numbers[0]) + ", " + NumberText(numbers[1]) + ", " + NumberText(numbers[2]) + ", \u2026, " +
           NumberText(numbers.back());
}

std::string NamesOf(const std::vector<std::int32_t>& numbers) {
    if (numbers.size() <= 6) return NumberList(numbers);
    //: many numbers named at once; %1 is how many
    return util::Fill(util::Tr("writing", "los %1 números"), {std::to_string(numbers.size())});
}

std::string Applied(const std::string& name, const std::vector<std::string>& arguments) {
    std::string out = name + "(";
    for (std::size_t k = 0; k < arguments.size(); ++k) out += (k > 0 ? ", " : "") + arguments[k];
    return out + ")";
}

std::string Applied(const std::string& name, const std::vector<std::int32_t>& numbers) {
    return Applied(name, Texts(numbers));
}

std::string SetText(const std::string& name, std::int32_t n, const std::vector<std::string>& elements) {
    std::string out = name + "(" + NumberText(n) + ") = {";
    for (std::size_t k = 0; k < elements.size(); ++k) out += (k > 0 ? ", " : "") + elements[k];
    return out + "}";
}

std::string TimesText(std::int64_t a, std::int64_t b) { return NumberText(a) + kTimes + NumberText(b); }

std::string QuotientText(std::int64_t n, std::int64_t d, std::int64_t q) {
    return NumberText(n) + " : " + NumberText(d) + " = " + NumberText(q);
}

std::string DivisionText(std::int64_t n, std::int64_t d) {
    // The remainder picks the sentence: none left, the singular for 1, the plural for the rest. A
    // d of 0 must not get here, as % and / are undefined for it.
    const std::int64_t r = n % d;
    const std::string quotient = QuotientText(n, d, n / d);
    //: %1 is a division with its quotient: "91 : 7 = 13"
    if (r == 0) return util::Fill(util::Tr("writing", "%1 y no sobra nada"), {quotient});
    //: %1 is a division with its quotient: "91 : 9 = 10"
    if (r == 1) return util::Fill(util::Tr("writing", "%1 y sobra 1"), {quotient});
    //: %1 is a division with its quotient: "91 : 8 = 11", %2 the remainder
    return util::Fill(util::Tr("writing", "%1 y sobran %2"), {quotient, NumberText(r)});
}

std::string EuclidLine(const EuclidRow& row) {
    return NumberText(row.a) + " = " + TimesText(row.q, row.b) + " + " + NumberText(row.r);
}

std::string PowerProductText(const Powers& factors) {
    if (factors.empty()) return "1";
    std::string out;
    for (const auto& [prime, exponent] : factors) {
        if (!out.empty()) out += kTimes;
        out += NumberText(prime);
        if (exponent > 1) out += Superscript(exponent);
    }
    return out;
}

std::string PrimeProductText(std::int32_t n) {
    const FactorWork f = Factorise(n);
    // Without this case PowerProductText would turn an empty factorisation into "1".
    return f.powers.empty() ? std::string() : PowerProductText(f.powers);
}

std::string RootText(std::int32_t n) {
    // Held in 64 bits so that the square does not overflow. The bounds below rely on IntegerRoot
    // rounding down: 97 gives 9, and 81 is not 97, so the text names 9 and 10.
    const std::int64_t root = IntegerRoot(n);
    if (root * root == n) return "\u221A" + NumberText(n) + " = " + NumberText(root);
    //: %1 is a square root, "√97"; %2 and %3 the whole numbers it lies between
    return util::Fill(util::Tr("writing", "%1, que está entre %2 y %3"),
                      {"\u221A" + NumberText(n), NumberText(root), NumberText(root + 1)});
}

std::string PrimesUpToRoot(std::int32_t n) {
    //: %1 is a square root: "√97, que está entre 9 y 10" or "√49 = 7"
    return util::Fill(util::Tr("writing", "los primos hasta %1"), {RootText(n)});
}

}  // namespace learn
