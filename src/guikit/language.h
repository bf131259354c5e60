// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The interface language: Qt's catalogues of the program and of Qt itself, loaded for the
// chosen language and replaced when it changes, and the choice kept in the settings. Texts are
// written in Spanish; a control given its caption through SetCaption or SetAccessibleName
// remembers that Spanish text and its context, so RetranslateTexts can set it again in the
// language chosen since.
#pragma once

#include <QString>

#include <initializer_list>

#include "util/translation.h"

class QComboBox;
class QObject;
class QWidget;

namespace guikit {

// The languages in the order of the caption tables.
inline constexpr int kCatalan = util::kCatalan;
inline constexpr int kEnglish = util::kEnglish;
inline constexpr int kSpanish = util::kSpanish;

// Loads the catalogues of a language in place of those before; Qt then sends every widget a
// LanguageChange event. False when a catalogue cannot be loaded (Spanish is then kept).
bool LoadLanguage(int language);
int CurrentLanguage();

// The language chosen in an earlier run, Spanish when none was.
int SavedLanguage();
void SaveLanguage(int language);

// The core's texts (util::Tr) through Qt's catalogues.
void InstallCoreTranslator();

QString Translated(const char* context, const char* text);

// The caption of a label, button, menu, action or window (its title) in the chosen language,
// kept for RetranslateTexts. A menu caption "-" is a separator and is left alone.
void SetCaption(QObject* object, const char* context, const char* text);
void SetAccessibleName(QWidget* widget, const char* context, const char* text);
void SetToolTip(QWidget* widget, const char* context, const char* text);
void SetPlaceholder(QWidget* widget, const char* context, const char* text);  // a line or text edit's
// A combo box's entries, in order.
void SetItems(QComboBox* box, const char* context, std::initializer_list<const char*> items);
// Sets again every kept caption, name and tip of the object and of its children.
void RetranslateTexts(QObject* root);

}  // namespace guikit
