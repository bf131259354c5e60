// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The manual: one Markdown page for each window and each part of the main window, in Spanish,
// Catalan and English, built into the program as Qt resources (":/help/<language>/<page>.md").
// Pages are named alike in the three languages and link to each other by file name. Here: the
// pages in the order of the contents, their texts and titles, searching them, and which page
// tells about the window (or the part of the main window) that a widget stands in.
#pragma once

#include <QString>

#include <vector>

class QWidget;

namespace help {

// The pages, the index first, in the order the contents list them.
const std::vector<QString>& Pages();
inline const QString kIndexPage = QStringLiteral("indice");
inline const QString kHelpPage = QStringLiteral("ayuda");

// "es", "ca" or "en" for guikit's language numbers.
QString LanguageFolder(int language);
// The resource path of a page of a language, and its Markdown text (empty when there is none).
QString PagePath(int language, const QString& page);
QString PageText(int language, const QString& page);
// The text of its first heading.
QString PageTitle(int language, const QString& page);

// A text with case and accents set aside, one character for each character, so that positions
// found in it are positions in the text: "División" and "division" read alike.
QString Folded(const QString& text);

struct Hit {
    QString page;
    QString title;
    QString excerpt;  // the words around the first place found
};
// The pages of a language that hold every word of `words` (case and accents aside), in the
// order of the contents; none for a blank search.
std::vector<Hit> Search(int language, const QString& words);

// The page of the window `widget` stands in, or of the part of the main window it stands in;
// empty for a window the manual does not tell about (a message box, a file dialog). A menu
// counts as part of the window whose menu bar opened it.
QString PageFor(const QWidget* widget);

}  // namespace help
