// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Projecting the working in class: the whole screen in large type, no frame and no buttons, the
// working revealed one line at a time (learn::FirstLines). → or Space shows the next line, ←
// hides it again, Home and End show none or all, + and − change the size (the Procedimiento's
// own zoom, which it keeps), Esc leaves. The line just shown is marked.
#pragma once

#include <QWidget>

#include <cstddef>
#include <functional>

#include "learn/document.h"
#include "learn/windows/projection_form.h"

class TFProyectar : public QWidget {
    Q_OBJECT
public:
    // `zoom_by` asks the owner for a larger (+1) or smaller (−1) text.
    TFProyectar(QWidget* parent, std::function<void(int steps)> zoom_by);

    // Projects the working at the zoom, in percent. The same working made again (in another
    // language, at another size) keeps its lines shown; another one starts with none.
    void Project(const learn::Document& working, int zoom);
    std::size_t ShownLines() const { return shown_; }
    std::size_t Lines() const { return lines_; }
    learn::ProyectarForm& Form() { return ui; }
    // The height in pixels of a line of text at the zoom.
    int LineHeight() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Reveal(std::size_t lines);
    void MarkLastLine();
    void ShowFoot();
    int FontPixels() const;

    learn::ProyectarForm ui{};
    std::function<void(int)> zoom_by_;
    learn::Document working_;
    std::size_t lines_ = 0;
    std::size_t shown_ = 0;
    int zoom_ = 100;
};
