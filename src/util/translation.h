// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The interface's texts in the chosen language. Every text is written in Spanish in the code,
// each with a context naming where it belongs: Tr("hints", "Escribe tu respuesta"). The program
// installs a translator (Qt's catalogues); with none installed, as in the core's tests, a text
// stays as written. Qt's lupdate finds the texts by the name Tr, taken as QCoreApplication's
// translate, so the catalogues are kept with Qt's own tools.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace util {

class Translator {
public:
    virtual ~Translator() = default;
    // The text in the chosen language, in UTF-8.
    virtual std::string Translate(const char* context, const char* text) const = 0;
};

// The languages, in the order of the caption tables.
inline constexpr int kCatalan = 0;
inline constexpr int kEnglish = 1;
inline constexpr int kSpanish = 2;

// The chosen language, Spanish unless the program sets another: what the core's notation follows
// (how numbers are grouped and written, which separators an answer is read with).
int Language();
void SetLanguage(int language);

// Installs a translator (nullptr keeps texts as written) and returns the previous one.
const Translator* SetTranslator(const Translator* translator);

// A text of the interface in the chosen language.
std::string Tr(const char* context, const char* text);

// A pattern with %1 to %9 filled in by the arguments in one pass: what an argument holds is
// never read as a placeholder. A placeholder without its argument is left as written.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace util
