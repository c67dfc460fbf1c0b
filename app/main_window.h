// The main window: the command panel, the input sheet bound to the parameter keys, the
// results text and the figure preview, and the calculation run behind "Proračunaj".
#pragma once

#include <QPoint>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/figure_pictures.h"
#include "document/report_pages.h"
#include "input/parameter_sheet.h"
#include "report/report.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QScrollArea;
class QStatusBar;
class QTabWidget;
class QTextBrowser;

namespace velmaro {

class TFigureView;
class TResultsPage;

// Shows the hourglass for its lifetime; the cursor comes back on every path.
class TWaitCursor {
  public:
    TWaitCursor();
    ~TWaitCursor();
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

class TfrmMain : public QWidget, public ParameterSheet {
  public:
    TfrmMain();

    void SetText(std::string_view key, std::string_view text) override;
    int GetChoice(std::string_view key) const override;
    int GetWallType() const override;

    // One complete run: reads and validates the sheet, calculates into a new report and
    // shows it. Raises an error on any failure; a failed ReadInput changes nothing, a
    // failure in the calculation keeps its partial report but leaves the screen as it was.
    void RunCalculation();

    // Shows `report`: its text on the results page and its figures in the figure list,
    // the first figure selected and shown.
    void ShowReport(const TReport& report);

    // "Proračunaj": the run under the hourglass, then the results page, or the error box.
    void CalculateClick();

    // "Izvoz u Word": the same run under the hourglass, shown as "Proračunaj" shows it but
    // on the page that is open, then the report as a new Word document, which the desktop
    // opens. An error goes to the error box after "Greška: ".
    void ExportClick();

    // "Izvoz u PDF…": asks for the file, runs the calculation as "Izvoz u Word" does and
    // writes the report's pages as a PDF file. An error goes to the error box.
    void PdfClick();

    // "Ispis…": runs the calculation as "Izvoz u Word" does and opens the print preview of
    // the report's pages.
    void PrintClick();

    // Paints the pages of the last run's report on `device` (a printer, a PDF writer).
    void PaintPages(QPagedPaintDevice& device) const;

    // Shows the figure selected in the list; a figure file that has vanished is skipped and
    // the picture stays. Raises an error when the file exists but cannot be read.
    void FigureChange();

    // The user chose another wall type: its preset behaviour factor goes into "q" (the status
    // bar says so when it replaces a value typed), and the groups that do not apply to it are
    // disabled, their values kept.
    void WallTypeClick();

    // F1 and "Pomoć → Upute": the user guide in a window of its own.
    void ShowGuide();

    // True while the results on screen were calculated from other input than the sheet's.
    bool ResultsAreStale() const;

    // The report of the last run; none before the first run.
    const TReport* Report() const { return FReport.get(); }

  protected:
    std::optional<std::string> FindText(std::string_view key) const override;

    // The modal error box with one OK button; a test replaces it to read the message.
    virtual void ShowError(const std::string& message);
    // The modal information box with one OK button; a test replaces it as well.
    virtual void ShowInformation(const std::string& message);

    // Exports `report` into a new .docx file of the figure folder and hands the file's path
    // to `saved`, also when the export ends by an error; a test starts another server.
    virtual void ExportReport(const TReport& report, const std::function<void(const std::string&)>& saved);
    // Opens a file with the desktop's default program for its type; false when none can.
    virtual bool OpenWithDesktop(const std::string& path);
    // The file a PDF goes to, asked of the user; empty when the user cancels.
    virtual std::string AskPdfFile();
    // The print preview of the report's pages; a test replaces it.
    virtual void PreviewPrint();

  private:
    // Hands a saved document to the desktop, or says where it is when nothing can open it.
    void OpenDocument(const std::string& path);

    void BuildUI();
    QWidget* BuildTopPanel();
    void BuildDocumentButtons(QWidget* panel);
    // RunCalculation under the hourglass; false, after the error box, when it fails.
    bool RunUnderHourglass();
    // The page header and footer of the last run, dated today.
    TPageFurniture PageFurniture() const;
    QMenuBar* BuildMenu();
    // The menu "Pomoć" at the end of `bar`, with "Upute" (F1); other help entries join it.
    QMenu* AddHelpMenu(QMenuBar* bar);
    // "O programu" in the help menu: the program's name and version.
    void AddAboutEntry(QMenu* help);
    void AboutClick();
    QStatusBar* BuildStatusBar();
    QLabel* AddStaleBand(QWidget* page, const char* name);
    QLabel* AddWarningBand();
    void BuildShortcuts();
    void ConnectGuidance(QLineEdit* edit);
    // A list on the sheet changes by the wheel only once it has the focus: the wheel over the
    // sheet scrolls it instead of changing the ground type or the catalogue unnoticed.
    void GuardWheel(QComboBox* combo);
    // Opens the sheet at the first of `keys`, focused, and frames each field in red until it
    // is edited.
    void MarkFields(const std::vector<std::string>& keys);
    // Shows the warnings of the last run's input in the band over the sheet and the status bar.
    void ShowWarnings(const std::vector<TInputWarning>& warnings);
    // Any edit after a run: the bands over the results say that they are out of date.
    void MarkStale();
    void EnableGroupsOfWallType();
    // A catalogue choice: its values go into the material entries, the status bar says which.
    void CatalogueChange();
    void BuildInputPage();
    void BuildWallTypeChoice();
    void BuildResultsPage();
    void BuildFiguresPage();
    void AddGroup(std::string_view heading, int rows);
    void AddEdit(std::string_view key, std::string_view label, std::string_view preset,
                 std::string_view unit);
    void AddCombo(std::string_view key, std::string_view label, std::span<const std::string_view> items,
                  int presetIndex);
    // The label of the next row; returns the row's origin (its column's left, its line's top).
    QPoint AddRowLabel(std::string_view key, std::string_view label);

    QTabWidget* pcMain = nullptr;
    QWidget* tsInput = nullptr;
    QWidget* tsResults = nullptr;
    QWidget* tsFigures = nullptr;
    QScrollArea* sbInput = nullptr;
    QWidget* FSheet = nullptr;  // the scrolled content of sbInput
    QGroupBox* FGroup = nullptr;
    int FRow = 0;
    int FNextTop = 0;
    QGroupBox* rgWallType = nullptr;
    QButtonGroup* FWallTypes = nullptr;
    TResultsPage* FResults = nullptr;
    QStatusBar* FStatus = nullptr;
    QLabel* FWarningBand = nullptr;
    QLabel* FStaleResults = nullptr;
    QLabel* FStaleFigures = nullptr;
    QTextBrowser* FGuide = nullptr;
    std::map<std::string, QGroupBox*> FGroups;  // by heading
    int FShownWallType = 0;                     // the wall type whose preset q was last written
    QComboBox* cbFigures = nullptr;
    TFigureView* imgFigure = nullptr;

    std::map<std::string, QLineEdit*, KeyLess> FEdits;
    std::map<std::string, QComboBox*, KeyLess> FCombos;
    std::vector<std::string> FFigureFiles;
    std::unique_ptr<TReport> FReport;
    std::unique_ptr<TFigurePictures> FPictures;  // the vector drawings of FReport's figures
    TPageFurniture FFurniture;                   // project and wall of FReport
};

}  // namespace velmaro
