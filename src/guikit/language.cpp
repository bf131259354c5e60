// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "guikit/language.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QSettings>
#include <QTranslator>
#include <QWidget>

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

// The program's catalogue (none for Spanish, its texts' own language) and Qt's.
constexpr std::array<const char*, 3> kOwnCatalogues = {":/i18n/enteros_ca.qm", ":/i18n/enteros_en.qm", nullptr};
constexpr std::array<const char*, 3> kQtCatalogues = {"qtbase_ca", "qtbase_en", "qtbase_es"};

struct Loaded {
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
    int language = kSpanish;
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

void Apply(QObject* object) {
    const QByteArray context = object->property(kContext).toByteArray();
    if (context.isEmpty()) return;
    const QByteArray caption = object->property(kCaption).toByteArray();
    if (!caption.isEmpty()) {
        const QString text = Translated(context.constData(), caption.constData());
        if (auto* label = qobject_cast<QLabel*>(object))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(object))
            button->setText(text);
        else if (auto* menu = qobject_cast<QMenu*>(object))
            menu->setTitle(text);
        else if (auto* action = qobject_cast<QAction*>(object))
            action->setText(text);
        else if (auto* widget = qobject_cast<QWidget*>(object); widget != nullptr && widget->isWindow())
            widget->setWindowTitle(text);
    }
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) return;
    const QByteArray name = object->property(kName).toByteArray();
    if (!name.isEmpty()) widget->setAccessibleName(Translated(context.constData(), name.constData()));
    const QByteArray tip = object->property(kTip).toByteArray();
    if (!tip.isEmpty()) widget->setToolTip(Translated(context.constData(), tip.constData()));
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
    current.language = language;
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

int CurrentLanguage() { return Current().language; }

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

void RetranslateTexts(QObject* root) {
    Apply(root);
    for (QObject* child : root->findChildren<QObject*>()) Apply(child);
}

}  // namespace guikit
