// The guidance of the main window: the help menu and the user guide, the keyboard, the
// fields an error names, the warnings of a run, the bands over results that are out of
// date, the groups of the wall type and the material catalogue.
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QShortcut>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>

#include "app/main_window.h"
#include "input/material_catalogue.h"
#include "input/number_reading.h"
#include "input/parameter_help.h"
#include "input/read_input.h"

// The guide's resources live in this static library; they are registered before first use.
static void RegisterGuide() {
    Q_INIT_RESOURCE(guide);
}

namespace velmaro {
namespace {

QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}

// The red frame of a field an error names; the property lets a test see it.
constexpr const char* MarkedProperty = "marked";
constexpr const char* MarkedStyle = "QLineEdit { border: 2px solid #d00000; }";

void Unmark(QLineEdit* edit) {
    if (!edit->property(MarkedProperty).toBool()) return;
    edit->setProperty(MarkedProperty, false);
    edit->setStyleSheet(QString());
    edit->setFont(edit->parentWidget()->font());  // a cleared style sheet leaves the desktop's font behind
}

// A band of a message over a page, hidden until needed.
QLabel* Band(QWidget* parent, const char* name, const char* colours) {
    auto* band = new QLabel(parent);
    band->setObjectName(name);
    band->setWordWrap(true);
    band->setMargin(6);
    band->setStyleSheet(colours);
    band->hide();
    return band;
}

// Passes the wheel over a list without the focus on to the sheet that holds it.
class TWheelGuard : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel || static_cast<QWidget*>(watched)->hasFocus()) return false;
        event->ignore();
        return true;
    }
};

// The user guide: the guide's text with the parameter listing of the help table after it.
QString GuideMarkdown() {
    RegisterGuide();
    QFile file(":/docs/user-guide.md");
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll()) + "\n\n## Popis parametara\n\n```\n" +
           ToQString(ParameterListing()) + "```\n";
}

}  // namespace

QMenu* TfrmMain::AddHelpMenu(QMenuBar* bar) {
    QMenu* help = bar->addMenu(QString::fromUtf8("P&omoć"));
    help->setObjectName("mnuHelp");
    QAction* guide = help->addAction(QString::fromUtf8("&Upute"), this, &TfrmMain::ShowGuide);
    guide->setObjectName("actGuide");
    guide->setShortcut(QKeySequence::HelpContents);
    guide->setShortcutContext(Qt::ApplicationShortcut);
    return help;
}

QStatusBar* TfrmMain::BuildStatusBar() {
    FStatus = new QStatusBar(this);
    FStatus->setObjectName("sbStatus");
    FStatus->setSizeGripEnabled(false);
    return FStatus;
}

QLabel* TfrmMain::AddStaleBand(QWidget* page, const char* name) {
    QLabel* band = Band(page, name, "QLabel { background: #fff3c4; color: #5c4400; }");
    band->setText(
        QString::fromUtf8("Ulazni podaci su promijenjeni – rezultati se odnose na prethodni proračun"));
    return band;
}

QLabel* TfrmMain::AddWarningBand() {
    FWarningBand = Band(tsInput, "lblWarnings", "QLabel { background: #fff3c4; color: #5c4400; }");
    return FWarningBand;
}

void TfrmMain::BuildShortcuts() {
    for (QKeySequence key :
         {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_F9)}) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, &TfrmMain::CalculateClick);
    }
}

void TfrmMain::ConnectGuidance(QLineEdit* edit) {
    const std::string key = edit->objectName().mid(2).toStdString();
    if (const TParameter* parameter = FindParameter(key)) edit->setToolTip(ToQString(HelpText(*parameter)));
    connect(edit, &QLineEdit::textEdited, this, [this, edit] {
        Unmark(edit);
        MarkStale();
    });
}

void TfrmMain::GuardWheel(QComboBox* combo) {
    combo->setFocusPolicy(Qt::StrongFocus);
    combo->installEventFilter(new TWheelGuard(combo));
}

void TfrmMain::MarkFields(const std::vector<std::string>& keys) {
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
        const auto edit = FEdits.find(*it);
        if (edit == FEdits.end()) continue;
        edit->second->setProperty(MarkedProperty, true);
        edit->second->setStyleSheet(MarkedStyle);
        if (it + 1 != keys.rend()) continue;
        pcMain->setCurrentWidget(tsInput);
        activateWindow();  // back from the error box, so that Enter and the mnemonics reach the sheet
        sbInput->ensureWidgetVisible(edit->second, 50, 50);
        edit->second->setFocus(Qt::OtherFocusReason);
        edit->second->selectAll();
    }
}

void TfrmMain::UnmarkFields() {
    for (const auto& entry : FEdits)
        Unmark(entry.second);
}

void TfrmMain::ShowWarnings(const std::vector<TInputWarning>& warnings) {
    QString text;
    for (const TInputWarning& warning : warnings)
        text += QString::fromUtf8("\n• ") + ToQString(warning.Text);
    FWarningBand->setText(QString::fromUtf8("Upozorenja uz zadnji proračun (navedena su i u izvještaju):") +
                          text);
    FWarningBand->setVisible(!warnings.empty());
    if (warnings.empty()) {
        FStatus->clearMessage();
    } else {
        FStatus->showMessage(QString::fromUtf8("Proračun je proveden uz upozorenja (%1) – vidi stranicu "
                                               "„Ulazni podaci” i napomene u poglavlju 1 izvještaja.")
                                 .arg(warnings.size()));
    }
}

void TfrmMain::MarkStale() {
    if (FReport == nullptr) return;
    FStaleResults->show();
    FStaleFigures->show();
}

bool TfrmMain::ResultsAreStale() const {
    return !FStaleResults->isHidden();
}

void TfrmMain::EnableGroupsOfWallType() {
    for (const TParameterGroup& group : ParameterGroups)
        FGroups.at(std::string(group.Heading))->setEnabled(AppliesTo(group, GetWallType()));
}

void TfrmMain::WallTypeClick() {
    const auto wallType = static_cast<TWallType>(GetWallType());
    const std::string typed = GetText("q");
    const std::optional<double> before = ReadNumber(typed);
    PresetBehaviourFactor(*this);
    if (!before || *before != BehaviourFactor(static_cast<TWallType>(FShownWallType))) {
        FStatus->showMessage(
            QString::fromUtf8("Upisani faktor ponašanja q = %1 zamijenjen je zadanom vrijednošću "
                              "%2 za %3.")
                .arg(ToQString(typed), ToQString(GetText("q")),
                     ToQString(std::string(WallTypeNames[wallType])).toLower()));
    }
    FShownWallType = wallType;
    EnableGroupsOfWallType();
    MarkStale();
}

void TfrmMain::CatalogueChange() {
    const std::string filled = FillFromCatalogue(*this);
    if (!filled.empty()) FStatus->showMessage(ToQString(filled));
}

void TfrmMain::ShowGuide() {
    if (FGuide == nullptr) {
        FGuide = new QTextBrowser(this);
        FGuide->setObjectName("tbGuide");
        FGuide->setWindowFlag(Qt::Window);
        FGuide->setWindowTitle(QString::fromUtf8("Velmaro – upute"));
        FGuide->resize(840, 720);
        FGuide->setSearchPaths({":/docs"});
        FGuide->setMarkdown(GuideMarkdown());
    }
    FGuide->show();
    FGuide->raise();
    FGuide->activateWindow();
}

}  // namespace velmaro
