// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/prin_form.h"

#include <QHeaderView>
#include <QMainWindow>

namespace workbench {

namespace {

// Colours, 0x00BBGGRR.
constexpr std::uint32_t kWindow = 0x00FF9F9F;
constexpr std::uint32_t kPN = 0x00804000;
constexpr std::uint32_t kP1N = 0x0000CE00;
constexpr std::uint32_t kPanel1 = 0x005896FC;
constexpr std::uint32_t kYellow = 0x0080FFFF;
constexpr std::uint32_t kIdLst = 0x0098E7FE;
constexpr std::uint32_t kIdMCD = 0x00DBFFFF;
constexpr std::uint32_t kLabel5 = 0x00C080FF;
constexpr std::uint32_t kLabel3 = 0x00400080;
constexpr std::uint32_t kAqua = 0x00FFFF00;
constexpr std::uint32_t kNavy = 0x00800000;
constexpr std::uint32_t kLime = 0x0000FF00;
constexpr std::uint32_t kOlive = 0x00008080;
constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kBlack = 0x00000000;

const char* const kSans = "MS Sans Serif";

QFrame* Panel(QWidget* parent, const char* name, QRect r, std::uint32_t colour, QFrame::Shadow shadow, int line) {
    auto* p = Place(new QFrame(parent), name, r.x(), r.y(), r.width(), r.height());
    p->setFrameStyle(QFrame::Panel | shadow);
    p->setLineWidth(line);
    SetBackground(p, colour);
    return p;
}

QLabel* Label(QWidget* parent, const char* name, QRect r, const char* caption, const QFont& font,
              std::uint32_t text) {
    auto* l = Place(new QLabel(QString::fromUtf8(caption), parent), name, r.x(), r.y(), r.width(), r.height());
    l->setFont(font);
    SetTextColour(l, text);
    return l;
}

QPushButton* Button(QWidget* parent, const char* name, QRect r, const char* caption) {
    auto* b = Place(new QPushButton(QString::fromUtf8(caption), parent), name, r.x(), r.y(), r.width(), r.height());
    b->setAutoDefault(false);
    return b;
}

QPushButton* Button(QWidget* parent, const char* name, QRect r, const char* caption, const QFont& font) {
    QPushButton* b = Button(parent, name, r, caption);
    b->setFont(font);
    SetTextColour(b, kBlack);
    return b;
}

template <class E>
E* Edit(E* e, const char* name, QRect r) {
    Place(e, name, r.x(), r.y(), r.width(), r.height());
    e->setFrame(true);
    return e;
}

void BuildNPanel(PrinForm& f) {
    QWidget* p = f.PN;
    f.Label1 = Label(p, "Label1", {18, 19, 18, 19}, "N:", PixelFont("Tahoma", 16, true), kAqua);
    f.IdN = Edit(new EditField(p), "IdN", {39, 17, 167, 26});
    f.IdN->setFont(PixelFont(kSans, 16, true));
    SetTextColour(f.IdN, kBlack);
    f.BtOk = Button(p, "BtOk", {221, 9, 30, 20}, "Ok");
    f.BtNou = Button(p, "BtNou", {212, 32, 49, 17}, "nuevo", PixelFont(kSans, 8));
}

void BuildResultsPanel(PrinForm& f) {
    QWidget* p = f.P1N;
    f.Label9 = Label(p, "Label9", {13, 3, 92, 16}, "factorizaci\u00F3n", PixelFont(kSans, 13, true, true), kNavy);
    SetBackground(f.Label9, kP1N);
    f.RDF = Edit(new QLineEdit(p), "RDF", {13, 20, 232, 19});
    f.Label10 = Label(p, "Label10", {13, 53, 17, 19}, "N!", PixelFont("Tahoma", 16, true), kNavy);
    f.RFctl = Edit(new QLineEdit(p), "RFctl", {35, 51, 220, 19});
    f.Label11 = Label(p, "Label11", {9, 81, 144, 16}, "Expresi\u00F3n en base B", PixelFont(kSans, 13, true), kBlack);

    auto* g = Place(new QTableWidget(5, 2, p), "TBases", 6, 98, 254, 118);
    f.TBases = g;
    SetBase(g, kYellow);
    g->setFont(PixelFont(kSans, 13, true));
    SetTextColour(g, kBlack);
    g->setFrameShape(QFrame::NoFrame);  // the cells fill the grid exactly
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->horizontalHeader()->setMinimumSectionSize(1);
    g->verticalHeader()->setMinimumSectionSize(1);
    g->horizontalHeader()->setDefaultSectionSize(66);
    g->verticalHeader()->setDefaultSectionSize(22);
    g->setShowGrid(true);
    g->setSelectionMode(QAbstractItemView::ContiguousSelection);
    g->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::SelectedClicked);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    g->setWordWrap(false);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 2; ++c) SetGridCell(g, r, c, QString());

    f.LstBases = Place(new QComboBox(p), "LstBases", 38, 192, 36, 21);
    f.LstBases->setEditable(true);
    f.LstBasesEdit = new EditField(f.LstBases);
    f.LstBases->setLineEdit(f.LstBasesEdit);
    f.LstBases->setInsertPolicy(QComboBox::NoInsert);
    f.LstBases->setMaxVisibleItems(11);
    f.LstBases->addItems({"3", "4", "5", "6", "7", "9", "11", "12", "13", "14", "15"});
    f.LstBases->setCurrentIndex(-1);
    f.LstBases->raise();
}

QListWidget* List(QWidget* parent, const char* name, QRect r, int tab_width) {
    auto* l = Place(new QListWidget(parent), name, r.x(), r.y(), r.width(), r.height());
    l->setFont(PixelFont(kSans, 13, true));
    SetTextColour(l, kBlack);
    l->setItemDelegate(new TabStopDelegate(tab_width, 16, l));
    l->setUniformItemSizes(true);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return l;
}

void BuildSeriesPanel(PrinForm& f) {
    QWidget* p = f.Panel1;
    f.Label2 = Label(p, "Label2", {30, 1, 38, 16}, "Serie", PixelFont(kSans, 13, true, true), kNavy);
    f.Label7 = Label(p, "Label7", {52, 22, 10, 16}, "N", PixelFont(kSans, 13), kBlack);
    f.Label8 = Label(p, "Label8", {150, 20, 21, 16}, "hex", PixelFont(kSans, 13), kBlack);
    f.Label12 = Label(p, "Label12", {280, 22, 18, 16}, "bin", PixelFont(kSans, 13), kBlack);
    f.BtMes = Button(p, "BtMes", {388, 18, 25, 17}, "+", PixelFont(kSans, 16, true));
    f.BtBrr = Button(p, "BtBrr", {418, 18, 25, 17}, "x", PixelFont(kSans, 16, true));
    f.BtRst = Button(p, "BtRst", {448, 18, 44, 17}, "Reset", PixelFont(kSans, 13));
    // The letters stand beside the lines: both lists have 16-pixel lines.
    f.LstNoms = List(p, "LstNoms", {10, 42, 33, 127}, 0);
    f.LstNoms->setFrameShape(QFrame::NoFrame);
    SetBase(f.LstNoms, kPanel1);
    f.LstNoms->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    f.IdLst = List(p, "IdLst", {40, 37, 450, 149}, 68);  // tab stops every 45 dialog units
    SetBase(f.IdLst, kIdLst);
    f.Label5 = Label(p, "Label5", {3, 202, 30, 16}, "mcd", PixelFont(kSans, 13, true), kNavy);
    SetBackground(f.Label5, kLabel5);
    f.IdMCD = Edit(new QLineEdit(p), "IdMCD", {46, 201, 450, 19});
    SetBase(f.IdMCD, kIdMCD);
    f.IdMCD->setReadOnly(true);
    f.Label3 = Label(p, "Label3", {3, 232, 35, 16}, "MCM", PixelFont(kSans, 13, true), kLime);
    SetBackground(f.Label3, kLabel3);
    f.IdMCM = Edit(new QLineEdit(p), "IdMCM", {46, 227, 450, 22});
    SetBase(f.IdMCM, kWhite);
    f.IdMCM->setFont(PixelFont(kSans, 13, true));
    SetTextColour(f.IdMCM, kBlack);
}

void BuildOperationPanel(PrinForm& f) {
    QWidget* p = f.Panel2;
    f.Label4 = Label(p, "Label4", {32, 3, 89, 20}, "Operaci\u00F3n ", PixelFont(kSans, 16, true), kAqua);
    f.EdOp = Edit(new EditField(p), "EdOp", {12, 26, 220, 22});
    f.EdOp->setFont(PixelFont(kSans, 13));
    SetTextColour(f.EdOp, kBlack);
    f.EdOp->setMaxLength(255);
    f.BtIgual = Button(p, "BtIgual", {230, 27, 26, 20}, "=", PixelFont(kSans, 16, true));
    f.ResOp = Edit(new QLineEdit(p), "ResOp", {274, 24, 205, 22});
    SetBase(f.ResOp, kYellow);
    f.ResOp->setFont(PixelFont(kSans, 13, true));
    SetTextColour(f.ResOp, kBlack);
    f.ResOp->setReadOnly(true);
    f.CBLletres = Place(new QComboBox(p), "CBLletres", 12, 52, 39, 21);
    f.CBLletres->setEditable(true);
    f.CBLletres->setInsertPolicy(QComboBox::NoInsert);

    const QFont op = PixelFont(kSans, 13, true);
    struct Insert {
        QPushButton** button;
        const char* name;
        int x;
        const char* caption;
    };
    const Insert inserts[] = {{&f.Btsum, "Btsum", 56, "+"}, {&f.BtRest, "BtRest", 76, "-"},
                              {&f.BtMult, "BtMult", 96, "*"}, {&f.BtDiv, "BtDiv", 116, "/"},
                              {&f.BtPot, "BtPot", 136, "^"}, {&f.BtFct, "BtFct", 156, "!"},
                              {&f.BtPar1, "BtPar1", 176, "("}, {&f.BtPar2, "BtPar2", 196, ")"}};
    for (const Insert& i : inserts) *i.button = Button(p, i.name, {i.x, 53, 20, 20}, i.caption, op);
    f.BtAnd = Button(p, "BtAnd", {216, 53, 20, 20}, "and", PixelFont("Arial Narrow", 12));
    f.BtOr = Button(p, "BtOr", {236, 53, 20, 20}, "or", PixelFont("Arial Narrow", 12));
    // Clicking an insertion button leaves the focus, caret and selection in the expression;
    // the buttons are still reached with Tab.
    for (QPushButton* b : {f.Btsum, f.BtRest, f.BtMult, f.BtDiv, f.BtPot, f.BtFct, f.BtPar1, f.BtPar2, f.BtAnd, f.BtOr})
        b->setFocusPolicy(Qt::TabFocus);
    f.BtBrrOp = Button(p, "BtBrrOp", {420, 53, 60, 18}, "reset");
}

void BuildMenu(QMainWindow* window, PrinForm& f) {
    f.MainMenu1 = window->menuBar();
    f.MainMenu1->setObjectName("MainMenu1");
    f.MainMenu1->setNativeMenuBar(false);
    f.Archivo1 = f.MainMenu1->addMenu(QStringLiteral("Archivo"));
    f.Archivo1->setObjectName("Archivo1");
    f.OpGuard = f.Archivo1->addAction(QStringLiteral("Guardar"));
    f.OpGuard->setObjectName("OpGuard");
    f.N1 = f.Archivo1->addSeparator();
    f.N1->setObjectName("N1");
    f.OpSurt = f.Archivo1->addAction(QStringLiteral("Salir"));
    f.OpSurt->setObjectName("OpSurt");
    f.Info1 = f.MainMenu1->addMenu(QStringLiteral("Info"));
    f.Info1->setObjectName("Info1");
    f.Info2 = f.Info1->addAction(QStringLiteral("Info"));
    f.Info2->setObjectName("Info2");
    f.Opweb = f.Info1->addAction(QStringLiteral("Contacto..."));
    f.Opweb->setObjectName("Opweb");
    f.QuantaIntCo1 = f.Info1->addAction(QStringLiteral("Sobre..."));
    f.QuantaIntCo1->setObjectName("QuantaIntCo1");
}

// Names a screen reader gives each control: its caption, or its role in Spanish.
void SetAccessibleNames(PrinForm& f) {
    const std::pair<QWidget*, const char*> names[] = {
        {f.PN, "Número"}, {f.P1N, "Resultados"}, {f.Panel1, "Serie"}, {f.Panel2, "Operación"},
        {f.IdN, "N"}, {f.BtOk, "Ok"}, {f.BtNou, "nuevo"},
        {f.RDF, "factorización"}, {f.RFctl, "N!"}, {f.TBases, "Expresión en base B"}, {f.LstBases, "Base elegida"},
        {f.IdLst, "Serie"}, {f.LstNoms, "Letras de la serie"}, {f.BtMes, "nuevo"}, {f.BtBrr, "quitar número"},
        {f.BtRst, "Reset"}, {f.IdMCD, "mcd"}, {f.IdMCM, "MCM"},
        {f.EdOp, "Operación"}, {f.ResOp, "Resultado"}, {f.BtIgual, "igual"}, {f.CBLletres, "Letras"},
        {f.Btsum, "más"}, {f.BtRest, "menos"}, {f.BtMult, "por"}, {f.BtDiv, "entre"}, {f.BtPot, "potencia"},
        {f.BtFct, "factorial"}, {f.BtPar1, "abre paréntesis"}, {f.BtPar2, "cierra paréntesis"}, {f.BtAnd, "and"},
        {f.BtOr, "or"}, {f.BtBrrOp, "reset operación"}};
    for (const auto& [widget, name] : names) widget->setAccessibleName(QString::fromUtf8(name));
}

void SetTabOrder(std::initializer_list<QWidget*> order) {
    QWidget* previous = nullptr;
    for (QWidget* w : order) {
        if (previous != nullptr) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

}  // namespace

void SetGridCell(QTableWidget* grid, int row, int column, const QString& text) {
    QTableWidgetItem* item = grid->item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        if (row == 0 || column == 0) {
            // A fixed cell: drawn like a header, neither selectable nor editable.
            item->setFlags(Qt::NoItemFlags);
            item->setBackground(grid->palette().brush(QPalette::Button));
            item->setForeground(QBrush(Qt::black));
        }
        grid->setItem(row, column, item);
    }
    item->setText(text);
}

QString GridCell(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

void BuildPrinForm(QMainWindow* window, PrinForm& f) {
    window->setObjectName("FPrin");
    window->setWindowTitle(QString::fromUtf8("N\u00FAmeros enteros"));
    window->setFont(PixelFont(kSans, 11));
    f.client = new QWidget(window);
    f.client->setObjectName("client");
    f.client->setFixedSize(kClientWidth, kClientHeight);
    SetBackground(f.client, kWindow);
    window->setCentralWidget(f.client);

    f.PN = Panel(f.client, "PN", {541, 0, 264, 56}, kPN, QFrame::Raised, 1);
    f.P1N = Panel(f.client, "P1N", {538, 56, 268, 227}, kP1N, QFrame::Raised, 2);
    f.Panel1 = Panel(f.client, "Panel1", {13, 8, 518, 267}, kPanel1, QFrame::Raised, 1);
    f.Panel2 = Panel(f.client, "Panel2", {10, 286, 799, 89}, kOlive, QFrame::Raised, 2);

    BuildNPanel(f);
    BuildResultsPanel(f);
    BuildSeriesPanel(f);
    BuildOperationPanel(f);
    BuildMenu(window, f);
    SetAccessibleNames(f);

    SetTabOrder({f.IdN, f.BtOk, f.BtNou,
                 f.RFctl, f.TBases, f.RDF, f.LstBases,
                 f.IdMCD, f.IdMCM, f.IdLst, f.BtBrr, f.BtMes, f.BtRst, f.LstNoms,
                 f.EdOp, f.ResOp, f.Btsum, f.BtRest, f.BtMult, f.BtDiv, f.BtPot, f.BtFct, f.BtPar1, f.BtPar2,
                 f.BtIgual, f.CBLletres, f.BtBrrOp, f.BtAnd, f.BtOr});
}

}  // namespace workbench
