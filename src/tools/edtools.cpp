// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/edtools.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

#include "about/texts.h"
#include "tools/toollist.h"
#include "tools/toolsmenu.h"
#include "util/paths.h"
#include "util/qt_platform.h"
#include "workbench/widgets.h"

using workbench::Place;
using workbench::Q;

namespace {

QPushButton* Button(QWidget* parent, const char* name, QRect r, const QString& caption) {
    auto* b = Place(new QPushButton(caption, parent), name, r.x(), r.y(), r.width(), r.height());
    b->setAutoDefault(false);
    return b;
}

}  // namespace

TFedTools::TFedTools(tools::ToolList& list, tools::ToolsMenu& menu, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      list_(list), menu_(menu) {
    using workbench::PixelFont;
    setObjectName("FedTools");
    setFont(PixelFont("MS Sans Serif", 11));
    resize(419, 261);
    setWindowIcon(QIcon(QStringLiteral(":/icons/tools.png")));

    const QFont label_font = PixelFont("MS Sans Serif", 13);
    LLst = Place(new QLabel(QStringLiteral("Eines"), this), "LLst", 16, 8, 34, 16);
    LEd = Place(new QLabel(QString::fromUtf8("Edici\u00F3 eina"), this), "LEd", 192, 8, 67, 16);
    for (QLabel* l : {LLst, LEd}) {
        l->setFont(label_font);
        workbench::SetTextColour(l, 0);
    }
    PEdit = Place(new QFrame(this), "PEdit", 192, 24, 209, 177);
    PEdit->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    BtPas = Button(this, "BtPas", {156, 168, 33, 17}, QStringLiteral("<- ok"));
    Lst = Place(new QListWidget(this), "Lst", 16, 24, 129, 161);
    Lst->setSelectionMode(QAbstractItemView::SingleSelection);
    Lst->setItemDelegate(new workbench::TabStopDelegate(0, 13, Lst));
    BtNou = Button(this, "BtNou", {152, 24, 25, 17}, QStringLiteral("+"));
    BtBrr = Button(this, "BtBrr", {152, 48, 25, 17}, QStringLiteral("-"));
    BtBrr->setFont(label_font);
    BtEsc = Button(this, "BtEsc", {24, 200, 49, 22}, QStringLiteral("Esc"));
    BtOK = Button(this, "BtOK", {80, 200, 49, 22}, QStringLiteral("OK"));

    LTit = Place(new QLabel(QString::fromUtf8("T\u00EDtol"), PEdit), "LTit", 12, 8, 22, 13);
    EdTit = Place(new QLineEdit(PEdit), "EdTit", 12, 24, 189, 19);
    LFtx = Place(new QLabel(QStringLiteral("Fitxer"), PEdit), "LFtx", 12, 48, 25, 13);
    BtFtx = Button(PEdit, "BtFtx", {166, 47, 33, 16}, QString::fromUtf8("\u00B7\u00B7\u00B7"));
    EdFtx = Place(new QLineEdit(PEdit), "EdFtx", 12, 64, 189, 19);
    LDir = Place(new QLabel(QStringLiteral("Directori de treball"), PEdit), "LDir", 12, 88, 85, 13);
    EdDir = Place(new QLineEdit(PEdit), "EdDir", 12, 104, 189, 19);
    LPrs = Place(new QLabel(QString::fromUtf8("Par\u00E0metres"), PEdit), "LPrs", 12, 128, 53, 13);
    EdPrs = Place(new QLineEdit(PEdit), "EdPrs", 12, 144, 189, 19);

    QWidget::setTabOrder(PEdit, BtPas);
    for (auto [a, b] : {std::pair<QWidget*, QWidget*>{BtPas, Lst}, {Lst, BtNou}, {BtNou, BtBrr}, {BtBrr, BtEsc},
                        {BtEsc, BtOK}, {EdTit, BtFtx}, {BtFtx, EdFtx}, {EdFtx, EdDir}, {EdDir, EdPrs}})
        QWidget::setTabOrder(a, b);

    using util::Guarded;
    connect(Lst, &QListWidget::itemSelectionChanged, this, Guarded(this, &TFedTools::LstClick));
    connect(BtPas, &QPushButton::clicked, this, Guarded(this, &TFedTools::BtPasClick));
    connect(BtNou, &QPushButton::clicked, this, Guarded(this, &TFedTools::NouTool));
    connect(BtBrr, &QPushButton::clicked, this, Guarded(this, &TFedTools::BtBrrClick));
    connect(BtFtx, &QPushButton::clicked, this, Guarded(this, &TFedTools::BtFtxClick));
    connect(BtOK, &QPushButton::clicked, this, Guarded(this, &TFedTools::BtOKClick));
    connect(BtEsc, &QPushButton::clicked, this, Guarded(this, &TFedTools::BtEscClick));

    FormCreate();
}

void TFedTools::FormCreate() {
    setWindowTitle(Q(about::Text(about::ToolTexts, 1)));
    const std::pair<QLabel*, int> captions[] = {{LLst, 0}, {LEd, 2}, {LTit, 3}, {LFtx, 4}, {LDir, 5}, {LPrs, 6}};
    for (auto [label, group] : captions) {
        label->setText(Q(about::Text(about::ToolTexts, static_cast<std::size_t>(group))));
        label->adjustSize();
    }
    // Each field is named by its label, the list by its own.
    Lst->setAccessibleName(LLst->text());
    for (auto [field, label] : {std::pair{EdTit, LTit}, {EdFtx, LFtx}, {EdDir, LDir}, {EdPrs, LPrs}})
        field->setAccessibleName(label->text());
}

void TFedTools::ShowToolsEditor() {
    if (!isVisible()) {
        const QRect screen_area = screen()->availableGeometry();
        move(screen_area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
    show();
    raise();
    activateWindow();
    tools::LoadTools(list_);
    LlistaTools();  // also when the file is missing: the list box shows the (empty) list
}

void TFedTools::NouTool() {
    current_tool_ = 0;
    {
        const QSignalBlocker block(Lst);
        Lst->clearSelection();
        Lst->setCurrentRow(-1);
    }
    for (QLineEdit* e : {EdTit, EdFtx, EdDir, EdPrs}) e->clear();
    BtNou->setEnabled(false);
    BtBrr->setEnabled(false);
    if (isVisible()) EdTit->setFocus();
}

void TFedTools::LlistaTools() {
    {
        const QSignalBlocker block(Lst);
        Lst->clear();
        for (std::size_t p = 1; p <= list_.Count(); ++p) Lst->addItem(Q(list_[p].Title));
    }
    NouTool();
}

void TFedTools::LstClick() {
    const QList<QListWidgetItem*> selected = Lst->selectedItems();
    if (selected.isEmpty()) return;
    const int k = Lst->row(selected.front());
    current_tool_ = static_cast<std::size_t>(k) + 1;
    const tools::TTool& tool = list_[current_tool_];
    EdTit->setText(Q(tool.Title));
    EdFtx->setText(Q(tool.File));
    EdDir->setText(Q(tool.WorkDir));
    EdPrs->setText(Q(tool.Params));
    BtNou->setEnabled(true);
    BtBrr->setEnabled(true);
}

void TFedTools::BtPasClick() {
    if (current_tool_ == 0) {
        list_.AddToolRecord();
        current_tool_ = list_.Count();
    }
    tools::SetTool(list_[current_tool_], EdTit->text().toStdString(), EdFtx->text().toStdString(),
                   EdDir->text().toStdString(), EdPrs->text().toStdString());
    LlistaTools();
}

void TFedTools::BtBrrClick() {
    if (current_tool_ == 0) return;
    list_.Remove(current_tool_);
    LlistaTools();
}

void TFedTools::BtFtxClick() {
    util::FileDialogRequest request;
    request.parent = this;
    const std::optional<std::string> path = util::Dialogs().open ? util::Dialogs().open(request) : std::nullopt;
    if (!path) return;
    std::string dir, name;
    util::SplitPath(*path, dir, name);
    EdFtx->setText(Q(name));
    EdDir->setText(Q(dir));
}

void TFedTools::BtOKClick() {
    tools::SaveTools(list_);  // a failed save leaves the old file; the menu shows what it holds
    menu_.RebuildToolsMenu();
    hide();
}

void TFedTools::BtEscClick() { Leave(); }

void TFedTools::Leave() {
    hide();
    // Changes not saved are dropped, so the list agrees with the menu again.
    util::RunGuarded([this] {
        tools::LoadTools(list_);
        LlistaTools();
    });
}

void TFedTools::closeEvent(QCloseEvent* event) {
    event->accept();
    Leave();
}

void TFedTools::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        util::RunGuarded([this] { BtEscClick(); });
        return;
    }
    QWidget::keyPressEvent(event);
}
