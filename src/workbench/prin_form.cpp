// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/prin_form.h"

#include <QActionGroup>
#include <QHeaderView>
#include <QLayout>
#include <QMainWindow>

#include "guikit/form.h"
#include "guikit/paste.h"

namespace workbench {

using guikit::At;
using guikit::kBold;
using guikit::kUnderline;
using guikit::Look;
using guikit::Sans;
using namespace guikit::colour;

// The x values step by 20, the width BuildOperationPanel gives each button, so the ten stand edge
// to edge from 56 to 256. The tab numbers jump from 9 to 13 because 10, 11 and 12 belong to
// BtIgual, CBLletres and BtBrrOp in the same panel; a new button needs a number that is free
// there. The array size is fixed, so it has to change with the number of rows.
const std::array<InsertButton, 10> kInsertButtons = {{
    {&PrinForm::Btsum, "Btsum", 56, 2, "+", "+", QT_TRANSLATE_NOOP("FPrin", "más"), false},
    {&PrinForm::BtRest, "BtRest", 76, 3, "-", "-", QT_TRANSLATE_NOOP("FPrin", "menos"), false},
    {&PrinForm::BtMult, "BtMult", 96, 4, "*", "*", QT_TRANSLATE_NOOP("FPrin", "por"), false},
    {&PrinForm::BtDiv, "BtDiv", 116, 5, "/", "/", QT_TRANSLATE_NOOP("FPrin", "entre"), false},
    {&PrinForm::BtPot, "BtPot", 136, 6, "^", "^", QT_TRANSLATE_NOOP("FPrin", "potencia"), false},
    {&PrinForm::BtFct, "BtFct", 156, 7, "!", "!", QT_TRANSLATE_NOOP("FPrin", "factorial"), false},
    {&PrinForm::BtPar1, "BtPar1", 176, 8, "(", "(", QT_TRANSLATE_NOOP("FPrin", "abre paréntesis"), false},
    {&PrinForm::BtPar2, "BtPar2", 196, 9, ")", ")", QT_TRANSLATE_NOOP("FPrin", "cierra paréntesis"), false},
    {&PrinForm::BtAnd, "BtAnd", 216, 13, "and", " & ", "and", true},
    {&PrinForm::BtOr, "BtOr", 236, 14, "or", " | ", "or", true},
}};

namespace {

// The window's own colours, 0x00BBGGRR.
constexpr std::uint32_t kWindow = 0x00FF9F9F;
// Blue is the high byte and red the low one: 0x00804000 is blue 0x80, green 0x40, red 0, a dark
// blue. Read as the usual RRGGBB it would come out brown.
constexpr std::uint32_t kPN = 0x00804000;
constexpr std::uint32_t kP1N = 0x0000CE00;
// Also the base colour of LstNoms, so that the letters' list, which has no frame, blends into the
// panel around it.
constexpr std::uint32_t kPanel1 = 0x005896FC;
constexpr std::uint32_t kYellow = 0x0080FFFF;
constexpr std::uint32_t kIdLst = 0x0098E7FE;
constexpr std::uint32_t kIdMCD = 0x00DBFFFF;
constexpr std::uint32_t kLabel5 = 0x00C080FF;
constexpr std::uint32_t kLabel3 = 0x00400080;

// Frame shape and shadow joined in one value; the four panels of the window share it.
constexpr int kRaised = QFrame::Panel | QFrame::Raised;

// Positions are relative to the panel, not to the window. The number after each rectangle is the
// control's place in the tab order, and it starts again from 0 in every panel.
void BuildNPanel(guikit::FormBuilder& b, PrinForm& f) {
    QWidget* p = f.PN;
    f.Label1 = b.Label(p, {"Label1", {18, 19, 18, 19}}, "N:", {guikit::PixelFont(guikit::kTahoma, 16, kBold), kAqua});
    f.IdN = b.Edit(new guikit::EditField(p), {"IdN", {39, 17, 167, 26}, 0}, "N", {Sans(16, kBold), kBlack});
    guikit::ReadPastes(f.IdN, util::PasteField::Number);
    f.BtOk = b.Button(p, {"BtOk", {221, 9, 30, 20}, 1}, "Ok", "Ok");
    // QT_TRANSLATE_NOOP only marks the text for the translation tools and yields it unchanged, so
    // what is passed on here is the Spanish source text. Captions such as "Ok" or "N!" are not
    // marked.
    f.BtNou = b.Button(p, {"BtNou", {212, 32, 49, 17}, 2}, QT_TRANSLATE_NOOP("FPrin", "nuevo"),
                       QT_TRANSLATE_NOOP("FPrin", "nuevo"), {Sans(8), kBlack});
}

// The tab order differs from the order of creation: RFctl (0), the grid (1), RDF (2) and then the
// base box (3). The box is a sibling of the grid, not a cell widget, so its place has to be kept
// in step with the grid's rows by coordinates.
void BuildResultsPanel(guikit::FormBuilder& b, PrinForm& f) {
    QWidget* p = f.P1N;
    f.Label9 = b.Label(p, {"Label9", {13, 3, 92, 16}}, QT_TRANSLATE_NOOP("FPrin", "factorización"),
                       {.font = Sans(13, kBold | kUnderline), .text = kNavy, .background = kP1N});
    f.RDF = b.Edit(new QLineEdit(p), {"RDF", {13, 20, 232, 19}, 2}, QT_TRANSLATE_NOOP("FPrin", "factorización"));
    f.Label10 = b.Label(p, {"Label10", {13, 53, 17, 19}}, "N!", {guikit::PixelFont(guikit::kTahoma, 16, kBold), kNavy});
    f.RFctl = b.Edit(new QLineEdit(p), {"RFctl", {35, 51, 220, 19}, 0}, "N!");
    f.Label11 = b.Label(p, {"Label11", {9, 81, 144, 16}}, QT_TRANSLATE_NOOP("FPrin", "Expresión en base B"),
                        {Sans(13, kBold), kBlack});

    auto* g = b.Put(new QTableWidget(5, 2, p), {"TBases", {6, 98, 254, 118}, 1},
                    QT_TRANSLATE_NOOP("FPrin", "Expresión en base B"),
                    {.font = Sans(13, kBold), .text = kBlack, .base = kYellow});
    f.TBases = g;
    g->setFrameShape(QFrame::NoFrame);  // the cells fill the grid exactly
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    // A header otherwise takes its minimum section size from the style or font, which could be
    // larger than the sizes set below.
    g->horizontalHeader()->setMinimumSectionSize(1);
    g->verticalHeader()->setMinimumSectionSize(1);
    g->horizontalHeader()->setDefaultSectionSize(66);
    // A row is 22 pixels and its grid line; the last row takes what is left, so that the rows
    // fill the grid.
    g->verticalHeader()->setDefaultSectionSize(23);
    // Four rows of 23 take 92 of the grid's 118 pixels, so the last row gets 26.
    g->verticalHeader()->setStretchLastSection(true);
    g->setShowGrid(true);
    g->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // DoubleClicked is not among the triggers: a double click on the grid does not open the cell
    // editor, and the window has its own handler for it, TBasesDblClick.
    g->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::SelectedClicked);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    g->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    g->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    g->setWordWrap(false);
    g->setTextElideMode(Qt::ElideNone);  // a long number is shown whole: the grid scrolls
    g->setTabKeyNavigation(false);       // Tab leaves the grid; the arrows move in it
    guikit::ReadPastes(g, util::PasteField::Number);
    // Every cell gets its item now, so SetGridCell fixes the flags once: row 0 and column 0 make
    // six fixed cells, and the four cells of column 1 below the header row stay editable. Later
    // calls only change texts.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 2; ++c) SetGridCell(g, r, c, QString());

    // Row 4 of the grid starts at 98 + 4 * 23 = 190 in the panel, so y 192 puts the box inside
    // that row, over column 0. A change of the grid's top or row height must be carried over to
    // here.
    f.LstBases = b.Combo(p, {"LstBases", {38, 192, 36, 21}, 3}, QT_TRANSLATE_NOOP("FPrin", "Base elegida"));
    f.LstBases->setEditable(true);
    f.LstBasesEdit = new guikit::EditField(f.LstBases);
    // The box takes ownership of the new line edit and deletes the one that setEditable made, so
    // no pointer to the earlier one may be kept.
    f.LstBases->setLineEdit(f.LstBasesEdit);
    guikit::ReadPastes(f.LstBasesEdit, util::PasteField::Number);
    // This has to follow setLineEdit, because setCompleter acts on the line edit the box has at
    // that moment.
    f.LstBases->setCompleter(nullptr);  // "1" on the way to "12" is not completed to "11"
    auto* slim = new guikit::SlimComboStyle;
    // setStyle does not take ownership; the parent makes the style go away with the box.
    slim->setParent(f.LstBases);
    f.LstBases->setStyle(slim);
    // A base typed by hand and confirmed with Enter is not added to the list, which stays as
    // filled below.
    f.LstBases->setInsertPolicy(QComboBox::NoInsert);
    // As many as the entries added below, so the whole list drops down without scrolling.
    f.LstBases->setMaxVisibleItems(11);
    f.LstBases->addItems({"3", "4", "5", "6", "7", "9", "11", "12", "13", "14", "15"});
    // Adding entries to an empty box selects the first one, "3"; this takes the selection back,
    // and the box starts with no base chosen.
    f.LstBases->setCurrentIndex(-1);
    f.LstBases->raise();  // over the fixed cell of row 4
}

// A series list: 16-pixel lines in 13-pixel bold.
QListWidget* SeriesList(guikit::FormBuilder& b, QWidget* parent, const At& at, const char* accessible_name,
                        std::uint32_t base) {
    auto* l = b.List(parent, at, accessible_name, {.font = Sans(13, kBold), .text = kBlack, .base = base});
    l->setUniformItemSizes(true);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    return l;
}

// The order matters: the three header labels must exist before the delegate of IdLst, which reads
// their x, and IdLst must exist before LstNoms gets its final geometry, which is worked out from
// it.
void BuildSeriesPanel(guikit::FormBuilder& b, PrinForm& f) {
    QWidget* p = f.Panel1;
    f.Label2 = b.Label(p, {"Label2", {30, 1, 38, 16}}, QT_TRANSLATE_NOOP("FPrin", "Serie"),
                       {Sans(13, kBold | kUnderline), kNavy});
    f.Label7 = b.Label(p, {"Label7", {52, 22, 10, 16}}, "N", {Sans(13), kBlack});
    f.Label8 = b.Label(p, {"Label8", {150, 20, 21, 16}}, "hex", {Sans(13), kBlack});
    f.Label12 = b.Label(p, {"Label12", {280, 22, 18, 16}}, "bin", {Sans(13), kBlack});
    f.BtMes = b.Button(p, {"BtMes", {388, 18, 25, 17}, 4}, "+", QT_TRANSLATE_NOOP("FPrin", "nuevo"),
                       {Sans(16, kBold), kBlack});
    f.BtBrr = b.Button(p, {"BtBrr", {418, 18, 25, 17}, 3}, "x", QT_TRANSLATE_NOOP("FPrin", "quitar número"),
                       {Sans(16, kBold), kBlack});
    f.BtRst = b.Button(p, {"BtRst", {448, 18, 44, 17}, 5}, "Reset", "Reset", {Sans(13), kBlack});
    // The rectangle given here is provisional; it is replaced further down, once the position and
    // frame of IdLst are known.
    f.LstNoms =
        SeriesList(b, p, {"LstNoms", {10, 42, 33, 127}, 6}, QT_TRANSLATE_NOOP("FPrin", "Letras de la serie"), kPanel1);
    f.LstNoms->setFrameShape(QFrame::NoFrame);
    // The letters have no scroll bars of their own, since they must move only together with the
    // lines of IdLst.
    f.LstNoms->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    f.LstNoms->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height of 16 must equal the one given to the delegate of IdLst, or the letters drift
    // away from their lines. setItemDelegate does not take ownership, hence the list as parent.
    f.LstNoms->setItemDelegate(new guikit::ColumnsDelegate({0}, 16, false, f.LstNoms));
    f.IdLst = SeriesList(b, p, {"IdLst", {40, 37, 450, 149}, 2}, QT_TRANSLATE_NOOP("FPrin", "Serie"), kIdLst);
    // The number, its hex and its binary start under their headers "N", "hex" and "bin"; a long
    // binary makes the list scroll sideways.
    const auto under = [&f](const QLabel* header) {
        // Turns a header's x in the panel into an offset inside a line. With the list at x 40, the
        // headers at 52, 150 and 280 give 12, 110 and 240, each less the frame width and the
        // delegate's margin. Moving a header moves its column with it.
        return header->x() - (f.IdLst->x() + f.IdLst->frameWidth() + guikit::ColumnsDelegate::kMargin);
    };
    f.IdLst->setItemDelegate(
        new guikit::ColumnsDelegate({under(f.Label7), under(f.Label8), under(f.Label12)}, 16, false, f.IdLst));
    f.IdLst->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    f.IdLst->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The letters stand level with the lines: the same top and height as the lines' viewport
    // (the window keeps them so as the list scrolls).
    f.LstNoms->setGeometry(10, f.IdLst->y() + f.IdLst->frameWidth(), 33, f.IdLst->height() - 2 * f.IdLst->frameWidth());
    f.Label5 = b.Label(p, {"Label5", {3, 202, 30, 16}}, QT_TRANSLATE_NOOP("FPrin", "mcd"),
                       {.font = Sans(13, kBold), .text = kNavy, .background = kLabel5});
    f.IdMCD =
        b.Edit(new QLineEdit(p), {"IdMCD", {46, 201, 450, 19}, 0}, QT_TRANSLATE_NOOP("FPrin", "mcd"), {.base = kIdMCD});
    f.IdMCD->setReadOnly(true);
    f.Label3 = b.Label(p, {"Label3", {3, 232, 35, 16}}, QT_TRANSLATE_NOOP("FPrin", "MCM"),
                       {.font = Sans(13, kBold), .text = kLime, .background = kLabel3});
    f.IdMCM = b.Edit(new QLineEdit(p), {"IdMCM", {46, 227, 450, 22}, 1}, QT_TRANSLATE_NOOP("FPrin", "MCM"),
                     {.font = Sans(13, kBold), .text = kBlack, .base = kWhite});
}

// The panel must already stand inside the main window, because the Escape shortcut is attached to
// whatever p->window() returns.
void BuildOperationPanel(guikit::FormBuilder& b, PrinForm& f) {
    QWidget* p = f.Panel2;
    f.Label4 =
        b.Label(p, {"Label4", {32, 3, 89, 20}}, QT_TRANSLATE_NOOP("FPrin", "Operación "), {Sans(16, kBold), kAqua});
    f.EdOp = b.Edit(new guikit::EditField(p), {"EdOp", {12, 26, 220, 22}, 0}, QT_TRANSLATE_NOOP("FPrin", "Operación"),
                    {Sans(13), kBlack});
    // An expression can hold no more than 255 characters.
    f.EdOp->setMaxLength(255);
    guikit::ReadPastes(f.EdOp, util::PasteField::Expression);
    f.BtIgual = b.Button(p, {"BtIgual", {230, 27, 26, 20}, 10}, "=", QT_TRANSLATE_NOOP("FPrin", "igual"),
                         {Sans(16, kBold), kBlack});
    f.ResOp = b.Edit(new QLineEdit(p), {"ResOp", {274, 24, 205, 22}, 1}, QT_TRANSLATE_NOOP("FPrin", "Resultado"),
                     {.font = Sans(13, kBold), .text = kBlack, .base = kYellow});
    // Read-only still lets the user select and copy the result.
    f.ResOp->setReadOnly(true);
    f.CBLletres = b.Combo(p, {"CBLletres", {12, 52, 39, 21}, 11}, QT_TRANSLATE_NOOP("FPrin", "Letras"));
    f.CBLletres->setEditable(true);
    f.CBLletres->setInsertPolicy(QComboBox::NoInsert);
    guikit::ReadPastes(f.CBLletres->lineEdit(), util::PasteField::Text);
    for (const InsertButton& i : kInsertButtons) {
        // The captions "and" and "or" get the narrow font, to go in the same 20-pixel width as the
        // single signs.
        const Look look{i.narrow ? guikit::PixelFont(guikit::kArialNarrow, 12) : Sans(13, kBold), kBlack};
        QPushButton* button = b.Button(p, {i.name, {i.x, 53, 20, 20}, i.tab}, i.caption, i.accessible_name, look);
        // Clicking leaves the focus, caret and selection in the expression; Tab still reaches it.
        button->setFocusPolicy(Qt::TabFocus);
        // The row's member pointer says which field of the form receives the button, so a button
        // added to the table needs no further line here.
        f.*i.button = button;
    }
    f.BtBrrOp = b.Button(p, {"BtBrrOp", {420, 53, 60, 18}, 12}, "reset", QT_TRANSLATE_NOOP("FPrin", "reset operación"));
    f.LCalc = b.Label(p, {"LCalc", {486, 27, 300, 18}}, QT_TRANSLATE_NOOP("FPrin", "Calculando…  (Esc para cancelar)"),
                      {Sans(13, kBold), kAqua});
    // The notice starts hidden and the shortcut below starts disabled: both concern only an
    // evaluation that is running.
    f.LCalc->hide();
    // With the default context, the shortcut works wherever the focus is in the main window.
    f.TeclaCancel = new QShortcut(QKeySequence(Qt::Key_Escape), p->window());
    f.TeclaCancel->setObjectName("TeclaCancel");
    // While enabled, the shortcut would take Escape away from the other controls of the window
    // even with nothing to cancel.
    f.TeclaCancel->setEnabled(false);
}

void BuildMenu(QMainWindow* window, PrinForm& f) {
    f.MainMenu1 = window->menuBar();
    f.MainMenu1->setObjectName("MainMenu1");
    // Keeps the menu bar inside the window on platforms that would otherwise move it to the top of
    // the screen; the window's fixed size counts on its height.
    f.MainMenu1->setNativeMenuBar(false);
    const struct {
        QMenu* PrinForm::*menu;
        const char* name;
        const char* caption;
    } menus[] = {
        {&PrinForm::Archivo1, "Archivo1", QT_TRANSLATE_NOOP("FPrin", "&Archivo")},  // each menu its own Alt key
        {&PrinForm::Info1, "Info1", QT_TRANSLATE_NOOP("FPrin", "&Info")},
        {&PrinForm::Aprender1, "Aprender1", QT_TRANSLATE_NOOP("FPrin", "A&prender")}};
    // The menus must be made before the entries, which are added through the same form fields.
    for (const auto& m : menus) f.*m.menu = guikit::AddMenu(f.MainMenu1, m.name, m.caption);
    const struct {
        QMenu* PrinForm::*menu;
        QAction* PrinForm::*action;
        const char* name;
        const char* caption;
        // An empty key sequence leaves the entry without a shortcut.
        QKeySequence key;
    } entries[] = {
        {&PrinForm::Archivo1, &PrinForm::OpGuard, "OpGuard", QT_TRANSLATE_NOOP("FPrin", "Guardar"), {}},
        {&PrinForm::Archivo1,
         &PrinForm::OpRecupera,
         "OpRecupera",
         QT_TRANSLATE_NOOP("FPrin", "&Recuperar la última serie"),
         {}},
        {&PrinForm::Archivo1, &PrinForm::N1, "N1", "-", {}},
        {&PrinForm::Archivo1, &PrinForm::OpSurt, "OpSurt", QT_TRANSLATE_NOOP("FPrin", "Salir"), {}},
        {&PrinForm::Info1, &PrinForm::Info2, "Info2", QT_TRANSLATE_NOOP("FPrin", "Info"), {}},
        {&PrinForm::Info1, &PrinForm::Opweb, "Opweb", QT_TRANSLATE_NOOP("FPrin", "Contacto..."), {}},
        {&PrinForm::Info1, &PrinForm::QuantaIntCo1, "QuantaIntCo1", QT_TRANSLATE_NOOP("FPrin", "Sobre..."), {}},
        {&PrinForm::Info1, &PrinForm::OpAyuda, "OpAyuda", QT_TRANSLATE_NOOP("FPrin", "Ayuda"),
         QKeySequence(Qt::Key_F1)},
        {&PrinForm::Aprender1, &PrinForm::OpProced, "OpProced", QT_TRANSLATE_NOOP("FPrin", "Procedimiento..."),
         QKeySequence(Qt::Key_F5)},
        {&PrinForm::Aprender1, &PrinForm::OpPractica, "OpPractica", QT_TRANSLATE_NOOP("FPrin", "Practicar..."),
         QKeySequence(Qt::Key_F6)},
    };
    for (const auto& e : entries) {
        f.*e.action = guikit::AddAction(f.*e.menu, e.name, e.caption);
        (f.*e.action)->setShortcut(e.key);
    }
    // F5 and F6 work from every window of the program, the "Aprender" windows too.
    for (QAction* a : {f.OpProced, f.OpPractica}) a->setShortcutContext(Qt::ApplicationShortcut);
    // The entry opens the manual's index; F1, shown beside it, opens the page of the window (or of
    // the main window's part) that has the keyboard, wherever it is pressed (help::ContextHelp).
    f.OpAyuda->setShortcutContext(Qt::WidgetShortcut);

    // The interface language, last: each language named in itself, in the order of the caption
    // tables; the window checks the current one.
    f.Idioma1 = guikit::AddMenu(f.MainMenu1, "Idioma1", QT_TRANSLATE_NOOP("FPrin", "I&dioma"));
    auto* group = new QActionGroup(f.Idioma1);
    // Checking one language unchecks the other two; none is checked yet when the menu is built.
    group->setExclusive(true);
    // The position is the language number that ChooseLanguage takes: 0 Catalan, 1 English, 2
    // Spanish. This array, the object names and Idiomas must keep the same order. The accented
    // letters are read with fromUtf8, so the compiler has to store these literals as UTF-8.
    const std::array<const char*, 3> languages = {"Catal\u00E0", "English", "Espa\u00F1ol"};
    const std::array<const char*, 3> names = {"OpCatala", "OpEnglish", "OpEspanol"};
    for (std::size_t i = 0; i < languages.size(); ++i) {
        QAction* a = f.Idioma1->addAction(QString::fromUtf8(languages[i]));
        a->setObjectName(QString::fromLatin1(names[i]));
        a->setCheckable(true);
        group->addAction(a);
        f.Idiomas[i] = a;
    }
}

}  // namespace

// Creates the item on first use and afterwards replaces only its text, so flags and colours set at
// creation last. The grid owns the item after setItem. The row and column must exist in the grid.
// A changed text makes the grid emit its change signals, just as an edit by the user does.
void SetGridCell(QTableWidget* grid, int row, int column, const QString& text) {
    QTableWidgetItem* item = grid->item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        if (row == 0 || column == 0) {
            // A fixed cell: drawn like a header, neither selectable nor editable.
            item->setFlags(Qt::NoItemFlags);
            // The brush is copied from the palette at creation; a later change of palette does not
            // reach cells that already exist.
            item->setBackground(grid->palette().brush(QPalette::Button));
            item->setForeground(QBrush(Qt::black));
        }
        grid->setItem(row, column, item);
    }
    item->setText(text);
}

// A cell without an item and a cell with an empty text both give an empty string, so callers
// cannot tell them apart.
QString GridCell(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

// Builds the window from the outside in: the fixed-size client area, its four panels, the controls
// of each panel, and then the menus. The form's pointers are filled along the way and are usable
// only after this returns. Qt parents own the widgets, so the form must not delete them. No
// handlers are connected here.
void BuildPrinForm(QMainWindow* window, PrinForm& f) {
    guikit::SetUpWindow(window, {"FPrin",
                                 QT_TRANSLATE_NOOP("FPrin", "Números enteros"),
                                 guikit::kMainFrame,
                                 Sans(11),
                                 {},
                                 false,
                                 ":/icons/enteros.png"});
    f.client = new QWidget(window);
    f.client->setObjectName("client");
    f.client->setFixedSize(kClientWidth, kClientHeight);
    guikit::SetBackground(f.client, kWindow);
    window->setCentralWidget(f.client);

    guikit::FormBuilder b(f.client);
    // The panels are placed by hand without overlapping: PN ends at y 56, where P1N begins, and
    // P1N ends at 283, above Panel2 at 286. A panel that grows needs its neighbours moved.
    f.PN = b.Panel(f.client, {"PN", {541, 0, 264, 56}, 0}, QT_TRANSLATE_NOOP("FPrin", "Número"), kRaised, 1,
                   {.background = kPN});
    f.P1N = b.Panel(f.client, {"P1N", {538, 56, 268, 227}, 1}, QT_TRANSLATE_NOOP("FPrin", "Resultados"), kRaised, 1,
                    {.background = kP1N}, true);
    f.Panel1 = b.Panel(f.client, {"Panel1", {13, 8, 518, 267}, 2}, QT_TRANSLATE_NOOP("FPrin", "Serie"), kRaised, 1,
                       {.background = kPanel1});
    f.Panel2 = b.Panel(f.client, {"Panel2", {10, 286, 799, 89}, 3}, QT_TRANSLATE_NOOP("FPrin", "Operación"), kRaised, 1,
                       {.background = kOlive}, true);

    BuildNPanel(b, f);
    BuildResultsPanel(b, f);
    BuildSeriesPanel(b, f);
    BuildOperationPanel(b, f);
    BuildMenu(window, f);
    // Runs after all four panels are filled, since the tab numbers do not follow the order in
    // which the controls were created.
    b.ApplyTabOrder();
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);  // the client area's size, and the menu bar
}

}  // namespace workbench
