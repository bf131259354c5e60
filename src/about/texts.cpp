// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/texts.h"

#ifndef ENTEROS_WEB
#define ENTEROS_WEB "https://enteros.example.org"
#endif

namespace about {

std::uint8_t Language = kCatalan;

// One row per group: Catalan, English, Spanish.
// clang-format off
const std::array<std::string, 9> AboutTexts = {
    "Quant a ", "About ", "Sobre ",
    ENTEROS_WEB " ", ENTEROS_WEB "/en ", ENTEROS_WEB "/es ",
    "Vaja!", "Done", "\u00A1Vaya!",
};

const std::array<std::string, 21> ToolTexts = {
    "Eines", "Tools", "Utilidades",
    "Edici\u00F3 eines", "Tools edition", "Edici\u00F3n utilidades",
    "Eina", "Tool", "Utilidad",
    "T\u00EDtol", "Title", "T\u00EDtulo",
    "Fitxer", "File", "Fichero",
    "Directori de treball", "Work directory", "Directorio de trabajo",
    "Par\u00E0metres", "Parameters", "Par\u00E1metros",
};
// clang-format on

}  // namespace about
