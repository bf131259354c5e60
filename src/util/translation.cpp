// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/translation.h"

namespace util {

namespace {

// Holds the process-wide language and translator, and builds the interface's texts from them: Tr
// looks a text up, Fill puts values into a pattern. The translator is kept as a bare pointer and
// not deleted here, so it must live for as long as it is installed.
const Translator* g_translator = nullptr;
int g_language = kSpanish;

}  // namespace

int Language() { return g_language; }

// A number outside the three languages, such as -1 or 3, selects Spanish.
void SetLanguage(int language) { g_language = language >= kCatalan && language <= kSpanish ? language : kSpanish; }

const Translator* SetTranslator(const Translator* translator) {
    const Translator* previous = g_translator;
    g_translator = translator;
    return previous;
}

std::string Tr(const char* context, const char* text) {
    return g_translator != nullptr ? g_translator->Translate(context, text) : std::string(text);
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string out;
    out.reserve(pattern.size() + 16 * arguments.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Only one digit is read: "%2-%1" with "a" and "b" gives "b-a", and "%10" is the first
        // argument followed by "0".
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < arguments.size()) {
                out += arguments.begin()[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace util
