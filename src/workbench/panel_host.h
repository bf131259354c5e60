// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window's panels ask of the window that holds them. The series panel calls the
// number panel directly; the number panel reaches the series only through this, so that no
// panel knows the window and the calls between the panels go one way.
#pragma once

#include <cstdint>
#include <optional>

namespace workbench {

class PanelHost {
public:
    // N, the series or the chosen base may have changed: the window tells those who follow it,
    // once per change.
    virtual void TellBoard() = 0;
    // No line of the series lists is highlighted any more.
    virtual void UnselectSeries() = 0;
    // The series' selected number, when one is selected.
    virtual std::optional<std::int32_t> SelectedNumber() const = 0;

protected:
    ~PanelHost() = default;
};

}  // namespace workbench
