// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/manual.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <array>

#include "guikit/language.h"

// The pages are built into the library; this makes sure the linker keeps them.
static void InitManualResources() { Q_INIT_RESOURCE(help_manual); }

namespace help {

namespace {

// Where each window of the program and each part of the main window is told about. A part is
// found by its object name between the widget and its window; a row without a part stands for the
// whole window.
struct Place {
    const char* window;
    const char* part;
    const char* page;
};
// The count must match the rows: with fewer, the last entries would hold null pointers. Rows for
// parts and for whole windows may stand in any order, since PageFor looks through them in separate
// passes.
constexpr std::array<Place, 18> kPlaces = {{
    {"FPrin", "TBases", "bases"},
    {"FPrin", "LstBases", "bases"},
    {"FPrin", "PN", "numero"},
    {"FPrin", "P1N", "numero"},
    {"FPrin", "Panel1", "serie"},
    {"FPrin", "Panel2", "operacion"},
    {"FPrin", "ToolsMenu", "utilidades"},
    {"FPrin", nullptr, "principal"},
    {"FProced", nullptr, "procedimiento"},
    {"FProyectar", nullptr, "proyectar"},
    {"FPractica", nullptr, "practicar"},
    {"FPropio", nullptr, "propio"},
    {"FHoja", nullptr, "hoja"},
    {"FProgreso", nullptr, "progreso"},
    {"FInforme", nullptr, "informe"},
    {"FedTools", nullptr, "utilidades"},
    {"FSobre", nullptr, "sobre"},
    {"FAyuda", nullptr, "ayuda"},
}};

struct Loaded {
    QString text;   // the Markdown
    QString plain;  // what a reader sees of it: no link targets, no marks
    // As long as `plain`, so a place found here is used as a place there.
    QString folded;
    QString title;
};

// The order matters: list marks are known by their place at the start of a line, and link targets
// by the "]" that the last step blanks out. "- **Suma**: [ver](serie.md)" loses "- ", then
// "](serie.md)", then the asterisks and "[", which leaves "Suma", ":" and "ver" among blanks.
QString Plain(QString markdown) {
    static const QRegularExpression link(QStringLiteral("\\]\\([^)]*\\)"));
    static const QRegularExpression marks(QStringLiteral("[#*`\\[\\]|>]"));
    static const QRegularExpression item(QStringLiteral("(^|\n)[ \\t]*(-|\\d+\\.)[ \\t]"));
    markdown.replace(item, QStringLiteral("\\1"));
    markdown.replace(link, QStringLiteral(" "));
    markdown.replace(marks, QStringLiteral(" "));
    return markdown;
}

// Reads a page once for each language and keeps it. The reference points into a hash that may move
// its entries when one is added, so it must be used or copied before Load is called for another
// page.
const Loaded& Load(int language, const QString& page) {
    static std::array<QHash<QString, Loaded>, 3> cache;
    // Any other language falls to Spanish, as in LanguageFolder; the two must agree.
    const std::size_t l = language == guikit::kCatalan ? 0 : language == guikit::kEnglish ? 1 : 2;
    auto found = cache[l].find(page);
    if (found != cache[l].end()) return *found;
    InitManualResources();
    Loaded loaded;
    QFile file(PagePath(language, page));
    // A page that cannot be opened keeps an empty text and title, and is cached like that, so it
    // is not tried again.
    if (file.open(QIODevice::ReadOnly)) loaded.text = QString::fromUtf8(file.readAll());
    loaded.plain = Plain(loaded.text);
    loaded.folded = Folded(loaded.plain);
    for (const QString& line : loaded.text.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('#'))) {
            loaded.title = Plain(line).simplified();
            break;
        }
    }
    return *cache[l].insert(page, loaded);
}

// With a word of 8 characters at 100 in a text of 300, it takes 60 to 188 and puts "…" at both
// ends; at 10 it starts from 0, with none in front.
QString Excerpt(const QString& plain, qsizetype at, qsizetype length) {
    constexpr qsizetype kBefore = 40, kAfter = 80;
    const qsizetype from = std::max<qsizetype>(0, at - kBefore);
    const qsizetype to = std::min(plain.size(), at + length + kAfter);
    QString excerpt = plain.mid(from, to - from).simplified();
    if (from > 0) excerpt.prepend(QStringLiteral("… "));
    if (to < plain.size()) excerpt.append(QStringLiteral(" …"));
    return excerpt;
}

}  // namespace

const std::vector<QString>& Pages() {
    static const std::vector<QString> pages = [] {
        std::vector<QString> out;
        for (const char* page :
             {"indice", "principal", "numero", "bases", "serie", "operacion", "procedimiento", "proyectar", "practicar",
              "propio", "hoja", "progreso", "informe", "utilidades", "sobre", "atajos", "ayuda"})
            out.push_back(QString::fromLatin1(page));
        return out;
    }();
    return pages;
}

QString LanguageFolder(int language) {
    if (language == guikit::kCatalan) return QStringLiteral("ca");
    if (language == guikit::kEnglish) return QStringLiteral("en");
    return QStringLiteral("es");
}

QString PagePath(int language, const QString& page) {
    return QStringLiteral(":/help/%1/%2.md").arg(LanguageFolder(language), page);
}

QString PageText(int language, const QString& page) { return Load(language, page).text; }

QString PageTitle(int language, const QString& page) { return Load(language, page).title; }

QString Folded(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // The base letter of a composed one ("á" → "a"), in lower case; one for one.
        const QString decomposed = c.decomposition();
        // "ñ" stays a letter of its own: "año" is not "ano".
        const bool composed =
            !decomposed.isEmpty() && c.decompositionTag() == QChar::Canonical && c.toLower() != QChar(0x00F1);
        // "É" gives "E" and then "e"; "Ñ" is not taken apart and gives "ñ".
        const QChar base = composed ? decomposed.front() : c;
        // Folding by QChar yields exactly one character, which keeps the positions equal.
        out.append(base.toCaseFolded());
    }
    return out;
}

std::vector<Hit> Search(int language, const QString& words) {
    std::vector<Hit> hits;
    const QStringList wanted = Folded(words).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (wanted.isEmpty()) return hits;
    for (const QString& page : Pages()) {
        const Loaded& loaded = Load(language, page);
        qsizetype first = -1;
        bool all = true;
        for (const QString& word : wanted) {
            // Finds parts of words too: "suma" is found in "sumas".
            const qsizetype at = loaded.folded.indexOf(word);
            if (at < 0) {
                all = false;
                break;
            }
            // The place of the first word typed, even when another one stands earlier in the page;
            // the excerpt below therefore uses that word's length.
            if (first < 0) first = at;
        }
        if (all) hits.push_back({page, loaded.title, Excerpt(loaded.plain, first, wanted.front().size())});
    }
    return hits;
}

QString PageFor(const QWidget* widget) {
    const QWidget* window = widget;
    // A menu is a window of its own, of type Popup, so the climb goes on through it to the window
    // that opened it.
    while (window != nullptr && (!window->isWindow() || window->windowType() == Qt::Popup))
        window = window->parentWidget();
    if (window == nullptr) return {};
    const QString name = window->objectName();
    // From the widget outwards, so the innermost part wins. The climb passes through menus as
    // well: inside "ToolsMenu" of "FPrin" the answer is "utilidades", while a widget of "FPrin" in
    // none of the listed parts gets "principal" from the second pass.
    for (const QWidget* w = widget; w != nullptr && w != window; w = w->parentWidget()) {
        for (const Place& place : kPlaces)
            if (place.part != nullptr && name == QLatin1String(place.window) &&
                w->objectName() == QLatin1String(place.part))
                return QString::fromLatin1(place.page);
    }
    for (const Place& place : kPlaces)
        if (place.part == nullptr && name == QLatin1String(place.window)) return QString::fromLatin1(place.page);
    return {};
}

}  // namespace help
