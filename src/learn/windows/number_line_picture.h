// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A number line (recta numérica) drawn as a picture inside a text: the integers around the ones it
// shows, 0 in bold; a jump drawn as an arrow above the line with its size, an opposite as the two
// numbers at the same distance from 0, an absolute value as the distance from the number to 0.
// As wide as the text allows, never so narrow that its labels touch (the view then scrolls); its
// labels at the text's size, never below the least size of the medium.
#pragma once

#include <QObject>
#include <QTextFormat>
#include <QTextObjectInterface>

#include "learn/document.h"

namespace learn {

class NumberLinePicture : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    static constexpr int kObjectType = QTextFormat::UserObject + 2;

    NumberLinePicture(QObject* parent, qreal least) : QObject(parent), least_(least) {}
    // The character format that stands for the line in the text.
    static QTextCharFormat Place(const NumberLine& line);

    QSizeF intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int, const QTextFormat& format) override;

private:
    qreal least_;
};

}  // namespace learn
