// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Building a window's form from one line per control: its name, its place in its parent, its
// caption, font and colours, its accessible name and its place in the tab order. Windows have
// fixed pixel layouts, so controls are placed absolutely.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QSpinBox;

namespace guikit {

// Colours are kept as 0x00BBGGRR.
namespace colour {
inline constexpr std::uint32_t kBlack = 0x00000000;
inline constexpr std::uint32_t kWhite = 0x00FFFFFF;
inline constexpr std::uint32_t kNavy = 0x00800000;
inline constexpr std::uint32_t kBlue = 0x00FF0000;
inline constexpr std::uint32_t kTeal = 0x00808000;
inline constexpr std::uint32_t kOlive = 0x00008080;
inline constexpr std::uint32_t kAqua = 0x00FFFF00;
inline constexpr std::uint32_t kLime = 0x0000FF00;
inline constexpr std::uint32_t kRightGreen = 0x00007800;  // a verdict "right"
inline constexpr std::uint32_t kWrongRed = 0x000000AA;    // a verdict "wrong"
inline constexpr std::uint32_t kPale = 0x00C8FFFF;        // the inside of a prime's circle
inline constexpr std::uint32_t kGrey = 0x00808080;        // lines that only join
}  // namespace colour

QColor FromBgr(std::uint32_t bgr);

// The font families of the layouts; the platform layer maps them to free fonts.
inline constexpr const char* kSansSerif = "MS Sans Serif";
inline constexpr const char* kTahoma = "Tahoma";
inline constexpr const char* kArialNarrow = "Arial Narrow";
inline constexpr const char* kComicSans = "Comic Sans MS";
// The windows beyond the layouts use a free font by its own name: their texts hold many
// formats, each resolving its family, and they must read the same on screen and on paper.
inline constexpr const char* kTextFamily = "DejaVu Sans";

enum FontStyle : unsigned { kPlain = 0, kBold = 1, kUnderline = 2 };

// A font by family and character height in pixels.
QFont PixelFont(const char* family, int pixels, unsigned style = kPlain);
inline QFont Sans(int pixels, unsigned style = kPlain) { return PixelFont(kSansSerif, pixels, style); }
inline QFont TextFont(int pixels, unsigned style = kPlain) { return PixelFont(kTextFamily, pixels, style); }

// What a window is before its controls: its object name, its title (none when it is set at
// creation), its frame, font and icon, and its size (a fixed size, or the size it opens at when
// a layout places its controls).
struct WindowLook {
    const char* name;
    const char* title;
    Qt::WindowFlags flags;
    QFont font;
    QSize size;
    bool fixed_size = false;
    const char* icon = nullptr;  // a resource path
};
void SetUpWindow(QWidget* window, const WindowLook& look);

// The frames of the program's windows.
inline constexpr Qt::WindowFlags kMainFrame = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                                              Qt::MSWindowsFixedSizeDialogHint;  // no maximise
inline constexpr Qt::WindowFlags kDialogFrame = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
inline constexpr Qt::WindowFlags kToolFrame = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
inline constexpr Qt::WindowFlags kSizableFrame = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

inline constexpr int kNoTab = -1;

// Where a control stands: its object name, its rectangle within its parent and its place in
// the parent's tab order.
struct At {
    const char* name;
    QRect rect;
    int tab = kNoTab;
};

// What a control looks like; what is left unset comes from its parent.
struct Look {
    std::optional<QFont> font = {};
    std::optional<std::uint32_t> text = {};        // the colour of its text
    std::optional<std::uint32_t> background = {};  // a panel's or label's own colour
    std::optional<std::uint32_t> base = {};        // a field's, list's or grid's colour
};

// Colours of a widget. Only the roles set here change, so children keep their own.
void SetBackground(QWidget* w, std::uint32_t bgr);
void SetBase(QWidget* w, std::uint32_t bgr);
void SetTextColour(QWidget* w, std::uint32_t bgr);
void ApplyLook(QWidget* w, const Look& look);

class FormBuilder {
public:
    // `root` is the widget whose controls take part in the tab order that this builder sets.
    // Its captions and names are translated in the context of the root's window, its object
    // name, which is therefore set first.
    explicit FormBuilder(QWidget* root);

    // Names and places any control, gives it its accessible name and look, and keeps its tab
    // place.
    template <class W>
    W* Put(W* widget, const At& at, const char* accessible_name = nullptr, const Look& look = {}) {
        Setup(widget, at, accessible_name, look);
        return widget;
    }

    // A panel; with `single_border` its bevel stands inside a black line.
    QFrame* Panel(QWidget* parent, const At& at, const char* accessible_name, int frame_style, int line_width,
                  const Look& look = {}, bool single_border = false);
    // A label is named for screen readers only when it shows something that changes.
    QLabel* Label(QWidget* parent, const At& at, const char* caption, const Look& look = {},
                  const char* accessible_name = nullptr);
    QPushButton* Button(QWidget* parent, const At& at, const char* caption, const char* accessible_name,
                        const Look& look = {});
    template <class E>
    E* Edit(E* edit, const At& at, const char* accessible_name, const Look& look = {}) {
        Setup(edit, at, accessible_name, look);
        edit->setFrame(true);
        return edit;
    }
    QListWidget* List(QWidget* parent, const At& at, const char* accessible_name, const Look& look = {});
    QComboBox* Combo(QWidget* parent, const At& at, const char* accessible_name, const Look& look = {});
    // A box for a whole number from low to high, written without group separators.
    QSpinBox* NumberBox(QWidget* parent, const At& at, const char* accessible_name, int low, int high, int value);

    // Captions and names given from here on are translated in this context (a part that several
    // windows share has its own); returns the one before.
    QByteArray SwapContext(QByteArray context) {
        std::swap(context, context_);
        return context;
    }

    // Chains the tab order: controls by their tab places, the controls of a panel where the
    // panel stands in its parent's order.
    void ApplyTabOrder();

private:
    void Setup(QWidget* w, const At& at, const char* accessible_name, const Look& look);
    void Collect(QWidget* parent, std::vector<QWidget*>& chain) const;

    struct TabPlace {
        QWidget* parent;
        int tab;
        QWidget* widget;
    };
    QWidget* root_;
    QByteArray context_;
    std::vector<TabPlace> tabs_;
};

// Menus: a caption "-" makes a separator. Captions are translated in the context of the menu
// bar's window.
QMenu* AddMenu(QMenuBar* bar, const char* name, const char* caption);
QAction* AddAction(QMenu* menu, const char* name, const char* caption);

}  // namespace guikit
