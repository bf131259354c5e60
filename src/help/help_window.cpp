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
#include <QUrl>

#include <algorithm>

#include "guikit/guard.h"
#include "guikit/language.h"
#include "guikit/speech.h"
#include "guikit/widgets.h"
#include "help/manual.h"

namespace help {

namespace {

constexpr int kBasePixels = 15;  // the page's text at 100 %
constexpr int kPageRole = Qt::UserRole;
const char* const kSizeKey = "ayuda/tamano";

QUrl PageUrl(const QString& page) { return QUrl(QStringLiteral("qrc:/help/%1.md").arg(page)); }

// The page an address of PageUrl's asks for; empty for any other.
QString PageOf(const QUrl& url) {
    const QString path = url.path();  // "/help/<page>.md"
    if (!path.startsWith(QLatin1String("/help/")) || !path.endsWith(QLatin1String(".md"))) return {};
    return path.mid(6, path.size() - 9);
}

}  // namespace

TFAyuda::TFAyuda(QWidget* parent) : QWidget(parent) {
    BuildAyudaForm(this, ui);
    BindHandlers();
    ui.Buscar->installEventFilter(this);
    size_ = std::clamp(QSettings().value(kSizeKey, 100).toInt(), kSmallest, kLargest);
    ApplySize();
    ListPages();
    ui.BtAtras->setEnabled(false);
    ui.BtAdelante->setEnabled(false);
}

TFAyuda::~TFAyuda() { guikit::Unbind(this); }

void TFAyuda::BindHandlers() {
    using guikit::Bind;
    Bind(ui.Buscar, &QLineEdit::textChanged, this, &TFAyuda::BuscarChange);
    Bind(ui.Buscar, &QLineEdit::returnPressed, this, &TFAyuda::BuscarReturn);
    Bind(ui.Paginas, &QListWidget::itemActivated, this, [this](QListWidgetItem*) { PaginasActivated(); });
    Bind(ui.Paginas, &QListWidget::itemClicked, this, [this](QListWidgetItem*) { PaginasActivated(); });
    Bind(ui.BtAtras, &QPushButton::clicked, ui.Texto, [this] { ui.Texto->backward(); });
    Bind(ui.BtAdelante, &QPushButton::clicked, ui.Texto, [this] { ui.Texto->forward(); });
    Bind(ui.Atras, &QAction::triggered, ui.Texto, [this] { ui.Texto->backward(); });
    Bind(ui.Adelante, &QAction::triggered, ui.Texto, [this] { ui.Texto->forward(); });
    Bind(ui.Texto, &QTextBrowser::backwardAvailable, ui.BtAtras, [this](bool on) { ui.BtAtras->setEnabled(on); });
    Bind(ui.Texto, &QTextBrowser::forwardAvailable, ui.BtAdelante, [this](bool on) { ui.BtAdelante->setEnabled(on); });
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

void TFAyuda::ShowPage(const QString& page) {
    searched_.clear();
    Open(page);
    guikit::Present(this);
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
    MarkFound();
}

void TFAyuda::MarkFound() {
    // The first place of the first word searched for, selected and in sight.
    const QStringList words = Folded(searched_).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty()) return;
    QTextDocument* document = ui.Texto->document();
    const qsizetype at = Folded(document->toPlainText()).indexOf(words.front());
    if (at < 0) return;
    QTextCursor cursor(document);
    cursor.setPosition(static_cast<int>(at));
    cursor.setPosition(static_cast<int>(at + words.front().size()), QTextCursor::KeepAnchor);
    ui.Texto->setTextCursor(cursor);
    ui.Texto->ensureCursorVisible();
}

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
    searched_ = ui.Buscar->text().simplified();
    Open(item->data(kPageRole).toString());
    ui.Texto->setFocus(Qt::OtherFocusReason);
}

void TFAyuda::BtIndiceClick() {
    searched_.clear();
    Open(kIndexPage);
}

void TFAyuda::ZoomBy(int steps) {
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
    font.setPixelSize(std::max(1, kBasePixels * size_ / 100));
    ui.Texto->setFont(font);
    ui.Texto->document()->setDefaultFont(font);
    ui.Tamano->setText(QStringLiteral("%1 %").arg(size_));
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
    return QWidget::eventFilter(watched, event);
}

void TFAyuda::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    // The same page and the same search, in the new language.
    guikit::RunGuarded([this] {
        const int row = ui.Paginas->currentRow();
        ListPages();
        if (row >= 0 && row < ui.Paginas->count()) ui.Paginas->setCurrentRow(row);
        if (!CurrentPage().isEmpty()) {
            ui.Texto->reload();
            SourceChange(ui.Texto->source());
        }
    });
}

}  // namespace help
