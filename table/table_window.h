// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gearing/setup.h"
#include "table/measure.h"
#include "table/refused_field_question.h"

#include <QMainWindow>
#include <QString>
#include <functional>
#include <optional>
#include <string>

class QActionGroup;
class QPrinter;
class QComboBox;
class QLabel;
class QTableView;
class QUndoStack;

namespace table {

class ComparisonPanel;
class DrivetrainFacts;
class GearChart;
class GearTableModel;
class RecentFiles;
class ResultTabs;
class SetupForm;

// The window « Table des développements »: the setup's inputs, the table of
// chainrings × cogs with the measure chosen, under it the chart, the cadence
// chart and the shift schedule as tabs, and the menus Fichier,
// Édition (undo, redo, copy), Affichage (the measure) and Aide.
// It always holds one valid setup; an input or a file that does not describe
// one is refused and leaves the setup as it was; a save, an export, a print or
// leaving the setup while a field is refused asks first. Every change of the setup
// goes on the undo stack, whose clean state is the title's modified mark; the
// geometry, the measure, the last folder and the recent files are kept in the
// settings.
class TableWindow : public QMainWindow {
    Q_OBJECT

public:
    // Which file name the window asks for.
    enum class FileRequest { Open, Save, ExportCsv, ExportChart, Compare };
    // Returns the chosen path, or an empty string when the user cancels.
    using FileChooser = std::function<QString(FileRequest, const QString& suggestion)>;
    // Sets up the printer the user chose; false when the user cancels.
    using PrinterChooser = std::function<bool(QPrinter&)>;

    explicit TableWindow(QWidget* parent = nullptr);
    ~TableWindow() override;

    // Reads the file into the window; false, with a message, when it cannot.
    bool OpenFile(const QString& path);
    // The same for a path given as the system's bytes, as on the command line,
    // which need not be text.
    bool OpenSystemPath(const std::string& path);

    const gearing::Setup& CurrentSetup() const { return setup_; }
    // The current file's name as text, and as the system's bytes.
    QString CurrentFile() const;
    const std::string& CurrentSystemPath() const { return file_; }

    // The setup when it has changes not yet saved, a sound value typed but not
    // yet confirmed included.
    std::optional<gearing::Setup> UnsavedSetup() const;
    // Shows a setup kept from an earlier session as unsaved changes, of the
    // file it came from (the system's bytes) or, without one, of a new document.
    void RestoreUnsaved(const gearing::Setup& setup, const std::string& file = {});
    // Called whenever the setup or its saved state changes.
    void SetChangeListener(std::function<void()> listener) { changed_ = std::move(listener); }

    // Tests answer the file dialogs through this.
    void SetFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }
    // And the printer dialog through this.
    void SetPrinterChooser(PrinterChooser chooser) { choosePrinter_ = std::move(chooser); }

protected:
    void closeEvent(QCloseEvent* event) override;
    // A setup file dropped on the window opens as by Fichier › Ouvrir….
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildMenus();
    void BuildEditMenu();
    void BuildViewMenu();
    void BuildHelpMenu();
    void RestoreSettings();
    void SaveSettings() const;
    void GrowTowardSizeHint();
    void CopyTable();
    // Fichier › Imprimer… (the pocket card) and Exporter le graphique… (SVG, PNG).
    void Print();
    void ExportChart();
    void About();
    // Aide › Utilisation: what the window holds and how to fill it in.
    void Help();
    // A folder to offer in the file dialogs: the current file's, or the last one used.
    QString Folder() const;
    void New();
    void Open();
    bool Save();
    bool SaveAs();
    void ExportCsv();
    // Fichier › Comparer avec… and Fin de la comparaison: a second setup
    // beside the first, only looked at, neither saved nor on the undo stack.
    void Compare();
    void EndComparison();
    void ShowComparison();
    // With unsaved changes, asks whether to save them; false when the user cancels.
    bool MayLeaveSetup();
    bool WriteSetup(const std::string& path);
    void SetCurrentFile(const std::string& path);
    void Adopt(const gearing::Setup& setup);
    // Takes what the fields describe into the setup; false, the field marked
    // and the setup as it was, when a field is refused.
    bool TakeForm();
    // The same before the setup is saved, exported or printed: a refused field
    // is named and the user asked whether to go on with the last valid setup
    // (true) or to go back to the field (false, the focus in it).
    bool TakeFormFor(RefusedFieldQuestion::Use use);
    void Change(const gearing::Setup& setup);
    void ChooseMeasure(int index);
    void Recompute();
    void ShowError(const QString& message);
    void NoteChange();
    QString AskFile(FileRequest request, const QString& suggestion);

    gearing::Setup setup_;
    std::string file_; // the system's bytes, so that a save goes back where the file came from
    FileChooser chooseFile_;
    PrinterChooser choosePrinter_;
    std::function<void()> changed_;
    QUndoStack* undo_;
    RecentFiles* recent_ = nullptr;
    QActionGroup* measures_ = nullptr;

    SetupForm* form_;
    QComboBox* measure_;
    GearTableModel* model_;
    QTableView* view_;
    QLabel* range_;
    QLabel* legend_;
    DrivetrainFacts* facts_;
    GearChart* chart_;
    ComparisonPanel* comparison_;
    QAction* endComparison_ = nullptr;
    ResultTabs* results_; // the chart, the cadence chart and the shift schedule
};

} // namespace table
