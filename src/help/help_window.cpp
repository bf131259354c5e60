// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/help_window.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <utility>
#include <vector>

#include "guikit/guard.h"
#include "guikit/language.h"
#include "guikit/speech.h"
#include "guikit/widgets.h"
#include "help/manual.h"

namespace help {

namespace {

constexpr int kBasePixels = 15;  // the page's text at 100 %
constexpr int kListPixels = 13;  // the list of pages' at 100 %
// An item shows a title in the current language, with an excerpt when searching, so the page's own
// name travels beside it here.
constexpr int kPageRole = Qt::UserRole;
const char* const kSizeKey = "ayuda/tamano";

// The address holds no language, unlike PagePath's, so it stays the same when the language changes
// and changeEvent has to reload the page.
QUrl PageUrl(const QString& page) { return QUrl(QStringLiteral("qrc:/help/%1.md").arg(page)); }

// The page an address of PageUrl's asks for; empty for any other.
QString PageOf(const QUrl& url) {
    const QString path = url.path();  // "/help/<page>.md"
    if (!path.startsWith(QLatin1String("/help/")) || !path.endsWith(QLatin1String(".md"))) return {};
    // "/help/" takes 6 characters and ".md" 3: "/help/bases.md" has 14, so 14 − 9 = 5 are taken
    // from position 6, "bases".
    return path.mid(6, path.size() - 9);
}

}  // namespace

TFAyuda::TFAyuda(QWidget* parent) : QMainWindow(parent) {
    BuildAyudaForm(this, ui);
    BindHandlers();
    ui.Buscar->installEventFilter(this);
    // With nothing stored it is 100. A stored value is clamped as well: 20 becomes 50, and so does
    // a text that is no number, which reads as 0.
    size_ = std::clamp(QSettings().value(kSizeKey, 100).toInt(), kSmallest, kLargest);
    ApplySize();
    ListPages();
    // No page has been visited yet; from here on the browser's backwardAvailable and
    // forwardAvailable set both buttons.
    ui.BtAtras->setEnabled(false);
    ui.BtAdelante->setEnabled(false);
}

// The handlers use this object and its ui, so they are unbound here, before the members and then
// the child widgets are destroyed.
TFAyuda::~TFAyuda() { guikit::Unbind(this); }

void TFAyuda::BindHandlers() {
    using guikit::Bind;
    Bind(ui.Buscar, &QLineEdit::textChanged, this, &TFAyuda::BuscarChange);
    Bind(ui.Buscar, &QLineEdit::returnPressed, this, &TFAyuda::BuscarReturn);
    // Both signals are taken, as on many desktops a single click selects without activating. When
    // one click sends both, the second finds the page open and Open just marks it again.
    Bind(ui.Paginas, &QListWidget::itemActivated, this, [this](QListWidgetItem*) { PaginasActivated(); });
    Bind(ui.Paginas, &QListWidget::itemClicked, this, [this](QListWidgetItem*) { PaginasActivated(); });
    Bind(ui.BtAtras, &QPushButton::clicked, ui.Texto, [this] { ui.Texto->backward(); });
    Bind(ui.BtAdelante, &QPushButton::clicked, ui.Texto, [this] { ui.Texto->forward(); });
    Bind(ui.Atras, &QAction::triggered, ui.Texto, [this] { ui.Texto->backward(); });
    Bind(ui.Adelante, &QAction::triggered, ui.Texto, [this] { ui.Texto->forward(); });
    Bind(ui.Texto, &QTextBrowser::backwardAvailable, ui.BtAtras, [this](bool on) { ui.BtAtras->setEnabled(on); });
    Bind(ui.Texto, &QTextBrowser::forwardAvailable, ui.BtAdelante, [this](bool on) { ui.BtAdelante->setEnabled(on); });
    // Links, back, forward and Open all lead to this signal, so the title, the spacing and the
    // marks are done in one place.
    Bind(ui.Texto, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) { SourceChange(url); });
    Bind(ui.BtIndice, &QPushButton::clicked, this, &TFAyuda::BtIndiceClick);
    Bind(ui.Indice, &QAction::triggered, this, &TFAyuda::BtIndiceClick);
    Bind(ui.BtAmpliar, &QPushButton::clicked, this, [this] { ZoomBy(1); });
    Bind(ui.BtReducir, &QPushButton::clicked, this, [this] { ZoomBy(-1); });
    Bind(ui.Ampliar, &QAction::triggered, this, [this] { ZoomBy(1); });
    Bind(ui.Reducir, &QAction::triggered, this, [this] { ZoomBy(-1); });
    Bind(ui.TamanoNormal, &QAction::triggered, this, &TFAyuda::ZoomNormal);
    Bind(ui.IrABuscar, &QAction::triggered, ui.Buscar, [this] {
        ui.Buscar->setFocus(Qt::ShortcutFocusReason);
        ui.Buscar->selectAll();
    });
    Bind(ui.BtCerrar, &QPushButton::clicked, this, [this] { close(); });
    Bind(ui.Cerrar, &QAction::triggered, this, [this] { close(); });
}

// The earlier search is forgotten before Open, which would otherwise select its word in a page
// asked for by name.
void TFAyuda::ShowPage(const QString& page) {
    searched_.clear();
    Open(page);
    // The first time in the middle of the screen; later where the user left it.
    if (placed_) {
        guikit::Present(this);
    } else {
        placed_ = true;
        guikit::ShowCentred(this);
    }
    ui.Texto->setFocus(Qt::OtherFocusReason);
}

QString TFAyuda::CurrentPage() const { return PageOf(ui.Texto->source()); }

void TFAyuda::Open(const QString& page) {
    if (page == CurrentPage()) {
        MarkFound();
        return;
    }
    ui.Texto->setSource(PageUrl(page), QTextDocument::MarkdownResource);
}

void TFAyuda::SourceChange(const QUrl& url) {
    // Told while the browser takes the new page: its own address may still be the one before.
    const QString title = PageTitle(guikit::CurrentLanguage(), PageOf(url));
    setWindowTitle(tr("Ayuda: %1").arg(title));
    SpacePage();
    // Comes last, because the new margins move the text that MarkFound brings into sight.
    MarkFound();
}

// Two passes over the loaded document: margins block by block, then the font of the code. Sizes
// are worked out from the page's font and set outright, so running it again at each zoom adds
// nothing up. That font needs a size in pixels, as ApplySize gives it; with one in points
// pixelSize() is −1.
void TFAyuda::SpacePage() {
    // Qt's Markdown sets paragraphs and headings close together: room between them, in the size
    // of the text, makes the page easier to read at any size.
    // Its code (what is typed, as `2^3^2`) comes in a monospaced font of a fixed size: it takes the
    // size of the text, so that it grows and shrinks with it.
    const int em = ui.Texto->font().pixelSize();
    // Only noted during the walk: changing a format there could split or join the fragments the
    // iterator stands on.
    std::vector<std::pair<int, int>> code;  // start and length
    for (QTextBlock block = ui.Texto->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().fontFixedPitch() || fragment.charFormat().font().fixedPitch())
                code.emplace_back(fragment.position(), fragment.length());
        }
        QTextCursor cursor(block);
        if (cursor.currentTable() != nullptr) continue;
        QTextBlockFormat format = block.blockFormat();
        if (format.headingLevel() > 0) {
            // At 15 pixels: 3 above a heading that opens the page, 13.5 above a later one, and 6
            // below either.
            format.setTopMargin(em * (block.blockNumber() == 0 ? 0.2 : 0.9));
            format.setBottomMargin(em * 0.4);
        } else {
            format.setBottomMargin(em * (block.textList() != nullptr ? 0.25 : 0.6));
        }
        cursor.setBlockFormat(format);
    }
    for (const auto& [start, length] : code) {
        QTextCursor cursor(ui.Texto->document());
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        // This is the format of the character before the cursor, the fragment's last; a fragment
        // has a single format, so it holds for the whole of it.
        QTextCharFormat format = cursor.charFormat();
        QFont mono = format.font();
        mono.setPixelSize(em);
        format.setFont(mono, QTextCharFormat::FontPropertiesSpecifiedOnly);
        // Lets the next run of SpacePage recognise this text as code again.
        format.setFontFixedPitch(true);
        cursor.setCharFormat(format);
    }
}

void TFAyuda::MarkFound() {
    // The first place of the first word searched for, selected and in sight.
    const QStringList words = Folded(searched_).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty()) return;
    QTextDocument* document = ui.Texto->document();
    // Folded keeps one character for each character, so a place in the folded text is a place in
    // the document: in "La División" the word "division" is found at 3, and 3 to 11 is selected.
    const qsizetype at = Folded(document->toPlainText()).indexOf(words.front());
    // Common after a link or the back button: searched_ outlives the page it was set for, and the
    // next one may lack the word.
    if (at < 0) return;
    QTextCursor cursor(document);
    cursor.setPosition(static_cast<int>(at));
    cursor.setPosition(static_cast<int>(at + words.front().size()), QTextCursor::KeepAnchor);
    ui.Texto->setTextCursor(cursor);
    ui.Texto->ensureCursorVisible();
}

// Fills the list from the search field: the whole contents when it is blank, the hits otherwise.
// Clearing the list deletes its items, so a pointer to one must not be kept across a call.
void TFAyuda::ListPages() {
    const int language = guikit::CurrentLanguage();
    const QString wanted = ui.Buscar->text().simplified();
    ui.Paginas->clear();
    if (wanted.isEmpty()) {
        guikit::Announce(ui.Encontradas, QString(), tr("Páginas del manual"));
        for (const QString& page : Pages()) {
            auto* item = new QListWidgetItem(PageTitle(language, page), ui.Paginas);
            item->setData(kPageRole, page);
        }
        return;
    }
    const std::vector<Hit> hits = Search(language, wanted);
    if (hits.empty()) {
        guikit::Announce(ui.Encontradas, QString(), tr("Ninguna página tiene «%1»").arg(wanted));
    } else {
        guikit::Announce(ui.Encontradas, QString(), tr("Páginas con «%1»: %2").arg(wanted).arg(hits.size()));
        for (const Hit& hit : hits) {
            auto* item = new QListWidgetItem(hit.title + QLatin1Char('\n') + hit.excerpt, ui.Paginas);
            item->setData(kPageRole, hit.page);
            item->setToolTip(hit.excerpt);
        }
        // Enter in the field then opens the first hit. Choosing the row opens nothing by itself.
        ui.Paginas->setCurrentRow(0);
    }
}

void TFAyuda::BuscarChange(const QString&) { ListPages(); }

void TFAyuda::BuscarReturn() {
    if (ui.Paginas->count() == 0) return;
    if (ui.Paginas->currentRow() < 0) ui.Paginas->setCurrentRow(0);
    PaginasActivated();
}

void TFAyuda::PaginasActivated() {
    const QListWidgetItem* item = ui.Paginas->currentItem();
    if (item == nullptr) return;
    // Set before Open, because MarkFound reads it while the page is being opened.
    searched_ = ui.Buscar->text().simplified();
    Open(item->data(kPageRole).toString());
    ui.Texto->setFocus(Qt::OtherFocusReason);
}

void TFAyuda::BtIndiceClick() {
    searched_.clear();
    Open(kIndexPage);
}

void TFAyuda::ZoomBy(int steps) {
    // From 100 a step of −1 gives 90; from 300 a step of 1 gives 310, cut back to 300. ApplySize
    // disables only the buttons at the ends, so the menu's actions rely on this clamp.
    size_ = std::clamp(size_ + steps * kStep, kSmallest, kLargest);
    ApplySize();
    QSettings().setValue(kSizeKey, size_);
}

void TFAyuda::ZoomNormal() {
    size_ = 100;
    ApplySize();
    QSettings().setValue(kSizeKey, size_);
}

void TFAyuda::ApplySize() {
    QFont font = ui.Texto->font();
    // Whole pixels, rounded down: 110 % gives 16 and 50 % gives 7.
    font.setPixelSize(std::max(1, kBasePixels * size_ / 100));
    ui.Texto->setFont(font);
    ui.Texto->document()->setDefaultFont(font);
    // The pages found grow with the page, so that a reader who needs large text reads them too.
    QFont list = ui.Paginas->font();
    list.setPixelSize(std::max(1, kListPixels * size_ / 100));
    ui.Paginas->setFont(list);
    ui.Tamano->setText(QStringLiteral("%1 %").arg(size_));
    // Margins and code still have pixel sizes worked out from the old font.
    SpacePage();
    ui.BtReducir->setEnabled(size_ > kSmallest);
    ui.BtAmpliar->setEnabled(size_ < kLargest);
}

bool TFAyuda::eventFilter(QObject* watched, QEvent* event) {
    // Down in the search field goes on to the pages found.
    if (watched == ui.Buscar && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && ui.Paginas->count() > 0) {
        ui.Paginas->setFocus(Qt::TabFocusReason);
        if (ui.Paginas->currentRow() < 0) ui.Paginas->setCurrentRow(0);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFAyuda::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    // The same page and the same search, in the new language.
    guikit::RunGuarded([this] {
        const int row = ui.Paginas->currentRow();
        ListPages();
        // The search may find fewer pages in the new language, so the old row may be gone.
        if (row >= 0 && row < ui.Paginas->count()) ui.Paginas->setCurrentRow(row);
        if (!CurrentPage().isEmpty()) {
            ui.Texto->reload();
            // Gives the title in the new language and marks the search in the new text.
            SourceChange(ui.Texto->source());
        }
    });
}

}  // namespace help
