// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A worked explanation (learn::Document) on screen and on paper: as rich text with its factor
// trees drawn as pictures, and as a PDF.
#pragma once

#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <QTextBrowser>

#include <string>

#include "learn/document.h"

class QPagedPaintDevice;
class QTextDocument;
class QWidget;

namespace learn {

// A view of a working: Ctrl and the mouse wheel ask for a larger or smaller text (ZoomAsked, in
// steps of the wheel) instead of changing the view's font behind its owner's back; a selection
// is copied as the working writes it, without the characters that only keep its lines whole.
class WorkingView : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;
signals:
    void ZoomAsked(int steps);

protected:
    void wheelEvent(QWheelEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
};

// Where an explanation is laid out: on screen, in pixels; on paper, in points on pages.
enum class Medium { Screen, Paper };

// The least size of a factor tree's labels: on screen in pixels, on paper in points. A tree that
// would need smaller labels to fit grows wider than the text (the view scrolls) or takes a page
// of its own.
inline constexpr qreal kLeastLabelPixels = 11;
inline constexpr qreal kLeastLabelPoints = 9;

// Fills a text document with the explanation; each tree (composite numbers as text, primes in
// circles, a line from each number to its two factors) takes the width of the text where its
// labels stay readable and is painted when it shows. Distances grow with the document's font.
// `width`: the width the text will be laid out at, when the document does not have it yet.
void FillDocument(QTextDocument& target, const learn::Document& document, Medium medium = Medium::Screen,
                  qreal width = -1);

// A page of paper: its layout, and the size of its printable part in points.
struct PaperPage {
    QPageLayout layout;
    QSizeF size;
    QSizeF TextSize() const;  // the part for the text, above the page number
};
// An A4 page with margins of 18 mm.
PaperPage A4Page();
// Fills a document for paper: 11-point text laid out in points on pages of `page`.
void FillPaper(QTextDocument& target, const learn::Document& document, const PaperPage& page);
// Paints a document filled by FillPaper on the device, a page after another, each with its
// number. Throws util::InOutError when the device cannot be painted on.
void PaintPages(QTextDocument& paper, QPagedPaintDevice& device, const PaperPage& page);

// Shows the explanation in a text view, in the view's font and laid out once at its width: a new
// document is filled away from the view and then swapped in, cheaper than changing the one on
// show.
void ShowInView(QTextBrowser* view, const learn::Document& document);

// The size that the labels of n's factor tree take in a document filled by FillDocument, after
// any shrinking to fit: in the document's pixels (points on paper). 0 when n has no tree there.
qreal TreeLabelSize(QTextDocument& document, std::int32_t n);

// Writes the explanation to a PDF file, an A4 page after another, the trees included. Throws
// util::InOutError with the reason when the file cannot be written.
void SavePdf(const learn::Document& document, const QString& file, const QString& title);

// Writes the explanation as UTF-8 text, safely: the file is replaced only once it is complete.
// Throws util::InOutError with the reason when it cannot be written.
void SaveText(const std::string& text, const QString& file);

// How an explanation is offered for saving.
struct SaveAs {
    QString title;           // the PDF's title
    std::string purpose;     // the kind of file, whose folder the dialog remembers
    QString suggested_name;  // from what is shown: "procedimiento-360.pdf"
};

// Asks where to save the explanation, a PDF or UTF-8 text (PDF offered first), asking before it
// replaces a file, and writes it there in the form its name ends with. False when the user
// cancelled.
bool AskAndSave(QWidget* parent, const learn::Document& document, const SaveAs& as);

}  // namespace learn
