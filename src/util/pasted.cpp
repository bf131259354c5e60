// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/pasted.h"

#include <cstdio>

#include "util/translation.h"
#include "util/utf8.h"

namespace util {

namespace {

constexpr char32_t kBlank = U' ';

// Blanks as typesetting writes them: the space separators of Unicode, tabs and line ends.
bool IsBlank(char32_t c) {
    switch (c) {
    case U' ':
    case U'\t':
    case U'\n':
    case U'\r':
    case U'\v':
    case U'\f':
    case 0x00A0:  // no-break space
    case 0x1680:
    case 0x202F:  // narrow no-break space
    case 0x205F:
    case 0x3000: return true;
    default: return c >= 0x2000 && c <= 0x200A;  // en quad to hair space, thin space (U+2009) among them
    }
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// The digit of a superscript digit, or 0.
char SuperscriptDigit(char32_t c) {
    switch (c) {
    case 0x2070: return '0';
    case 0x00B9: return '1';
    case 0x00B2: return '2';
    case 0x00B3: return '3';
    default: return (c >= 0x2074 && c <= 0x2079) ? static_cast<char>('4' + (c - 0x2074)) : '\0';
    }
}

// Characters as the field reads them: blanks become one blank each, the signs of print their
// keyboard forms.
std::u32string MapSigns(const std::u32string& in, PasteField field) {
    std::u32string out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const char32_t c = in[i];
        if (IsBlank(c)) {
            out += kBlank;
        } else if (c == 0x2212 || c == 0x2013) {  // minus sign, en dash
            out += U'-';
        } else if (field != PasteField::Expression) {
            out += c;
        } else if (c == 0x00D7 || c == 0x00B7 || c == 0x22C5) {  // ×, middle dot, dot operator
            out += U'*';
        } else if (c == 0x00F7 || c == U':') {
            out += U'/';
        } else if (SuperscriptDigit(c) != '\0') {
            out += U'^';
            for (; i < in.size() && SuperscriptDigit(in[i]) != '\0'; ++i)
                out += static_cast<char32_t>(SuperscriptDigit(in[i]));
            --i;
        } else {
            out += c;
        }
    }
    return out;
}

// Thousands grouped with single blanks (and, where `dots`, with dots) written without them: a
// first group of 1 to 3 digits not starting with 0, then groups of exactly 3 digits, all with
// the same kind of separator. Anything else (2.5, 0.125, 12 34, 1234 567) stays as it is.
std::u32string JoinThousands(const std::u32string& s, bool dots) {
    const auto separator = [dots](char32_t c) { return c == kBlank ? 1 : (dots && c == U'.') ? 2 : 0; };
    std::u32string out;
    std::size_t i = 0;
    while (i < s.size()) {
        if (!IsDigit(s[i])) {
            out += s[i++];
            continue;
        }
        std::size_t j = i;
        while (j < s.size() && IsDigit(s[j])) ++j;
        const bool continues = i >= 2 && separator(s[i - 1]) != 0 && IsDigit(s[i - 2]);
        const int kind = j < s.size() ? separator(s[j]) : 0;
        if (!continues && kind != 0 && j - i <= 3 && s[i] != U'0') {
            std::size_t k = j;  // the end of the last group of three
            while (k < s.size() && separator(s[k]) == kind) {
                std::size_t m = k + 1;
                while (m < s.size() && IsDigit(s[m])) ++m;
                if (m - (k + 1) != 3) break;
                k = m;
            }
            const bool wrong_group = k + 1 < s.size() && separator(s[k]) == kind && IsDigit(s[k + 1]);
            if (k > j && !wrong_group) {
                for (; i < k; ++i)
                    if (IsDigit(s[i])) out += s[i];
                continue;
            }
        }
        out.append(s, i, j - i);
        i = j;
    }
    return out;
}

bool Invisible(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x00AD || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) || c == 0xFEFF;
}

std::string CodeOf(char32_t c) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return code;
}

PasteReading Refused(std::string refusal) { return {{}, Tr("pasted", "No se puede pegar"), std::move(refusal)}; }

}  // namespace

PasteReading ReadPasted(std::string_view pasted, PasteField field, std::size_t room) {
    std::u32string s = MapSigns(ToUtf32(std::string(pasted)), field);
    const std::size_t first = s.find_first_not_of(kBlank);
    s = first == std::u32string::npos ? std::u32string() : s.substr(first, s.find_last_not_of(kBlank) - first + 1);
    s = JoinThousands(s, field == PasteField::Number);
    // Every field reads the characters of the keyboard only: what is left of the others is named.
    for (const char32_t c : s) {
        if (c >= 0x20 && c <= 0x7E) continue;
        if (Invisible(c))
            return Refused(Fill(Tr("pasted",
                                   "El texto pegado tiene un carácter invisible (%1) que aquí no se puede "
                                   "leer. No se ha pegado nada."),
                                {CodeOf(c)}));
        return Refused(
            Fill(Tr("pasted", "El texto pegado tiene «%1» (%2), que aquí no se puede leer. No se ha pegado nada."),
                 {ToUtf8(c), CodeOf(c)}));
    }
    if (s.size() > room)
        return Refused(Fill(Tr("pasted",
                               "El texto pegado tiene %1 caracteres y en este campo solo caben %2 más. No "
                               "se ha pegado nada."),
                            {std::to_string(s.size()), std::to_string(room)}));
    return {ToUtf8(s), {}, {}};
}

}  // namespace util
