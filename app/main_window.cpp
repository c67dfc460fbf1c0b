#include "app/main_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <stdexcept>

#include "app/figure_view.h"
#include "calc/calculate_wall.h"
#include "draw/figure_files.h"
#include "draw/figure_folder.h"
#include "input/read_input.h"
#include "report/markup.h"
#include "report/report_text.h"
#include "word/docx/docx_export.h"

namespace velmaro {
namespace {

// Layout of the input sheet, in pixels.
constexpr int SheetMargin = 8;  // left of the group boxes, top of the first, gap between them
constexpr int GroupWidth = 940;
constexpr int WallTypeHeight = 44;
constexpr int RowHeight = 27;   // one two-column line of a group
constexpr int GroupFrame = 24;  // a group's height beyond its lines
constexpr int ColumnWidth = 465;
constexpr int LabelLeft = 12;
constexpr int LabelTop = 23;
constexpr int FieldLeft = 297;
constexpr int FieldTop = 20;
constexpr int FieldHeight = 21;
constexpr int NumberWidth = 90;
constexpr int WideFieldWidth = 165;  // texts without a unit and the drop-down list
constexpr int UnitLeft = 393;
constexpr std::string_view NoUnit = "#";

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "Tahoma" 8 where it is installed, else the desktop's own sans-serif at 8 points.
QFont WindowFont() {
    if (QFontDatabase::hasFamily("Tahoma")) return QFont("Tahoma", 8);
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(8);
    return font;
}

// "Courier New" 9 (Liberation Mono through fontconfig): the report's columns need a
// fixed-width font.
QFont ReportFont() {
    QFont font("Courier New", 9);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

QLabel* AddLabel(std::string_view text, const QString& name, QWidget* parent, int left, int top) {
    auto* label = new QLabel(ToQString(text), parent);
    label->setObjectName(name);
    label->move(left, top);
    label->adjustSize();
    return label;
}

QWidget* AddPage(QTabWidget* pages, const char* name, std::string_view caption) {
    auto* page = new QWidget;
    page->setObjectName(name);
    pages->addTab(page, ToQString(caption));
    return page;
}

// A page whose one control fills it.
QVBoxLayout* PageLayout(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

}  // namespace

TWaitCursor::TWaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

TWaitCursor::~TWaitCursor() {
    QApplication::restoreOverrideCursor();
}

TfrmMain::TfrmMain() {
    setWindowTitle(ToQString("Velmaro – HRN EN 1996-1-1 / HRN EN 1998-1"));
    resize(1010, 760);
    setFont(WindowFont());
    BuildUI();
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void TfrmMain::BuildUI() {
    QVBoxLayout* layout = PageLayout(this);
    layout->addWidget(BuildTopPanel());

    pcMain = new QTabWidget(this);
    pcMain->setObjectName("pcMain");
    layout->addWidget(pcMain, 1);
    tsInput = AddPage(pcMain, "tsInput", "Ulazni podaci");
    tsResults = AddPage(pcMain, "tsResults", "Rezultati");
    tsFigures = AddPage(pcMain, "tsFigures", "Slike");

    BuildInputPage();
    BuildResultsPage();
    BuildFiguresPage();
}

QWidget* TfrmMain::BuildTopPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName("pnlTop");
    panel->setFixedHeight(44);
    auto* calculate = new QPushButton(ToQString("Proračunaj"), panel);
    calculate->setObjectName("btnCalculate");
    calculate->setGeometry(8, 8, 130, 28);
    connect(calculate, &QPushButton::clicked, this, &TfrmMain::CalculateClick);
    auto* exportButton = new QPushButton(ToQString("Izvoz u Word"), panel);
    exportButton->setObjectName("btnExport");
    exportButton->setGeometry(146, 8, 130, 28);
    connect(exportButton, &QPushButton::clicked, this, &TfrmMain::ExportClick);
    AddLabel("Jedinice: kN, m, N/mm2 (MPa). Decimalni separator: zarez ili točka.", "lblUnits", panel, 292,
             15);
    return panel;
}

// The scrolled sheet: the wall-type choice, then the parameter groups in table order.
void TfrmMain::BuildInputPage() {
    sbInput = new QScrollArea(tsInput);
    sbInput->setObjectName("sbInput");
    sbInput->setFrameShape(QFrame::NoFrame);
    PageLayout(tsInput)->addWidget(sbInput);
    FSheet = new QWidget;
    FSheet->setObjectName("sheet");
    sbInput->setWidget(FSheet);
    FNextTop = SheetMargin;
    BuildWallTypeChoice();
    for (const TParameterGroup& group : ParameterGroups) {
        AddGroup(group.Heading, group.Rows);
        for (const TParameter& parameter : group.Parameters) {
            if (parameter.IsChoice) {
                AddCombo(parameter.Key, parameter.Label, GroundTypeItems, GroundTypePresetIndex);
            } else {
                AddEdit(parameter.Key, parameter.Label, parameter.Preset, parameter.Unit);
            }
        }
    }
    FSheet->resize(SheetMargin + GroupWidth + SheetMargin, FNextTop);
}

// The three wall types in three columns, arranged as a radio group arranges its items:
// equal columns below the caption, each item as high as the space left.
void TfrmMain::BuildWallTypeChoice() {
    rgWallType = new QGroupBox(ToQString(WallTypeCaption), FSheet);
    rgWallType->setObjectName("rgWallType");
    rgWallType->setGeometry(SheetMargin, FNextTop, GroupWidth, WallTypeHeight);
    FWallTypes = new QButtonGroup(rgWallType);
    const int captionHeight = rgWallType->fontMetrics().height();
    const int columnWidth = (GroupWidth - 10) / static_cast<int>(WallTypeNames.size());
    for (std::size_t i = 0; i < WallTypeNames.size(); ++i) {
        auto* button = new QRadioButton(ToQString(WallTypeNames[i]), rgWallType);
        button->setObjectName(QString("rbWallType%1").arg(i));
        button->setGeometry(8 + static_cast<int>(i) * columnWidth, captionHeight + 1, columnWidth,
                            WallTypeHeight - captionHeight - 5);
        FWallTypes->addButton(button, static_cast<int>(i));
    }
    FWallTypes->button(WallTypePresetIndex)->setChecked(true);
    // Connected only now, so that building the window leaves "q" at its preset.
    connect(FWallTypes, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) WallTypeClick();
    });
    FNextTop += WallTypeHeight + SheetMargin;
}

void TfrmMain::BuildResultsPage() {
    memResults = new QPlainTextEdit(tsResults);
    memResults->setObjectName("memResults");
    memResults->setReadOnly(true);
    memResults->setLineWrapMode(QPlainTextEdit::NoWrap);
    memResults->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memResults->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memResults->setFont(ReportFont());
    PageLayout(tsResults)->addWidget(memResults);
}

void TfrmMain::BuildFiguresPage() {
    QVBoxLayout* layout = PageLayout(tsFigures);
    auto* panel = new QWidget(tsFigures);
    panel->setObjectName("pnlFigures");
    panel->setFixedHeight(36);
    layout->addWidget(panel);
    cbFigures = new QComboBox(panel);
    cbFigures->setObjectName("cbFigures");
    cbFigures->setGeometry(8, 7, 560, FieldHeight);
    // An error while the user browses the figures is shown like a command's error.
    connect(cbFigures, &QComboBox::currentIndexChanged, this, [this] {
        try {
            FigureChange();
        } catch (const std::exception& e) {
            ShowError(e.what());
        }
    });
    imgFigure = new TFigureView(tsFigures);
    imgFigure->setObjectName("imgFigure");
    layout->addWidget(imgFigure, 1);
}

void TfrmMain::AddGroup(std::string_view heading, int rows) {
    FGroup = new QGroupBox(ToQString(" " + std::string(heading) + " "), FSheet);
    FGroup->setObjectName(ToQString(heading));
    const int height = rows * RowHeight + GroupFrame;
    FGroup->setGeometry(SheetMargin, FNextTop, GroupWidth, height);
    FNextTop += height + SheetMargin;
    FRow = 0;
}

QPoint TfrmMain::AddRowLabel(std::string_view key, std::string_view label) {
    const QPoint row((FRow % 2) * ColumnWidth, (FRow / 2) * RowHeight);
    AddLabel(label, "lbl" + ToQString(key), FGroup, row.x() + LabelLeft, row.y() + LabelTop);
    ++FRow;
    return row;
}

void TfrmMain::AddEdit(std::string_view key, std::string_view label, std::string_view preset,
                       std::string_view unit) {
    const QPoint row = AddRowLabel(key, label);
    auto* edit = new QLineEdit(ToQString(preset), FGroup);
    edit->setObjectName("ed" + ToQString(key));
    const bool hasUnit = unit != NoUnit;
    edit->setGeometry(row.x() + FieldLeft, row.y() + FieldTop, hasUnit ? NumberWidth : WideFieldWidth,
                      FieldHeight);
    if (hasUnit) AddLabel(unit, "lblUnit" + ToQString(key), FGroup, row.x() + UnitLeft, row.y() + LabelTop);
    FEdits.emplace(key, edit);
}

void TfrmMain::AddCombo(std::string_view key, std::string_view label, std::span<const std::string_view> items,
                        int presetIndex) {
    const QPoint row = AddRowLabel(key, label);
    auto* combo = new QComboBox(FGroup);
    combo->setObjectName("cb" + ToQString(key));
    combo->setGeometry(row.x() + FieldLeft, row.y() + FieldTop, WideFieldWidth, FieldHeight);
    for (std::string_view item : items)
        combo->addItem(ToQString(item));
    combo->setCurrentIndex(presetIndex);
    FCombos.emplace(key, combo);
}

std::optional<std::string> TfrmMain::FindText(std::string_view key) const {
    const auto it = FEdits.find(key);
    if (it == FEdits.end()) return std::nullopt;
    return it->second->text().toStdString();
}

void TfrmMain::SetText(std::string_view key, std::string_view text) {
    if (const auto it = FEdits.find(key); it != FEdits.end()) it->second->setText(ToQString(text));
}

int TfrmMain::GetChoice(std::string_view key) const {
    const auto it = FCombos.find(key);
    return it == FCombos.end() ? 0 : it->second->currentIndex();
}

int TfrmMain::GetWallType() const {
    return FWallTypes->checkedId();
}

void TfrmMain::BringToFront() {
    pcMain->setCurrentWidget(tsInput);
}

void TfrmMain::RunCalculation() {
    const TInputData input = ReadInput(*this);
    FReport = std::make_unique<TReport>();
    TFigureFiles figures(FigureFolder());
    CalculateWall(input, *FReport, figures);
    ShowReport(*FReport);
}

void TfrmMain::ShowReport(const TReport& report) {
    memResults->setPlainText(ToQString(ReportToText(report)));
    // The first figure is shown below, once the list and the paths agree again.
    const QSignalBlocker quiet(cbFigures);
    cbFigures->clear();
    FFigureFiles.clear();
    for (int i = 0; i < report.Count(); ++i) {
        const TRepItem item = report.GetItem(i);
        if (item.Kind != rkFigure) continue;
        cbFigures->addItem(ToQString(MarkupToPlain(item.Text2)));
        FFigureFiles.push_back(item.Text1);
    }
    if (cbFigures->count() == 0) return;
    cbFigures->setCurrentIndex(0);
    FigureChange();
}

void TfrmMain::CalculateClick() {
    std::optional<std::string> failure;
    {
        // The cursor is back before the error box opens.
        const TWaitCursor hourglass;
        try {
            RunCalculation();
            pcMain->setCurrentWidget(tsResults);
        } catch (const std::exception& e) {
            failure = e.what();
        }
    }
    if (failure) ShowError(*failure);
}

void TfrmMain::ExportClick() {
    std::optional<std::string> failure;
    std::string document;
    {
        // The cursor is back before a message box opens.
        const TWaitCursor hourglass;
        try {
            RunCalculation();
            ExportReport(*FReport, [&](const std::string& path) { document = path; });
        } catch (const std::exception& e) {
            failure = "Greška: " + std::string(e.what());
        }
    }
    // A document ended by an error is opened too, as Word would leave it open.
    if (!document.empty()) OpenDocument(document);
    if (failure) ShowError(*failure);
}

void TfrmMain::ExportReport(const TReport& report, const std::function<void(const std::string&)>& saved) {
    docx::ExportToNewDocxFile(report, FigureFolder(), saved);
}

void TfrmMain::OpenDocument(const std::string& path) {
    if (!OpenWithDesktop(path)) {
        ShowInformation("Word dokument je spremljen u " + path +
                        ", ali ga nijedan program na ovom računalu ne može otvoriti.");
    }
}

bool TfrmMain::OpenWithDesktop(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(path)));
}

void TfrmMain::FigureChange() {
    const int index = cbFigures->currentIndex();
    if (index < 0 || index >= static_cast<int>(FFigureFiles.size())) return;
    const std::string& path = FFigureFiles[index];
    if (!QFileInfo::exists(ToQString(path))) return;
    QImage image;
    if (!image.load(ToQString(path))) throw std::runtime_error("Slika se ne može učitati: " + path);
    imgFigure->SetImage(image);
}

void TfrmMain::WallTypeClick() {
    PresetBehaviourFactor(*this);
}

void TfrmMain::ShowError(const std::string& message) {
    QMessageBox::critical(this, ToQString("Greška"), ToQString(message), QMessageBox::Ok);
}

void TfrmMain::ShowInformation(const std::string& message) {
    QMessageBox::information(this, ToQString("Izvoz u Word"), ToQString(message), QMessageBox::Ok);
}

}  // namespace velmaro
