// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/render.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "guikit/form.h"
#include "guikit/platform.h"
#include "guikit/strings.h"
#include "learn/tree.h"
#include "util/errors.h"

namespace learn {

namespace {

// The tree on its grid at full size.
struct TreeLayout {
    std::vector<learn::TreeNode> nodes;
    QFont font;
    qreal cell_w = 28, cell_h = 44;
    QSizeF size;  // natural size
};

TreeLayout LayOut(std::int32_t n, const QFont& base) {
    TreeLayout t;
    t.nodes = learn::FactorTree(n);
    t.font = base;
    t.font.setPixelSize(14);
    t.font.setBold(true);
    const QFontMetrics metrics(t.font);
    int columns = 1, rows = 1, widest = 0;
    for (const learn::TreeNode& node : t.nodes) {
        columns = std::max(columns, node.column + 1);
        rows = std::max(rows, node.row + 1);
        widest = std::max(widest, metrics.horizontalAdvance(QString::number(node.value)));
    }
    // A number and its neighbour two columns away must not touch.
    t.cell_w = std::max<qreal>(28, widest / 2.0 + 12);
    t.size = QSizeF(t.cell_w * (columns + 1), t.cell_h * rows + 8);
    return t;
}

// Paints the tree scaled into `target`, keeping its proportions.
void Paint(QPainter& p, const TreeLayout& t, const QRectF& target) {
    const qreal scale = std::min(target.width() / t.size.width(), target.height() / t.size.height());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(target.center() - QPointF(t.size.width() * scale / 2, t.size.height() * scale / 2));
    p.scale(scale, scale);
    p.translate(t.cell_w / 2, 4);
    p.setFont(t.font);
    const QFontMetrics metrics(t.font);
    const auto centre = [&t](const learn::TreeNode& node) {
        return QPointF(t.cell_w * (node.column + 0.5), t.cell_h * node.row + t.cell_h / 2);
    };
    p.setPen(QPen(guikit::FromBgr(guikit::colour::kGrey), 1.5));
    for (const learn::TreeNode& node : t.nodes) {
        if (node.left < 0) continue;
        for (int child : {node.left, node.right})
            p.drawLine(centre(node) + QPointF(0, 9), centre(t.nodes[static_cast<std::size_t>(child)]) - QPointF(0, 9));
    }
    for (const learn::TreeNode& node : t.nodes) {
        const QString text = QString::number(node.value);
        const qreal w = metrics.horizontalAdvance(text) + 12;
        const QRectF box(centre(node) - QPointF(w / 2, 12), QSizeF(w, 24));
        if (node.prime) {
            p.setPen(QPen(guikit::FromBgr(guikit::colour::kNavy), 2));
            p.setBrush(guikit::FromBgr(guikit::colour::kPale));
            p.drawEllipse(box.adjusted(-2, -2, 2, 2));
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawRect(box);
        }
        p.setPen(Qt::black);
        p.drawText(box, Qt::AlignCenter, text);
    }
    p.restore();
}

constexpr int kTreeObject = QTextFormat::UserObject + 1;
constexpr int kTreeNumber = QTextFormat::UserProperty + 1;
constexpr int kKeepTogether = QTextFormat::UserProperty + 20;  // a block that paper keeps on one page

// A factor tree inside a text: it takes the width of the text (no more than its natural size)
// and is painted only when it shows, on screen or on paper. Each tree is laid out once.
class TreeObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;
    QSizeF intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) override {
        const TreeLayout& t = LayoutOf(format.property(kTreeNumber).toInt(), doc->defaultFont());
        const qreal room = std::max<qreal>(120, doc->textWidth() - 2 * doc->documentMargin() - 24);
        const qreal scale = std::min<qreal>(1.0, room / t.size.width());
        return t.size * scale;
    }
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int,
                    const QTextFormat& format) override {
        Paint(*painter, LayoutOf(format.property(kTreeNumber).toInt(), doc->defaultFont()), rect);
    }

private:
    const TreeLayout& LayoutOf(std::int32_t n, const QFont& font) {
        auto found = layouts_.find(n);
        if (found == layouts_.end() || found->second.first != font)
            found = layouts_.insert_or_assign(n, std::pair(font, LayOut(n, font))).first;
        return found->second.second;
    }
    // By the number whose tree it is, with the font it was laid out for.
    std::map<std::int32_t, std::pair<QFont, TreeLayout>> layouts_;
};

}  // namespace

namespace {

// Builds the document block by block. The tables of numbers are lines with right-aligned tab
// stops, far cheaper to lay out than table cells; only the ladder, which needs its rule, is a
// table.
class Builder {
public:
    explicit Builder(QTextDocument& target) : doc_(target), at_(&target), metrics_(target.defaultFont()) {
        bold_.setFontWeight(QFont::Bold);
        QFont larger = target.defaultFont();
        larger.setBold(true);
        if (larger.pixelSize() > 0)
            larger.setPixelSize(larger.pixelSize() * 13 / 10);
        else
            larger.setPointSizeF(larger.pointSizeF() * 1.3);
        heading_.setFont(larger);
        subheading_.setFontWeight(QFont::Bold);
        subheading_.setFontItalic(true);
    }

    void Add(const learn::Block& b) {
        switch (b.kind) {
        case learn::Block::Kind::Heading:
            Paragraph(b.text, heading_, 0, first_ ? 0 : 14);
            if (b.new_page) {
                QTextBlockFormat page = at_.blockFormat();
                page.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                at_.setBlockFormat(page);
            }
            break;
        case learn::Block::Kind::Subheading: Paragraph(b.text, subheading_, 0, 8); break;
        case learn::Block::Kind::Text: Paragraph(b.text, plain_, 0, 4, b.keep_together); break;
        case learn::Block::Kind::Formula: Paragraph(b.text, bold_, kIndent, 4); break;
        case learn::Block::Kind::Table: b.table.ladder ? Ladder(b.table) : Columns(b.table); break;
        case learn::Block::Kind::Tree: Tree(b.tree_of); break;
        }
        first_ = false;
    }

private:
    static constexpr qreal kIndent = 16;

    void NewBlock(qreal indent, qreal above, Qt::Alignment align = Qt::AlignLeft) {
        QTextBlockFormat f;
        f.setLeftMargin(indent);
        f.setTopMargin(above);
        f.setAlignment(align);
        if (first_)
            at_.setBlockFormat(f);
        else
            at_.insertBlock(f);
    }

    void Paragraph(const std::string& text, const QTextCharFormat& format, qreal indent, qreal above,
                   bool keep_together = false) {
        NewBlock(indent, above);
        if (keep_together) {  // its lines in one block, which paper keeps on one page
            QTextBlockFormat whole = at_.blockFormat();
            whole.setProperty(kKeepTogether, true);
            at_.setBlockFormat(whole);
        }
        at_.insertText(guikit::ToQString(text).replace(QLatin1Char('\n'), QChar::LineSeparator), format);
    }

    // Columns of numbers: each right-aligned at its tab stop; a first column of names on the left.
    void Columns(const learn::Table& t) {
        std::vector<int> widths;
        for (const auto& row : t.rows)
            for (std::size_t c = 0; c < row.size(); ++c) {
                if (widths.size() <= c) widths.push_back(0);
                widths[c] = std::max(widths[c], metrics_.horizontalAdvance(guikit::ToQString(row[c])) +
                                                    (t.header ? 4 : 0));  // room for bold
            }
        QList<QTextOption::Tab> tabs;
        qreal x = t.names ? widths[0] + 8.0 : 0.0;
        for (std::size_t c = t.names ? 1 : 0; c < widths.size(); ++c) {
            x += widths[c] + 16.0;
            tabs.append(QTextOption::Tab(x, QTextOption::RightTab));
        }
        for (std::size_t r = 0; r < t.rows.size(); ++r) {
            QTextBlockFormat f;
            f.setLeftMargin(kIndent);
            f.setTabPositions(tabs);
            f.setTopMargin(r == 0 ? 4 : 0);
            at_.insertBlock(f);
            QString line;
            for (std::size_t c = 0; c < t.rows[r].size(); ++c) {
                if (c > 0 || !t.names) line += QLatin1Char('\t');
                line += guikit::ToQString(t.rows[r][c]);
            }
            at_.insertText(line, t.header && r == 0 ? bold_ : plain_);
        }
    }

    // The division ladder: dividends, a rule, divisors.
    void Ladder(const learn::Table& t) {
        NewBlock(kIndent, 4);
        QTextTableFormat f;
        f.setBorder(0);
        f.setCellSpacing(0);
        f.setCellPadding(3);
        f.setLeftMargin(kIndent);
        QTextTable* table = at_.insertTable(static_cast<int>(t.rows.size()), 2, f);
        QTextTableCellFormat rule;
        rule.setRightBorder(2);
        rule.setRightBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        rule.setRightBorderBrush(Qt::black);
        for (int r = 0; r < static_cast<int>(t.rows.size()); ++r) {
            for (int c = 0; c < 2; ++c) {
                QTextTableCell cell = table->cellAt(r, c);
                if (c == 0) cell.setFormat(rule);
                QTextCursor in = cell.firstCursorPosition();
                QTextBlockFormat align;
                align.setAlignment(c == 0 ? Qt::AlignRight : Qt::AlignLeft);
                align.setLeftMargin(6);
                align.setRightMargin(6);
                in.setBlockFormat(align);
                in.insertText(guikit::ToQString(t.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]),
                              plain_);
            }
        }
        at_.movePosition(QTextCursor::End);
    }

    void Tree(std::int32_t n) {
        NewBlock(0, 8, Qt::AlignHCenter);
        QTextCharFormat tree;
        tree.setObjectType(kTreeObject);
        tree.setProperty(kTreeNumber, n);
        at_.insertText(QString(QChar::ObjectReplacementCharacter), tree);
    }

    QTextDocument& doc_;
    QTextCursor at_;
    QFontMetrics metrics_;
    QTextCharFormat plain_, bold_, heading_, subheading_;
    bool first_ = true;
};

}  // namespace

void FillDocument(QTextDocument& target, const learn::Document& document) {
    target.clear();
    target.setUndoRedoEnabled(false);  // a document built once: no edits to undo, much quicker
    target.documentLayout()->registerHandler(kTreeObject, new TreeObject(&target));
    QTextCursor batch(&target);
    batch.beginEditBlock();  // laid out once, at the end, not after every insertion
    Builder build(target);
    for (const learn::Block& b : document) build.Add(b);
    batch.endEditBlock();
}

// Paper for a text whose marked blocks (an exercise sheet's questions with their room for the
// answer) must not split across pages. The text is laid out on the page at screen resolution, so
// that it looks as on screen. Each stretch of it that starts a page (a version, a key) is laid out
// alone, and a marked block that would straddle two pages is moved to the next one and the
// stretch laid out again, until none does; then the whole is printed with those blocks moved.
class KeptPaper {
public:
    explicit KeptPaper(const QPdfWriter& pdf) : screen_(1, 1, QImage::Format_RGB32) {
        screen_.setDotsPerMeterX(3780);  // 96 dots per inch
        screen_.setDotsPerMeterY(3780);
        const qreal scale = 96.0 / pdf.resolution();
        page_ = QSizeF(pdf.width() * scale, pdf.height() * scale);
    }

    void Print(const learn::Document& document, QTextDocument& text, QPdfWriter& pdf) {
        const std::set<int> moved = BlocksToMove(document, text.defaultFont());
        int ordinal = 0;
        for (QTextBlock b = text.begin(); b.isValid(); b = b.next()) {
            if (!b.blockFormat().boolProperty(kKeepTogether)) continue;
            if (moved.count(ordinal++) > 0) MoveToNextPage(b);
        }
        Prepare(text);
        text.markContentsDirty(0, text.characterCount());  // laid out once, as a whole, with the blocks moved
        text.print(&pdf);
    }

private:
    void Prepare(QTextDocument& text) {
        text.documentLayout()->setPaintDevice(&screen_);
        text.setPageSize(page_);
    }

    static void MoveToNextPage(const QTextBlock& b) {
        QTextBlockFormat f = b.blockFormat();
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(b).setBlockFormat(f);
    }

    // The marked blocks, counted in order, that must start a page.
    std::set<int> BlocksToMove(const learn::Document& document, const QFont& font) {
        std::set<int> moved;
        int before = 0;  // marked blocks in the stretches before
        for (std::size_t from = 0; from < document.size();) {
            std::size_t to = from + 1;
            while (to < document.size() && !document[to].new_page) ++to;
            const int marked = static_cast<int>(std::count_if(document.begin() + static_cast<long>(from),
                                                              document.begin() + static_cast<long>(to),
                                                              [](const Block& b) { return b.keep_together; }));
            if (marked > 0) {
                // The stretch alone, starting a page as it does in the whole (after a first empty
                // page when it starts with a break), and an empty end, so that its last block
                // gets laid out.
                learn::Document part;
                if (from > 0) part.push_back(learn::Text(""));
                part.insert(part.end(), document.begin() + static_cast<long>(from),
                            document.begin() + static_cast<long>(to));
                part.push_back(learn::Text(""));
                QTextDocument text;
                text.setDefaultFont(font);
                FillDocument(text, part);
                Prepare(text);
                const qreal page = page_.height();
                for (int round = 0; round <= marked; ++round) {
                    text.documentLayout()->blockBoundingRect(text.lastBlock());  // all laid out
                    int ordinal = 0;
                    bool straddles = false;
                    for (QTextBlock b = text.begin(); b.isValid() && !straddles; b = b.next()) {
                        if (!b.blockFormat().boolProperty(kKeepTogether)) continue;
                        const QRectF r = text.documentLayout()->blockBoundingRect(b);
                        straddles = std::floor(r.top() / page) != std::floor((r.bottom() - 1) / page);
                        if (straddles) {
                            moved.insert(before + ordinal);
                            MoveToNextPage(b);
                            text.markContentsDirty(0, text.characterCount());
                        }
                        ++ordinal;
                    }
                    if (!straddles) break;
                }
            }
            before += marked;
            from = to;
        }
        return moved;
    }

    QImage screen_;
    QSizeF page_;
};

void SavePdf(const learn::Document& document, const QString& file, const QString& title) {
    {
        QFile probe(file);  // the PDF writer says nothing when it cannot write: ask first
        if (!probe.open(QIODevice::WriteOnly)) throw util::InOutError(probe.errorString().toStdString());
    }
    QPdfWriter pdf(file);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("enteros"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
    pdf.setResolution(300);
    QTextDocument text;
    QFont font(QString::fromLatin1(guikit::kTextFamily));
    font.setPointSize(11);
    text.setDefaultFont(font);
    FillDocument(text, document);
    if (std::any_of(document.begin(), document.end(), [](const Block& b) { return b.keep_together; }))
        KeptPaper(pdf).Print(document, text, pdf);
    else
        text.print(&pdf);
}

void ShowInView(QTextBrowser* view, const Document& document) {
    auto* text = new QTextDocument(view);
    text->setDefaultFont(view->font());
    text->setTextWidth(view->viewport()->width());
    FillDocument(*text, document);
    view->setDocument(text);  // deletes the old one, its child too
}

bool AskAndSave(QWidget* parent, const learn::Document& document, const QString& title, bool pdf_first) {
    const QString pdf = QStringLiteral("PDF (*.pdf)"), text = QStringLiteral("Texto UTF-8 (*.txt)");
    guikit::FileDialogRequest request;
    request.parent = parent;
    request.filter = pdf_first ? pdf + QStringLiteral(";;") + text : text + QStringLiteral(";;") + pdf;
    request.suffixes = pdf_first ? QStringList{QStringLiteral("pdf"), QStringLiteral("txt")}
                                 : QStringList{QStringLiteral("txt"), QStringLiteral("pdf")};
    request.default_suffix = request.suffixes.front();
    const std::optional<std::string> name = guikit::AskSaveFileName(request);
    if (!name) return false;
    const QString file = guikit::ToQString(*name);
    if (file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        SavePdf(document, file, title);
    else
        SaveText(learn::PlainText(document), file);
    return true;
}

void SaveText(const std::string& text, const QString& file) {
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) throw util::InOutError(out.errorString().toStdString());
    if (out.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()))
        throw util::InOutError(out.errorString().toStdString());
    if (!out.commit()) throw util::InOutError(out.errorString().toStdString());
}

}  // namespace learn

#include "render.moc"
