// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "guikit/language.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <array>
#include <memory>

#include "util/translation.h"

namespace guikit {

namespace {

constexpr const char* kLanguageKey = "interfaz/idioma";
// The properties a control keeps its Spanish texts in.
constexpr const char* kContext = "enteros_context";
constexpr const char* kCaption = "enteros_caption";
constexpr const char* kName = "enteros_accessible_name";
constexpr const char* kTip = "enteros_tool_tip";
constexpr const char* kPlaceholder = "enteros_placeholder";
constexpr const char* kItems = "enteros_items";

// The program's catalogue (none for Spanish, its texts' own language) and Qt's.
constexpr std::array<const char*, 3> kOwnCatalogues = {":/i18n/enteros_ca.qm", ":/i18n/enteros_en.qm", nullptr};
constexpr std::array<const char*, 3> kQtCatalogues = {"qtbase_ca", "qtbase_en", "qtbase_es"};

// The chosen language itself is the core's (util::Language), which the core's notation follows.
struct Loaded {
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
};

Loaded& Current() {
    static Loaded loaded;
    return loaded;
}

class QtCoreTranslator final : public util::Translator {
public:
    std::string Translate(const char* context, const char* text) const override {
        return QCoreApplication::translate(context, text).toStdString();
    }
};

// Sets one of an object's texts: its caption, accessible name, tip or placeholder.
void Put(QObject* object, const char* key, const QString& text) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (key == kCaption) {
        if (auto* label = qobject_cast<QLabel*>(object))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(object))
            button->setText(text);
        else if (auto* menu = qobject_cast<QMenu*>(object))
            menu->setTitle(text);
        else if (auto* action = qobject_cast<QAction*>(object))
            action->setText(text);
        else if (widget != nullptr && widget->isWindow())
            widget->setWindowTitle(text);
    } else if (widget == nullptr) {
        return;
    } else if (key == kName) {
        widget->setAccessibleName(text);
    } else if (key == kTip) {
        widget->setToolTip(text);
    } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        line->setPlaceholderText(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        plain->setPlaceholderText(text);
    }
}

void Apply(QObject* object) {
    const QByteArray context = object->property(kContext).toByteArray();
    if (context.isEmpty()) return;
    for (const char* key : {kCaption, kName, kTip, kPlaceholder}) {
        const QByteArray text = object->property(key).toByteArray();
        if (!text.isEmpty()) Put(object, key, Translated(context.constData(), text.constData()));
    }
    if (auto* box = qobject_cast<QComboBox*>(object)) {
        const QByteArrayList items = object->property(kItems).value<QByteArrayList>();
        for (int i = 0; i < items.size() && i < box->count(); ++i)
            box->setItemText(i, Translated(context.constData(), items[i].constData()));
    }
}

// Sets the kept texts of a window and its controls again when the language changes, before the
// window's own handler, which may change some of them (a caption that shows a state).
class Retranslator final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) {
            if (auto* widget = qobject_cast<QWidget*>(watched); widget != nullptr && widget->isWindow())
                RetranslateTexts(widget);
        }
        return false;
    }
};

void Keep(QObject* object, const char* key, const char* context, const char* text) {
    // A text without a letter ("+", "100 %") is no word: it is set as it is and not kept, so a
    // window that changes it later (the size shown) keeps what it set.
    const QString as_written = QString::fromUtf8(text);
    if (std::none_of(as_written.begin(), as_written.end(), [](QChar c) { return c.isLetter(); })) {
        Put(object, key, as_written);
        return;
    }
    object->setProperty(kContext, QByteArray(context));
    object->setProperty(key, QByteArray(text));
    Apply(object);
}

}  // namespace

bool LoadLanguage(int language) {
    if (language < kCatalan || language > kSpanish) return false;
    const auto index = static_cast<std::size_t>(language);
    auto own = std::make_unique<QTranslator>();
    if (kOwnCatalogues[index] != nullptr && !own->load(QString::fromLatin1(kOwnCatalogues[index]))) return false;
    auto qt = std::make_unique<QTranslator>();
    // Qt's own catalogue is the system's; its buttons stay in English when it is missing.
    const bool qt_loaded =
        qt->load(QString::fromLatin1(kQtCatalogues[index]), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    static Retranslator* retranslator = nullptr;
    if (retranslator == nullptr) {
        retranslator = new Retranslator;
        retranslator->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(retranslator);
    }
    Loaded& current = Current();
    if (current.own) QCoreApplication::removeTranslator(current.own.get());
    if (current.qt) QCoreApplication::removeTranslator(current.qt.get());
    current = Loaded{};
    util::SetLanguage(language);  // before Qt tells the windows, which write their texts again
    if (qt_loaded) {
        QCoreApplication::installTranslator(qt.get());
        current.qt = std::move(qt);
    }
    if (!own->isEmpty()) {
        QCoreApplication::installTranslator(own.get());
        current.own = std::move(own);
    }
    return true;
}

int CurrentLanguage() { return util::Language(); }

int SavedLanguage() {
    bool ok = false;
    const int language = QSettings().value(QString::fromLatin1(kLanguageKey), kSpanish).toInt(&ok);
    return ok && language >= kCatalan && language <= kSpanish ? language : kSpanish;
}

void SaveLanguage(int language) { QSettings().setValue(QString::fromLatin1(kLanguageKey), language); }

void InstallCoreTranslator() {
    static const QtCoreTranslator translator;
    util::SetTranslator(&translator);
}

QString Translated(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

void SetCaption(QObject* object, const char* context, const char* text) { Keep(object, kCaption, context, text); }

void SetAccessibleName(QWidget* widget, const char* context, const char* text) { Keep(widget, kName, context, text); }

void SetToolTip(QWidget* widget, const char* context, const char* text) { Keep(widget, kTip, context, text); }

void SetPlaceholder(QWidget* widget, const char* context, const char* text) {
    Keep(widget, kPlaceholder, context, text);
}

void SetItems(QComboBox* box, const char* context, std::initializer_list<const char*> items) {
    QByteArrayList kept;
    for (const char* item : items) {
        kept << QByteArray(item);
        box->addItem(QString());
    }
    box->setProperty(kItems, QVariant::fromValue(kept));
    box->setProperty(kContext, QByteArray(context));
    Apply(box);
}

void RetranslateTexts(QObject* root) {
    Apply(root);
    for (QObject* child : root->findChildren<QObject*>()) Apply(child);
}

}  // namespace guikit
