// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help window "Ayuda": the manual, one page at a time, in the language chosen. Links between
// pages, back and forward, the index, a search through every page of the language (the pages
// found listed; arrows and Enter to go), and the size of the text (Ctrl + and Ctrl −, kept for the
// next opening). It belongs to no other window: a window that waits for an answer (Practicar's
// "Escribir un ejercicio", the progress window) never keeps the reader out of it.
#pragma once

#include <QMainWindow>
#include <QUrl>

#include "help/help_form.h"

namespace help {

class TFAyuda : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kSmallest = 50, kLargest = 300, kStep = 10;  // the text's size, in %

    explicit TFAyuda(QWidget* parent = nullptr);
    ~TFAyuda() override;

    AyudaForm& Form() { return ui; }
    // Shows a page (a name of help::Pages()) and brings the window to the front with the keyboard
    // on the page.
    void ShowPage(const QString& page);
    QString CurrentPage() const;
    int TextSize() const { return size_; }

    // Handlers.
    void BuscarChange(const QString& text);
    void BuscarReturn();
    void PaginasActivated();
    void BtIndiceClick();
    void ZoomBy(int steps);
    void ZoomNormal();
    void SourceChange(const QUrl& url);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BindHandlers();
    void ListPages();
    void Open(const QString& page);
    void MarkFound();
    void SpacePage();
    void ApplySize();

    AyudaForm ui{};
    int size_ = 100;
    bool placed_ = false;
    QString searched_;  // what the last search looked for, marked in the page opened from it
};

}  // namespace help
