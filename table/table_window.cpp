// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/table_window.h"

#include "fileio/replace_file.h"
#include "gearing/csv_text.h"
#include "gearing/gear_table.h"
#include "table/cell_delegate.h"
#include "table/comparison_panel.h"
#include "table/drivetrain_facts.h"
#include "table/fault_text.h"
#include "table/file_fault_text.h"
#include "table/gear_chart.h"
#include "table/gear_table_model.h"
#include "table/recent_files.h"
#include "table/result_tabs.h"
#include "table/setup_change.h"
#include "table/setup_form.h"
#include "table/setup_reading.h"
#include "table/setup_writing.h"
#include "table/table_copy.h"
#include "table/window_pictures.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinter>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QUndoStack>
#include <QUrl>
#include <QVBoxLayout>

namespace table {
namespace {

QString Title() {
    return TableWindow::tr("Table des développements");
}
QString SetupFilter() {
    return TableWindow::tr("Configurations (*.json);;Tous les fichiers (*)");
}
QString CsvFilter() {
    return TableWindow::tr("Tableaux CSV (*.csv);;Tous les fichiers (*)");
}

QString DialogChooser(QWidget* parent, TableWindow::FileRequest request,
                      const QString& suggestion) {
    switch (request) {
    case TableWindow::FileRequest::Open:
        return QFileDialog::getOpenFileName(parent, TableWindow::tr("Ouvrir une configuration"),
                                            suggestion, SetupFilter());
    case TableWindow::FileRequest::Save:
        return QFileDialog::getSaveFileName(parent, TableWindow::tr("Enregistrer la configuration"),
                                            suggestion, SetupFilter());
    case TableWindow::FileRequest::ExportCsv:
        return QFileDialog::getSaveFileName(parent, TableWindow::tr("Exporter en CSV"), suggestion,
                                            CsvFilter());
    case TableWindow::FileRequest::ExportChart:
        return WindowPictures::AskChartFile(parent, suggestion);
    case TableWindow::FileRequest::Compare:
        return QFileDialog::getOpenFileName(
            parent, TableWindow::tr("Comparer avec une configuration"), suggestion, SetupFilter());
    }
    return {};
}

std::string SystemPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// The one local file a drag brings, if it brings exactly one.
std::optional<QString> DroppedFile(const QMimeData& data) {
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) {
        return std::nullopt;
    }
    return urls.front().toLocalFile();
}

// The name a new setup file is offered under, as the web page names its
// download: the setup's name kept to letters, digits, spaces, « _ » and « - »,
// or « configuration » when nothing is left. The double extension lets the
// desktop tell setups from other JSON files.
QString NewFileName(const gearing::Setup& setup) {
    QString base;
    for (const char32_t c : QString::fromStdString(setup.name).toUcs4()) {
        if (QChar::isLetter(c) || QChar::isNumber(c) || c == U' ' || c == U'_' || c == U'-') {
            base += QString::fromUcs4(&c, 1);
        }
    }
    base = base.trimmed();
    return (base.isEmpty() ? QStringLiteral("configuration") : base) +
           QStringLiteral(".developpements.json");
}

} // namespace

TableWindow::TableWindow(QWidget* parent)
    : QMainWindow(parent), setup_(),
      chooseFile_([this](FileRequest request, const QString& suggestion) {
          return DialogChooser(this, request, suggestion);
      }),
      undo_(new QUndoStack(this)), form_(new SetupForm), measure_(new QComboBox),
      model_(new GearTableModel(this)), view_(new QTableView), range_(new QLabel),
      legend_(new QLabel), facts_(new DrivetrainFacts), chart_(new GearChart),
      comparison_(new ComparisonPanel), results_(new ResultTabs(chart_)) {
    measure_->setObjectName(QStringLiteral("measure"));
    view_->setObjectName(QStringLiteral("table"));
    range_->setObjectName(QStringLiteral("range"));
    chart_->setObjectName(QStringLiteral("chart"));
    for (const Measure measure : kMeasures) {
        measure_->addItem(MeasureName(measure));
    }
    measure_->setAccessibleName(tr("Mesure affichée"));
    auto* measureLabel = new QLabel(tr("&Mesure :"));
    measureLabel->setBuddy(measure_);

    view_->setModel(model_);
    // One selection for the table and the charts: a cell, its mark and its line go together.
    chart_->SetSelectionModel(view_->selectionModel());
    results_->Cadence()->SetSelectionModel(view_->selectionModel());
    view_->setItemDelegate(new CellDelegate(view_));
    view_->setAccessibleName(Title());
    // Tab leaves the table for the next control; the arrows move between cells.
    view_->setTabKeyNavigation(false);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Fixed sizes wide enough for any figure: measuring every cell at every edit
    // would cost more than the whole recompute.
    QFont bold = view_->font();
    bold.setBold(true);
    const int cellWidth = std::max(QFontMetrics(bold).horizontalAdvance(QStringLiteral("000.00 ≈")),
                                   view_->fontMetrics().horizontalAdvance(
                                       GearTableModel::tr("Plateau %1").arg(QStringLiteral("00"))));
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->horizontalHeader()->setDefaultSectionSize(cellWidth + 16);
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 8);

    legend_->setText(tr("≈ : chevauchement, à moins de 3 % d'un braquet d'un autre "
                        "plateau. En grisé : braquets croisés."));
    legend_->setWordWrap(true);

    auto* measureRow = new QHBoxLayout;
    measureRow->addWidget(measureLabel);
    measureRow->addWidget(measure_);
    measureRow->addStretch();
    measureRow->addWidget(range_);

    auto* results = new QVBoxLayout;
    results->addLayout(measureRow);
    results->addWidget(view_, 1);
    results->addWidget(legend_);
    results->addWidget(facts_);
    results->addWidget(results_);

    auto* central = new QWidget;
    auto* layout = new QHBoxLayout(central);
    layout->addWidget(form_);
    layout->addLayout(results, 1);
    layout->addWidget(comparison_);
    setCentralWidget(central);

    // Room for the largest table, fourteen cogs, without scrolling.
    view_->setMinimumHeight(view_->horizontalHeader()->sizeHint().height() +
                            14 * view_->verticalHeader()->defaultSectionSize() +
                            2 * view_->frameWidth());
    BuildMenus();
    setAcceptDrops(true);
    statusBar(); // there from the start, so that a first message moves nothing
    connect(form_, &SetupForm::Edited, this, &TableWindow::TakeForm);
    connect(measure_, &QComboBox::currentIndexChanged, this, &TableWindow::ChooseMeasure);
    connect(undo_, &QUndoStack::cleanChanged, this,
            [this](bool clean) { setWindowModified(!clean); });
    // Every change, undone and redone ones too, and every save.
    connect(undo_, &QUndoStack::indexChanged, this, &TableWindow::NoteChange);
    connect(undo_, &QUndoStack::cleanChanged, this, &TableWindow::NoteChange);

    Adopt(setup_);
    SetCurrentFile({});
    RestoreSettings();
}

TableWindow::~TableWindow() {
    // Destroying the fields takes their focus away, which must not read them;
    // the undo stack, cleared as it goes, must not call a window half gone.
    disconnect(form_, nullptr, this, nullptr);
    disconnect(undo_, nullptr, this, nullptr);
}

void TableWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&Fichier"));
    QMenu* edit = menuBar()->addMenu(tr("Édi&tion"));
    // The desktop's keys for each action, or these where its scheme has none
    // (plain X11 lists none for « Enregistrer sous… »).
    const auto add = [&](const QString& text, QKeySequence::StandardKey key, QKeySequence fallback,
                         auto handler) {
        QAction* action = file->addAction(text);
        const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
        action->setShortcuts(keys.isEmpty() ? QList{fallback} : keys);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    add(tr("&Nouveau"), QKeySequence::New, Qt::CTRL | Qt::Key_N, &TableWindow::New);
    add(tr("&Ouvrir…"), QKeySequence::Open, Qt::CTRL | Qt::Key_O, &TableWindow::Open);
    recent_ = new RecentFiles(file->addMenu(tr("Fichiers &récents")), this);
    connect(recent_, &RecentFiles::Chosen, this, [this](const QString& path) {
        if (MayLeaveSetup()) {
            OpenFile(path);
        }
    });
    add(tr("&Enregistrer"), QKeySequence::Save, Qt::CTRL | Qt::Key_S, &TableWindow::Save);
    add(tr("Enregistrer &sous…"), QKeySequence::SaveAs, Qt::CTRL | Qt::SHIFT | Qt::Key_S,
        &TableWindow::SaveAs);
    file->addSeparator();
    QAction* compare = file->addAction(tr("&Comparer avec…"));
    connect(compare, &QAction::triggered, this, &TableWindow::Compare);
    endComparison_ = file->addAction(tr("&Fin de la comparaison"));
    endComparison_->setEnabled(false);
    connect(endComparison_, &QAction::triggered, this, &TableWindow::EndComparison);
    file->addSeparator();
    QAction* csv = file->addAction(tr("E&xporter en CSV…"));
    connect(csv, &QAction::triggered, this, &TableWindow::ExportCsv);
    QAction* chart = file->addAction(tr("Exporter le &graphique…"));
    connect(chart, &QAction::triggered, this, &TableWindow::ExportChart);
    file->addSeparator();
    choosePrinter_ = [this](QPrinter& printer) {
        return WindowPictures::AskPrinter(this, printer);
    };
    add(tr("&Imprimer…"), QKeySequence::Print, Qt::CTRL | Qt::Key_P, &TableWindow::Print);
    file->addSeparator();
    // One window, one setup: closing it ends the program, as Quitter does.
    add(tr("Fer&mer"), QKeySequence::Close, Qt::CTRL | Qt::Key_W, &QWidget::close);
    QAction* quit = add(tr("&Quitter"), QKeySequence::Quit, Qt::CTRL | Qt::Key_Q, &QWidget::close);
    quit->setMenuRole(QAction::QuitRole);

    QAction* undo = undo_->createUndoAction(this, tr("&Annuler"));
    undo->setShortcuts(QKeySequence::Undo);
    QAction* redo = undo_->createRedoAction(this, tr("&Rétablir"));
    redo->setShortcuts(QKeySequence::Redo);
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    QAction* copy = edit->addAction(tr("&Copier le tableau"));
    copy->setShortcuts(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &TableWindow::CopyTable);

    QMenu* view = menuBar()->addMenu(tr("Affic&hage"));
    measures_ = new QActionGroup(this);
    for (std::size_t i = 0; i < std::size(kMeasures); ++i) {
        QAction* action = view->addAction(MeasureActionText(kMeasures[i]));
        action->setCheckable(true);
        action->setChecked(i == 0);
        measures_->addAction(action);
        // The combo box follows, and it sets the measure.
        connect(action, &QAction::triggered, measure_,
                [this, i] { measure_->setCurrentIndex(static_cast<int>(i)); });
    }

    QMenu* help = menuBar()->addMenu(tr("&Aide"));
    QAction* contents = help->addAction(tr("&Utilisation"));
    const QList<QKeySequence> helpKeys = QKeySequence::keyBindings(QKeySequence::HelpContents);
    contents->setShortcuts(helpKeys.isEmpty() ? QList<QKeySequence>{Qt::Key_F1} : helpKeys);
    connect(contents, &QAction::triggered, this, &TableWindow::Help);
    QAction* about = help->addAction(tr("À &propos"));
    about->setMenuRole(QAction::AboutRole);
    connect(about, &QAction::triggered, this, &TableWindow::About);
    QAction* aboutQt = help->addAction(tr("À propos de &Qt"));
    aboutQt->setMenuRole(QAction::AboutQtRole);
    connect(aboutQt, &QAction::triggered, this, [this] { QMessageBox::aboutQt(this); });
}

void TableWindow::Help() {
    QMessageBox::information(
        this, tr("Utilisation de la %1").arg(Title()),
        tr("<p>À gauche, la configuration : les plateaux et la cassette en nombres de dents "
           "(« 50/34 », « 11-12-13-14 »), la roue par son pneu, son diamètre ou sa "
           "circonférence, les manivelles, la fréquence de pédalage et sa plage.</p>"
           "<p>À droite, tous les braquets : la mesure se choisit au-dessus du tableau ou dans "
           "le menu Affichage. Un texte refusé reste en rouge et la configuration ne change "
           "pas.</p><p>Enregistrer garde la configuration dans un fichier ; Comparer avec… "
           "met une deuxième configuration à côté ; Imprimer… donne une carte de poche. Un "
           "fichier déposé sur la fenêtre s'ouvre.</p>"));
}

void TableWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (DroppedFile(*event->mimeData())) {
        event->acceptProposedAction();
    }
}

void TableWindow::dropEvent(QDropEvent* event) {
    const std::optional<QString> path = DroppedFile(*event->mimeData());
    if (!path) {
        return;
    }
    event->acceptProposedAction();
    // After the drop has ended, so that the source is not kept waiting on a box.
    QTimer::singleShot(0, this, [this, file = *path] {
        if (MayLeaveSetup()) {
            OpenFile(file);
        }
    });
}

void TableWindow::CopyTable() {
    QGuiApplication::clipboard()->setMimeData(TableMimeData(*model_));
}

void TableWindow::About() {
    QMessageBox::about(
        this, tr("À propos de la %1").arg(Title()),
        tr("<p><b>%1</b> %2</p><p>Tous les braquets d'un vélo : développements, vitesses, "
           "rapports, écarts et chevauchements, calculés au centième près.</p>")
                .arg(Title().toHtmlEscaped(), QCoreApplication::applicationVersion()) +
            tr("<p>Logiciel libre : vous pouvez le redistribuer et le modifier selon les termes "
               "de la licence publique générale GNU, version 3 ou toute version ultérieure "
               "(GPL-3.0-or-later). Il est distribué sans aucune garantie.</p>"));
}

// Keys of the settings the window keeps between runs.
namespace {
const QString kGeometry = QStringLiteral("window/geometry");
const QString kState = QStringLiteral("window/state");
const QString kMeasure = QStringLiteral("view/measure");
const QString kFolder = QStringLiteral("files/lastFolder");
} // namespace

void TableWindow::RestoreSettings() {
    const QSettings settings;
    // The first time, the whole window where the screen has room for it, not
    // Qt's two thirds of the screen.
    if (!restoreGeometry(settings.value(kGeometry).toByteArray())) {
        GrowTowardSizeHint();
    }
    restoreState(settings.value(kState).toByteArray());
    const int measure = settings.value(kMeasure, 0).toInt();
    if (measure > 0 && measure < static_cast<int>(std::size(kMeasures))) {
        measure_->setCurrentIndex(measure);
    }
}

void TableWindow::SaveSettings() const {
    QSettings settings;
    settings.setValue(kGeometry, saveGeometry());
    settings.setValue(kState, saveState());
}

QString TableWindow::Folder() const {
    return file_.empty() ? QSettings().value(kFolder).toString() : QFileInfo(CurrentFile()).path();
}

void TableWindow::closeEvent(QCloseEvent* event) {
    if (MayLeaveSetup()) {
        SaveSettings();
        event->accept();
    } else {
        event->ignore();
    }
}

void TableWindow::New() {
    if (!MayLeaveSetup()) {
        return;
    }
    undo_->clear();
    Adopt(gearing::Setup());
    SetCurrentFile({});
}

void TableWindow::Open() {
    if (!MayLeaveSetup()) {
        return;
    }
    const QString path = AskFile(FileRequest::Open, Folder());
    if (!path.isEmpty()) {
        OpenFile(path);
    }
}

QString TableWindow::CurrentFile() const {
    return QFile::decodeName(QByteArray::fromStdString(file_));
}

bool TableWindow::OpenFile(const QString& path) {
    return OpenSystemPath(SystemPath(path));
}

bool TableWindow::OpenSystemPath(const std::string& path) {
    const auto read = table::ReadSetupFile(path);
    if (!read) {
        ShowError(read.error());
        return false;
    }
    undo_->clear();
    Adopt(*read);
    SetCurrentFile(path);
    return true;
}

bool TableWindow::Save() {
    if (!TakeFormFor(RefusedFieldQuestion::Use::Save)) {
        return false;
    }
    return file_.empty() ? SaveAs() : WriteSetup(file_);
}

bool TableWindow::SaveAs() {
    if (!TakeFormFor(RefusedFieldQuestion::Use::Save)) {
        return false;
    }
    const QString suggestion =
        file_.empty() ? QFileInfo(Folder(), NewFileName(setup_)).filePath() : CurrentFile();
    const QString path = AskFile(FileRequest::Save, suggestion);
    return !path.isEmpty() && WriteSetup(SystemPath(path));
}

bool TableWindow::WriteSetup(const std::string& path) {
    // On failure the mark stays: the changes are still only in the window.
    if (const auto written = table::WriteSetupFile(path, setup_); !written) {
        ShowError(written.error());
        return false;
    }
    SetCurrentFile(path);
    return true;
}

void TableWindow::ExportCsv() {
    if (!TakeFormFor(RefusedFieldQuestion::Use::Export)) {
        return;
    }
    const QFileInfo current(CurrentFile());
    const QString base = file_.empty() ? QStringLiteral("table") : current.baseName();
    const QString suggestion = QFileInfo(current.path(), base + QStringLiteral(".csv")).filePath();
    const QString chosen = AskFile(FileRequest::ExportCsv, suggestion);
    if (chosen.isEmpty()) {
        return;
    }
    const std::string path = SystemPath(chosen);
    const auto table = gearing::ComputeGearTable(setup_);
    if (!table) {
        ShowError(
            FileFaultText::Because(FileAction::Export, path, FaultText::Setup(table.error())));
        return;
    }
    if (const auto written = fileio::ReplaceFile(path, gearing::CsvText(*table)); !written) {
        ShowError(table::FileFaultText::Of(table::FileAction::Export, path, written.error()));
    }
}

void TableWindow::Compare() {
    TakeForm();
    const QString path = AskFile(FileRequest::Compare, Folder());
    if (path.isEmpty()) {
        return;
    }
    // A refused file leaves the comparison as it was, if any.
    if (const auto fault = comparison_->Open(SystemPath(path))) {
        ShowError(*fault);
        return;
    }
    endComparison_->setEnabled(true);
    ShowComparison();
    // Room for the panel beside the table, rather than a table squeezed to scroll.
    GrowTowardSizeHint();
}

// Grows the window, never shrinks it, toward the size at which everything in
// it shows whole, but no larger than the screen, frame included.
void TableWindow::GrowTowardSizeHint() {
    QSize room = sizeHint();
    if (const QScreen* shown = screen()) {
        // Before the window manager frames the window, a title bar and borders
        // of a usual size.
        const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(16, 48);
        room = room.boundedTo(shown->availableGeometry().size() - frame);
    }
    resize(size().expandedTo(room));
}

void TableWindow::EndComparison() {
    comparison_->End();
    chart_->SetComparedRings({}, {}, {});
    endComparison_->setEnabled(false);
}

void TableWindow::ShowComparison() {
    if (!comparison_->IsOpen()) {
        return;
    }
    comparison_->Follow(model_->SharedTable());
    const QString name = !setup_.name.empty() ? ShownName(setup_.name)
                         : file_.empty()      ? tr("Sans titre")
                                              : ShownName(QFileInfo(CurrentFile()).fileName());
    chart_->SetComparedRings(comparison_->SecondRings(), name, comparison_->SecondName());
}

void TableWindow::Print() {
    if (!TakeFormFor(RefusedFieldQuestion::Use::Print)) {
        return;
    }
    const QString untitled = file_.empty() ? tr("Sans titre") : QFileInfo(CurrentFile()).baseName();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(untitled);
    if (!choosePrinter_(printer)) {
        return;
    }
    if (const auto fault = WindowPictures::PrintCard(printer, setup_, untitled)) {
        ShowError(*fault);
    }
}

void TableWindow::ExportChart() {
    if (!TakeFormFor(RefusedFieldQuestion::Use::Export)) {
        return;
    }
    const QFileInfo current(CurrentFile());
    const QString base = file_.empty() ? QStringLiteral("graphique") : current.baseName();
    const QString suggestion = QFileInfo(current.path(), base + QStringLiteral(".svg")).filePath();
    const QString chosen = AskFile(FileRequest::ExportChart, suggestion);
    if (chosen.isEmpty()) {
        return;
    }
    if (const auto fault = WindowPictures::ExportChart(*chart_, chosen)) {
        ShowError(*fault);
    }
}

bool TableWindow::MayLeaveSetup() {
    // A value typed but not yet confirmed counts as a change; a refused one is
    // named, and saving offers the last valid setup.
    if (!TakeForm()) {
        using Answer = RefusedFieldQuestion::Answer;
        switch (RefusedFieldQuestion::Ask(this, RefusedFieldQuestion::Use::Leave,
                                          *form_->ShownFault(), isWindowModified())) {
        case Answer::UseLastValid:
            form_->Show(setup_);
            statusBar()->clearMessage();
            return Save();
        case Answer::LeaveWithoutSaving:
            return true;
        case Answer::BackToField:
            form_->FocusFault();
            return false;
        }
    }
    if (!isWindowModified()) {
        return true;
    }
    QMessageBox box(QMessageBox::Warning, Title(),
                    tr("La configuration a été modifiée.\nEnregistrer les modifications ?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Save);
    // Qt's catalogue words the other two; this one says what it does, as desktops word it.
    box.button(QMessageBox::Discard)->setText(tr("Ne pas enregistrer"));
    switch (box.exec()) {
    case QMessageBox::Save:
        return Save();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void TableWindow::SetCurrentFile(const std::string& path) {
    file_ = path;
    if (!path.empty()) {
        recent_->Add(CurrentFile());
        QSettings().setValue(kFolder, QFileInfo(CurrentFile()).absolutePath());
    }
    setWindowFilePath(CurrentFile());
    const QString shown =
        path.empty() ? tr("Sans titre") : ShownName(QFileInfo(CurrentFile()).fileName());
    setWindowTitle(tr("%1[*] — %2").arg(shown, Title()));
    undo_->setClean();
    setWindowModified(false);
    NoteChange();
}

std::optional<gearing::Setup> TableWindow::UnsavedSetup() const {
    // A sound value typed but not yet confirmed counts, read without a word.
    const auto read = form_->Read();
    if (const auto* typed = std::get_if<gearing::Setup>(&read);
        typed != nullptr && *typed != setup_ && !table::FindWordedFault(*typed)) {
        return *typed;
    }
    return isWindowModified() ? std::optional(setup_) : std::nullopt;
}

void TableWindow::RestoreUnsaved(const gearing::Setup& setup, const std::string& file) {
    // A change, unsaved, undone back to the default setup. That is not what
    // the file holds, which may even have changed since: undoing never makes
    // it look saved.
    undo_->clear();
    Adopt(gearing::Setup());
    SetCurrentFile(file);
    Change(setup);
    if (!file.empty()) {
        undo_->resetClean();
    }
}

void TableWindow::NoteChange() {
    if (changed_) {
        changed_();
    }
}

void TableWindow::Adopt(const gearing::Setup& setup) {
    setup_ = setup;
    setup_.cassette = gearing::InIncreasingOrder(setup_.cassette);
    form_->Show(setup_);
    Recompute();
}

bool TableWindow::TakeFormFor(RefusedFieldQuestion::Use use) {
    if (TakeForm()) {
        return true;
    }
    if (RefusedFieldQuestion::Ask(this, use, *form_->ShownFault(), isWindowModified()) !=
        RefusedFieldQuestion::Answer::UseLastValid) {
        form_->FocusFault();
        return false;
    }
    // The fields show again the setup that goes out, the refused text given up.
    form_->Show(setup_);
    statusBar()->clearMessage();
    return true;
}

bool TableWindow::TakeForm() {
    auto read = form_->Read();
    std::optional<SetupForm::Fault> fault;
    if (const auto* formFault = std::get_if<SetupForm::Fault>(&read)) {
        fault = *formFault;
    } else if (const auto setupFault = table::FindWordedFault(std::get<gearing::Setup>(read))) {
        fault = SetupForm::Fault{setupFault->field, setupFault->reason};
    }
    if (fault) {
        // Shown in place, the typed text kept for mending; the setup stays as it was.
        form_->ShowFault(*fault);
        statusBar()->showMessage(fault->reason);
        return false;
    }
    if (form_->HasFault()) {
        form_->ClearFault();
        statusBar()->clearMessage();
    }
    const auto& setup = std::get<gearing::Setup>(read);
    if (setup == setup_) {
        form_->Show(setup_);
        return true;
    }
    Change(setup);
    return true;
}

void TableWindow::Change(const gearing::Setup& setup) {
    undo_->push(
        new SetupChange(setup_, setup, [this](const gearing::Setup& adopted) { Adopt(adopted); }));
}

void TableWindow::ChooseMeasure(int index) {
    if (index >= 0 && index < static_cast<int>(std::size(kMeasures))) {
        model_->SetMeasure(kMeasures[index]);
        measures_->actions().at(index)->setChecked(true);
        QSettings().setValue(kMeasure, index);
    }
}

void TableWindow::Recompute() {
    // The setup held is always sound; were it not, the table would stay empty.
    auto computed = gearing::ComputeGearTable(setup_);
    model_->SetTable(setup_, computed ? std::move(*computed) : gearing::GearTable());
    // The model's table, shared with the tabs rather than copied.
    const gearing::GearTable& table = model_->Table();
    chart_->SetRings(ChartRings(table));
    results_->Show(setup_, model_->SharedTable());
    range_->setText(tr("Étendue totale : %1 %").arg(table.rangePercent));
    // A screen reader reads the figure with its caption, as the label shows them.
    range_->setAccessibleName(range_->text());
    facts_->Show(setup_, table);
    ShowComparison();
}

void TableWindow::ShowError(const QString& message) {
    // The message quotes files, keys and typed texts: text, never markup.
    QMessageBox box(QMessageBox::Warning, Title(), message, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString TableWindow::AskFile(FileRequest request, const QString& suggestion) {
    return chooseFile_(request, suggestion);
}

} // namespace table
