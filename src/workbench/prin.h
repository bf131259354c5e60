// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window "Números enteros".
//
// Data flow: the N field (IdN) is read by IncorporaNum, which adds the number to the series
// (Serie) after its checks, recomputes gcd and lcm (IdMCD, IdMCM) and shows the number in the
// number panel (MostraRes1: factorisation RDF, factorial RFctl, the bases grid TBases, whose
// base 16 and base 2 texts also make the series line in IdLst). The lists IdLst and LstNoms
// select a number back into the panel (PosaN). The expression field (EdOp) is read by
// EdOpDblClick: blanks removed, syntax checked, letters replaced by the series' numbers,
// evaluated, and the value shown in ResOp. "Guardar" writes the series' report from the panel.
//
// Handlers are bound in one place (BindHandlers), each through guikit::Bind, whose guard shows an
// error escaping a handler in the error box. The number panel (workbench::NumberPanel) and the
// series panel (workbench::SeriesPanel, on the rules of workbench::Serie) each work on their own
// controls; the window's routines and handlers of theirs forward to them. The series panel calls
// the number panel; the number panel asks the window (as its workbench::PanelHost) for what
// concerns the series. Whenever what the window shows changes (N, the series, the chosen base),
// it tells the "Aprender" windows the new board once.
#pragma once

#include <QMainWindow>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "learn/maths/board.h"
#include "numbers/notation.h"
#include "workbench/evaluation.h"
#include "workbench/lesson.h"
#include "workbench/lesson_keeper.h"
#include "workbench/panel_host.h"
#include "workbench/prin_form.h"
#include "workbench/prin_numpanel.h"
#include "workbench/prin_series.h"
#include "workbench/serie.h"

namespace tools {
class ToolList;
class ToolsMenu;
}  // namespace tools

class TFPractica;
class TFProced;

namespace workbench {
class Windows;
}

class TFprin : public QMainWindow, private workbench::PanelHost {
    Q_OBJECT
public:
    explicit TFprin(tools::ToolList& tool_list, QWidget* parent = nullptr);
    ~TFprin() override;

    // The owner of the other windows, made after this one.
    void SetWindows(workbench::Windows& windows);

    workbench::PrinForm& Form() { return ui; }
    const workbench::Serie& Series() const { return series_panel_.Series(); }
    const numbers::Bases& DisplayBases() const { return number_panel_.DisplayBases(); }
    bool Evaluating() const { return evaluation_.Running(); }
    // What the "Aprender" windows follow: the number panel's N, the series and the bases.
    learn::Board CurrentBoard() const;
    // The "Aprender" windows, null until first asked for.
    TFProced* Procedimiento() const;
    TFPractica* Practica() const;
    tools::ToolsMenu& ToolsMenu() { return *tools_menu_; }
    workbench::LessonKeeper& LessonKept() { return keeper_; }

    // The number panel.
    void MostraDF(std::int32_t n);
    void FillBaseTexts(std::int32_t n);
    void MostraRes1(std::int32_t n);
    void PosaN(std::int32_t n);
    void BuidaN();
    void NetejaMD();

    // The series.
    void IncorporaNum();
    void LlistaLletres();
    void MostraMCDMCM();
    void ReiniciaSerie();

    // The report of the series, appended to the file.
    void WriteReport(const std::string& file_name);

    // Handlers.
    void IdNDblClick();
    void BtNouclick();
    void BtBrrclick();
    void BtRstClick();
    void IdLstClick();
    void LstNomsClick();
    void IdLstDblClick();
    void LstBasesChange(const QString& text);
    void LstBasesDblClick();
    void TBasesDblClick();
    void EdOpDblClick();
    void InsertIntoEdOp(const QString& text);
    void CBLletresChange(const QString& text);
    void BtBrrOpClick();
    void OpGuardClick();
    // "Recuperar la última serie": the series, N and the expression of the last run, kept in the
    // user's data folder as they changed (prin_lesson.cpp).
    void OpRecuperaClick();
    void OpSurtClick();
    void Info2Click();
    void OpwebClick();
    void QuantaIntCo1Click();
    void OpAyudaClick();
    void Tools(int position);
    void OpProcedClick();
    void OpPracticaClick();
    // "Idioma": the interface in Catalan (0), English (1) or Spanish (2), at once in every window
    // and kept for the next start.
    void ChooseLanguage(int language);

signals:
    // The number panel's N, the series or the chosen base changed: once per change.
    void BoardChanged(const learn::Board& board);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void FillAbout();
    // The language loaded, for the caption tables (Language) and checked in "Idioma".
    void TakeLanguage();
    void BindHandlers();
    void InstallKeyFilters();
    void ShowEvaluation(const workbench::Evaluation::Outcome& outcome);
    // The operation panel's expression worked last and its result, for the Procedimiento.
    void ShowWorked(std::string expression, std::string result);
    void ShowWorking(bool working);
    void CancelEvaluation();
    void AlignLetters();   // the series panel's
    void PlaceBaseBox();   // the number panel's
    void FitGridColumn();  // the number panel's
    void FollowBoard(const learn::Board& board);
    // The lesson on the window, handed to the keeper when it changed.
    workbench::Lesson CurrentLesson() const;
    void KeepLesson();
    void RecoverLesson(const workbench::Lesson& lesson);

    // What the panels ask of the window.
    void TellBoard() override;  // BoardChanged, when the board is not the one told last
    void UnselectSeries() override;
    std::optional<std::int32_t> SelectedNumber() const override;

    workbench::PrinForm ui{};
    workbench::NumberPanel number_panel_{ui, *this};
    workbench::SeriesPanel series_panel_{ui, number_panel_, *this};
    tools::ToolList& tool_list_;
    std::unique_ptr<tools::ToolsMenu> tools_menu_;
    workbench::Windows* windows_ = nullptr;
    bool shown_ = false;
    learn::Board told_;                   // the board the "Aprender" windows were told last
    workbench::Evaluation evaluation_;    // the operation panel's, one at a time
    std::string evaluating_;              // the expression being evaluated, letters replaced
    std::string worked_, worked_result_;  // the last one shown with its result, for the Procedimiento
    workbench::LessonKeeper keeper_;      // the lesson kept as it changes
    workbench::Lesson kept_;              // the lesson handed to it last
};
