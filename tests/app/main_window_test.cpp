#include "app/main_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/figure_view.h"
#include "report/markup.h"
#include "support/file_size_limit.h"
#include "word/export_to_word.h"

namespace velmaro {
namespace {

using TExporter = std::function<void(const TReport&, const std::function<void(const std::string&)>&)>;

// The window with its message boxes replaced: messages are collected instead of shown; the
// desktop's opener records the files it is given, and the export can be replaced.
class TTestWindow : public TfrmMain {
  public:
    QStringList Messages;
    QStringList Informations;
    bool CursorRestoredBeforeMessage = true;
    QStringList Opened;
    bool DesktopOpens = true;
    TExporter Exporter;  // none: the window's own export
    int Exports = 0;

  protected:
    void ShowError(const std::string& message) override {
        Messages << QString::fromStdString(message);
        if (QApplication::overrideCursor() != nullptr) CursorRestoredBeforeMessage = false;
    }
    void ShowInformation(const std::string& message) override {
        Informations << QString::fromStdString(message);
        if (QApplication::overrideCursor() != nullptr) CursorRestoredBeforeMessage = false;
    }
    void ExportReport(const TReport& report, const std::function<void(const std::string&)>& saved) override {
        ++Exports;
        Exporter ? Exporter(report, saved) : TfrmMain::ExportReport(report, saved);
    }
    bool OpenWithDesktop(const std::string& path) override {
        Opened << QString::fromStdString(path);
        return DesktopOpens;
    }
};

QString FigurePath(const QTemporaryDir& dir, int number) {
    return dir.filePath(QString("slika_%1.jpg").arg(number));
}

// A figure file of one colour, 820 × 520 like the program's own.
QString WriteFigure(const QTemporaryDir& dir, int number, QColor colour) {
    QImage image(820, 520, QImage::Format_RGB888);
    image.fill(colour);
    const QString path = FigurePath(dir, number);
    if (!image.save(path, "JPG")) qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A report with one figure item per path, captioned "Slika N: {sigma}_{N}".
TReport FigureReport(const QStringList& paths) {
    TReport report;
    report.AddTitle("PRORAČUN");
    for (int i = 0; i < paths.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        report.AddFigure(paths[i].toStdString(), "Slika " + n + ": {sigma}_{" + n + "}");
    }
    return report;
}

QStringList Captions(const QComboBox* list) {
    QStringList captions;
    for (int i = 0; i < list->count(); ++i)
        captions << list->itemText(i);
    return captions;
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir RuntimeDir;  // the figure folder goes in here, never in the user's own
    std::unique_ptr<TTestWindow> Window;

    template <typename T>
    T* Find(const QString& name) const {
        T* child = Window->findChild<T*>(name);
        if (child == nullptr) qFatal("no control %s", qPrintable(name));
        return child;
    }
    QLineEdit* Edit(const QString& key) const { return Find<QLineEdit>("ed" + key); }
    QWidget* ActivePage() const { return Find<QTabWidget>("pcMain")->currentWidget(); }
    QString ResultsText() const { return Find<QPlainTextEdit>("memResults")->toPlainText(); }
    QComboBox* FigureList() const { return Find<QComboBox>("cbFigures"); }
    const QImage& ShownFigure() const { return Find<TFigureView>("imgFigure")->Image(); }

    // The figure items of the last run's report: their captions as listed, and their files.
    std::vector<TRepItem> ReportFigureItems() const {
        std::vector<TRepItem> items;
        for (int i = 0; i < Window->Report()->Count(); ++i) {
            if (Window->Report()->GetItem(i).Kind == rkFigure) items.push_back(Window->Report()->GetItem(i));
        }
        return items;
    }
    QStringList ReportCaptions() const {
        QStringList captions;
        for (const TRepItem& item : ReportFigureItems())
            captions << QString::fromStdString(MarkupToPlain(item.Text2));
        return captions;
    }
    QStringList ReportFigurePaths() const {
        QStringList paths;
        for (const TRepItem& item : ReportFigureItems())
            paths << QString::fromStdString(item.Text1);
        return paths;
    }

  private slots:
    void initTestCase() {
        QVERIFY(RuntimeDir.isValid());
        qputenv("XDG_RUNTIME_DIR", RuntimeDir.path().toUtf8());
    }
    void init() { Window = std::make_unique<TTestWindow>(); }
    void cleanup() { Window.reset(); }

    void window() {
        QCOMPARE(Window->windowTitle(), QString("Velmaro – HRN EN 1996-1-1 / HRN EN 1998-1"));
        QCOMPARE(Window->size(), QSize(1010, 760));
        QCOMPARE(Window->font().pointSize(), 8);
        const QTabWidget* pages = Find<QTabWidget>("pcMain");
        QCOMPARE(pages->count(), 3);
        QCOMPARE(pages->tabText(0), QString("Ulazni podaci"));
        QCOMPARE(pages->tabText(1), QString("Rezultati"));
        QCOMPARE(pages->tabText(2), QString("Slike"));
        QCOMPARE(ActivePage(), Find<QWidget>("tsInput"));
        QCOMPARE(Find<QPushButton>("btnCalculate")->text(), QString("Proračunaj"));
        QCOMPARE(Find<QPushButton>("btnExport")->text(), QString("Izvoz u Word"));
        QCOMPARE(Find<QLabel>("lblUnits")->text(),
                 QString("Jedinice: kN, m, N/mm2 (MPa). Decimalni separator: zarez ili točka."));
        QCOMPARE(Find<QGroupBox>("rgWallType")->title(), QString(" Tip ziđa "));
        QCOMPARE(Find<QGroupBox>("Geometrija zida")->title(), QString(" Geometrija zida "));
        QCOMPARE(Edit("zid")->text(), QString("Z1 – prizemlje, os A"));
        QCOMPARE(Find<QComboBox>("cbsoil")->currentText(), QString("B – vrlo zbijeno tlo"));
        QCOMPARE(Find<QComboBox>("cbsoil")->count(), 5);
        QVERIFY(Find<QRadioButton>("rbWallType0")->isChecked());
    }

    void resultsMemo() {
        const QPlainTextEdit* memo = Find<QPlainTextEdit>("memResults");
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo->font().pointSize(), 9);
        QVERIFY(QFontInfo(memo->font()).fixedPitch());
    }

    void geometry_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("expected");  // a negative width or height is not checked
        const QString general = "Opći podaci", geometry = "Geometrija zida", material = "Materijal ziđa";
        const QString seismic = "Potresno djelovanje (metoda bočnih sila)";
        QTest::newRow("Proračunaj stands at the left of the top panel") << "btnCalculate"
                                                                        << "pnlTop" << QRect(8, 8, 130, 28);
        QTest::newRow("Izvoz u Word stands beside it") << "btnExport"
                                                       << "pnlTop" << QRect(146, 8, 130, 28);
        QTest::newRow("the units label follows the buttons") << "lblUnits"
                                                             << "pnlTop" << QRect(292, 15, -1, -1);
        QTest::newRow("the wall-type choice heads the sheet") << "rgWallType"
                                                              << "sheet" << QRect(8, 8, 940, 44);
        QTest::newRow("Opći podaci starts at 60") << general << "sheet" << QRect(8, 60, 940, 51);
        QTest::newRow("Geometrija zida starts at 119") << geometry << "sheet" << QRect(8, 119, 940, 78);
        QTest::newRow("Materijal ziđa starts at 205") << material << "sheet" << QRect(8, 205, 940, 159);
        QTest::newRow("Djelovanja starts at 372") << "Djelovanja (po m' duljine zida)"
                                                  << "sheet" << QRect(8, 372, 940, 132);
        QTest::newRow("the seismic group starts at 512") << seismic << "sheet" << QRect(8, 512, 940, 186);
        QTest::newRow("Armatura starts at 706") << "Armatura (armirano i omeđeno ziđe)"
                                                << "sheet" << QRect(8, 706, 940, 132);
        QTest::newRow("Vertikalni serklaži starts at 846 and ends the sheet at 924")
            << "Vertikalni serklaži (omeđeno ziđe)"
            << "sheet" << QRect(8, 846, 940, 78);
        QTest::newRow("the first row's label stands in the left column")
            << "lblproj" << general << QRect(12, 23, -1, -1);
        QTest::newRow("the second row's label Oznaka zida stands in the right column")
            << "lblzid" << general << QRect(477, 23, -1, -1);
        QTest::newRow("Oznaka zida has no unit, so its edit box is 165 wide")
            << "edzid" << general << QRect(762, 20, 165, 21);
        QTest::newRow("Duljina zida L has a 90-wide edit box") << "edL" << geometry << QRect(297, 20, 90, 21);
        QTest::newRow("the unit m of L stands right of its edit box")
            << "lblUnitL" << geometry << QRect(393, 23, -1, -1);
        QTest::newRow("the fourth row is the right column of the second line")
            << "edrhoN" << geometry << QRect(762, 47, 90, 21);
        QTest::newRow("phi sits alone in the left column of the fifth line")
            << "edphi" << material << QRect(297, 128, 90, 21);
        QTest::newRow("the soil list is the third row: left column, second line")
            << "cbsoil" << seismic << QRect(297, 47, 165, 21);
        QTest::newRow("the figure list stands on the figure panel") << "cbFigures"
                                                                    << "pnlFigures" << QRect(8, 7, 560, 21);
    }
    void geometry() {
        QFETCH(QString, control);
        QFETCH(QString, parent);
        QFETCH(QRect, expected);
        const QWidget* widget = Find<QWidget>(control);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->pos(), expected.topLeft());
        if (expected.width() >= 0) QCOMPARE(widget->width(), expected.width());
        if (expected.height() >= 0) QCOMPARE(widget->height(), expected.height());
    }

    void sheetScrollsTheGroups() {
        QCOMPARE(Find<QScrollArea>("sbInput")->widget(), Find<QWidget>("sheet"));
        QCOMPARE(Find<QWidget>("sheet")->height(), 924 + 8);
        QCOMPARE(Window->findChildren<QLineEdit*>().size(), 44);
    }

    void presetsRun() {
        Window->CalculateClick();
        QCOMPARE(Window->Messages, QStringList());
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QVERIFY(ResultsText().startsWith(QString(90, '=') + "\n"));
        QVERIFY(!ResultsText().contains('\r'));
        QCOMPARE(ActivePage(), Find<QWidget>("tsResults"));
        const QStringList captions = Captions(FigureList());
        QCOMPARE(captions, ReportCaptions());
        QVERIFY(!captions.isEmpty());
        for (int i = 0; i < captions.size(); ++i)
            QVERIFY2(captions[i].startsWith(QString("Slika %1: ").arg(i + 1)), qPrintable(captions[i]));
        QCOMPARE(captions[0], QString("Slika 1: Pogled na zid s vertikalnim i potresnim djelovanjem"));
        QCOMPARE(FigureList()->currentIndex(), 0);
        QCOMPARE(ReportFigurePaths()[0], RuntimeDir.filePath("Velmaro/slika_01_pogled.jpg"));
        QCOMPARE(ShownFigure(), QImage(ReportFigurePaths()[0]));
    }

    void twoRunsListOnlyTheSecond() {
        Window->CalculateClick();
        QTest::mouseClick(Find<QRadioButton>("rbWallType1"), Qt::LeftButton, {}, QPoint(8, 10));
        Window->CalculateClick();
        QCOMPARE(Window->Messages, QStringList());
        QCOMPARE(Captions(FigureList()), ReportCaptions());
        const int last = FigureList()->count() - 1;
        FigureList()->setCurrentIndex(last);
        QCOMPARE(ShownFigure(), QImage(ReportFigurePaths()[last]));
    }

    void failedReadInput_data() {
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("page");
        QTest::newRow("an unreadable L is named and brings the input page to the front")
            << "abc"
            << "Neispravna brojčana vrijednost (L): \"abc\""
            << "tsInput";
        QTest::newRow("L = 0 fails the first rule and leaves the page")
            << "0"
            << "Duljina, visina, debljina i faktor rho_n moraju biti veći od nule."
            << "tsResults";
    }
    void failedReadInput() {
        QFETCH(QString, length);
        QFETCH(QString, message);
        QFETCH(QString, page);
        Window->CalculateClick();
        const TReport* report = Window->Report();
        const QString text = ResultsText();
        const QStringList captions = Captions(FigureList());

        Edit("L")->setText(length);
        Window->CalculateClick();
        QCOMPARE(Window->Messages, QStringList{message});
        QVERIFY(Window->CursorRestoredBeforeMessage);
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QCOMPARE(ActivePage()->objectName(), page);
        QCOMPARE(Window->Report(), report);
        QCOMPARE(ResultsText(), text);
        QCOMPARE(Captions(FigureList()), captions);
        QCOMPARE(Edit("L")->text(), length);
    }

    void failedCalculationKeepsTheScreen() {
        Window->CalculateClick();
        const TReport* report = Window->Report();
        const QString text = ResultsText();
        const QStringList captions = Captions(FigureList());
        const QImage figure = ShownFigure();
        Find<QTabWidget>("pcMain")->setCurrentIndex(0);

        // The figure folder cannot be made where a file of its name stands.
        QTemporaryDir blocked;
        QFile(blocked.filePath("Velmaro")).open(QIODevice::WriteOnly);
        qputenv("XDG_RUNTIME_DIR", blocked.path().toUtf8());
        Window->CalculateClick();
        qputenv("XDG_RUNTIME_DIR", RuntimeDir.path().toUtf8());

        QCOMPARE(Window->Messages.size(), 1);
        QVERIFY(Window->Messages[0].contains("na tom mjestu je datoteka, a ne mapa."));
        QVERIFY(Window->Report() != report);
        QCOMPARE(Window->Report()->Count(), 0);
        QCOMPARE(ActivePage(), Find<QWidget>("tsInput"));
        QCOMPARE(ResultsText(), text);
        QCOMPARE(Captions(FigureList()), captions);
        QCOMPARE(ShownFigure(), figure);
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // A calculation that fails after writing some of its figures leaves the figures of the
    // run on screen: each caption of the list still shows that run's picture.
    void failedCalculationKeepsTheFiguresOfTheRunOnScreen() {
        Window->CalculateClick();
        QList<QImage> figures;
        for (int i = 0; i < FigureList()->count(); ++i) {
            FigureList()->setCurrentIndex(i);
            figures << ShownFigure();
        }
        const QString text = ResultsText();
        const QStringList captions = Captions(FigureList());

        // A negative self-weight leaves mid-height without compression: section 3.3 fails
        // after figure 2.
        Edit("gw")->setText("-100");
        Edit("Gk")->setText("1");
        Edit("Qk")->setText("0");
        Edit("L")->setText("6,00");
        Window->CalculateClick();

        QCOMPARE(Window->Messages.size(), 1);
        QVERIFY(Window->Messages[0].startsWith(QString("Proračun je prekinut u poglavlju 3.3 ")));
        QCOMPARE(ResultsText(), text);
        QCOMPARE(Captions(FigureList()), captions);
        for (qsizetype i = figures.size() - 1; i >= 0; --i) {
            FigureList()->setCurrentIndex(static_cast<int>(i));
            QCOMPARE(ShownFigure(), figures[i]);
        }
    }

    // A document that cannot be saved in the figure folder (here the file size limit, as a
    // full disk would) is reported after "Greška: ", leaves no file behind, and the fresh
    // run stays on screen.
    void exportThatCannotBeSavedIsReportedAndLeavesNoFile() {
        Window->CalculateClick();
        const QDir folder(RuntimeDir.filePath("Velmaro"));
        qint64 largestFigure = 0;
        for (const QFileInfo& file : folder.entryInfoList(QDir::Files))
            largestFigure = std::max(largestFigure, file.size());
        const QStringList entries = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        Edit("zid")->setText("Z2");

        {
            const test::TFileSizeLimit limit(static_cast<rlim_t>(largestFigure + 1024));
            QVERIFY(limit.Applied);
            Window->ExportClick();
        }

        QCOMPARE(Window->Messages, QStringList{"Greška: Dokument se ne može spremiti u " + folder.path() +
                                               "/: datoteka premašuje najveću dopuštenu veličinu."});
        QCOMPARE(Window->Opened, QStringList());
        QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries);
        QVERIFY(ResultsText().contains("Oznaka zida: Z2"));
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void exportOpensEachRunAsANewDocument() {
        Edit("L")->setText("6,00");
        Window->ExportClick();
        Window->ExportClick();
        QCOMPARE(Window->Messages, QStringList());
        QCOMPARE(Window->Informations, QStringList());
        // Each export is saved under a fresh name in the figure folder.
        QCOMPARE(Window->Opened.size(), 2);
        QVERIFY(Window->Opened[0] != Window->Opened[1]);
        for (const QString& path : Window->Opened) {
            QCOMPARE(QFileInfo(path).dir().absolutePath(), RuntimeDir.filePath("Velmaro"));
            QVERIFY2(
                QRegularExpression("^izvjestaj_\\d\\d\\.docx$").match(QFileInfo(path).fileName()).hasMatch(),
                qPrintable(path));
            QVERIFY(QFileInfo(path).size() > 0);
        }
        QCOMPARE(ActivePage(), Find<QWidget>("tsInput"));  // the page stays
        QVERIFY(ResultsText().contains("6,00"));           // a fresh run is shown
        QCOMPARE(Captions(FigureList()), ReportCaptions());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void exportFailure_data() {
        QTest::addColumn<QString>("length");
        QTest::addColumn<bool>("wordStarts");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("exports");
        QTest::newRow("an unreadable input is named after Greška: and no Word is started")
            << "abc" << true << "Greška: Neispravna brojčana vrijednost (L): \"abc\"" << 0;
        QTest::newRow("Word that cannot start is named after Greška:")
            << "5,00" << false << "Greška: Microsoft Word nije instaliran ili se ne može pokrenuti." << 1;
    }
    void exportFailure() {
        QFETCH(QString, length);
        QFETCH(bool, wordStarts);
        QFETCH(QString, message);
        QFETCH(int, exports);
        if (!wordStarts) {
            Window->Exporter = [](const TReport& report, const auto&) {
                ExportToWord(report, TServerRegistry{});
            };
        }
        Edit("L")->setText(length);
        Window->ExportClick();
        QCOMPARE(Window->Messages, QStringList{message});
        QCOMPARE(Window->Exports, exports);
        QCOMPARE(Window->Opened, QStringList());
        QVERIFY(Window->CursorRestoredBeforeMessage);
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void exportEndedByAnErrorOpensWhatWasWritten() {
        Window->Exporter = [](const TReport&, const auto& saved) {
            saved("/tmp/izvjestaj_01.docx");
            throw std::runtime_error("Slika se ne može pročitati.");
        };
        Window->ExportClick();
        QCOMPARE(Window->Opened, QStringList{"/tmp/izvjestaj_01.docx"});
        QCOMPARE(Window->Messages, QStringList{"Greška: Slika se ne može pročitati."});
    }

    void exportWithNothingToOpenTheDocumentTellsWhereItIs() {
        Window->DesktopOpens = false;
        Window->ExportClick();
        QCOMPARE(Window->Opened.size(), 1);
        QVERIFY(QFileInfo::exists(Window->Opened[0]));
        QCOMPARE(Window->Informations,
                 QStringList{"Word dokument je spremljen u " + Window->Opened[0] +
                             ", ali ga nijedan program na ovom računalu ne može otvoriti."});
        QCOMPARE(Window->Messages, QStringList());
        QVERIFY(Window->CursorRestoredBeforeMessage);
    }

    void figureListShowsTheLastReportOnly() {
        QTemporaryDir first, second;
        const QStringList firstPaths = {WriteFigure(first, 1, Qt::red), WriteFigure(first, 2, Qt::green)};
        const QStringList secondPaths = {WriteFigure(second, 1, Qt::blue), WriteFigure(second, 2, Qt::yellow),
                                         WriteFigure(second, 3, Qt::cyan)};
        Window->ShowReport(FigureReport(firstPaths));
        Window->ShowReport(FigureReport(secondPaths));

        QCOMPARE(Captions(FigureList()),
                 (QStringList{"Slika 1: sigma1", "Slika 2: sigma2", "Slika 3: sigma3"}));
        QCOMPARE(FigureList()->currentIndex(), 0);
        QCOMPARE(ShownFigure(), QImage(secondPaths[0]));
        FigureList()->setCurrentIndex(2);
        QCOMPARE(ShownFigure(), QImage(secondPaths[2]));
        QCOMPARE(Window->Messages, QStringList());
    }

    void figureListWithoutFiguresKeepsThePicture() {
        QTemporaryDir dir;
        const QString path = WriteFigure(dir, 1, Qt::red);
        Window->ShowReport(FigureReport({path}));
        Window->ShowReport(FigureReport({}));
        QCOMPARE(FigureList()->count(), 0);
        QCOMPARE(ShownFigure(), QImage(path));
    }

    void vanishedFigureIsSkippedSilently() {
        QTemporaryDir dir;
        const QStringList paths = {WriteFigure(dir, 1, Qt::red), WriteFigure(dir, 2, Qt::green)};
        Window->ShowReport(FigureReport(paths));
        QVERIFY(QFile::remove(paths[1]));
        FigureList()->setCurrentIndex(1);
        QCOMPARE(ShownFigure(), QImage(paths[0]));
        QCOMPARE(Window->Messages, QStringList());
    }

    void unreadableFigureIsReported() {
        QTemporaryDir dir;
        const QStringList paths = {WriteFigure(dir, 1, Qt::red), FigurePath(dir, 2)};
        QFile broken(paths[1]);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        broken.close();
        Window->ShowReport(FigureReport(paths));
        FigureList()->setCurrentIndex(1);
        QCOMPARE(ShownFigure(), QImage(paths[0]));
        QCOMPARE(Window->Messages, QStringList{"Slika se ne može učitati: " + paths[1]});
    }

    void wallTypePresetsBehaviourFactor_data() {
        QTest::addColumn<QStringList>("actions");  // "click N" on wall type N, or "type TEXT" into q
        QTest::addColumn<QString>("q");
        QTest::newRow("building the window leaves the preset") << QStringList{} << "1,5";
        QTest::newRow("Armirano ziđe sets 2,5") << QStringList{"click 1"} << "2,5";
        QTest::newRow("Omeđeno ziđe sets 2,0") << QStringList{"click 2"} << "2,0";
        QTest::newRow("going back to Nearmirano ziđe sets 1,5") << QStringList{"click 2", "click 0"} << "1,5";
        QTest::newRow("a typed q stays while the wall type is not changed")
            << QStringList{"click 1", "type 3,0", "click 1"} << "3,0";
        QTest::newRow("a typed q gives way to another wall type")
            << QStringList{"click 1", "type 3,0", "click 2"} << "2,0";
    }
    void wallTypePresetsBehaviourFactor() {
        QFETCH(QStringList, actions);
        QFETCH(QString, q);
        Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
        for (const QString& action : actions) {
            const QString argument = action.section(' ', 1);
            if (action.startsWith("click")) {
                auto* button = Find<QRadioButton>("rbWallType" + argument);  // on its round indicator:
                QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
            } else {
                Edit("q")->setText(argument);
            }
        }
        QCOMPARE(Edit("q")->text(), q);
        QCOMPARE(Window->GetWallType(), actions.isEmpty() ? 0 : actions.last().section(' ', 1).toInt());
    }

    void listsAcceptNoTypedText_data() {
        QTest::addColumn<QString>("list");
        QTest::newRow("the figure list") << "cbFigures";
        QTest::newRow("the ground-type list") << "cbsoil";
    }
    void listsAcceptNoTypedText() {
        QFETCH(QString, list);
        auto* combo = Find<QComboBox>(list);
        const QString before = combo->currentText();
        QVERIFY(!combo->isEditable());
        QTest::keyClicks(combo, "xyz");
        QCOMPARE(combo->currentText(), before);
    }

    void resizingKeepsPanelHeights_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("a smaller window") << QSize(700, 500);
        QTest::newRow("a larger window") << QSize(1300, 1000);
    }
    void resizingKeepsPanelHeights() {
        QFETCH(QSize, size);
        Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
        Window->resize(size);
        auto* pages = Find<QTabWidget>("pcMain");
        for (const char* page : {"tsInput", "tsResults", "tsFigures"}) {
            pages->setCurrentWidget(Find<QWidget>(page));
            QApplication::processEvents();
        }
        QCOMPARE(Find<QWidget>("pnlTop")->geometry(), QRect(0, 0, size.width(), 44));
        QCOMPARE(pages->geometry(), QRect(0, 44, size.width(), size.height() - 44));
        QCOMPARE(Find<QWidget>("sbInput")->size(), Find<QWidget>("tsInput")->size());
        QCOMPARE(Find<QWidget>("memResults")->size(), Find<QWidget>("tsResults")->size());
        const QSize figures = Find<QWidget>("tsFigures")->size();
        QCOMPARE(Find<QWidget>("pnlFigures")->geometry(), QRect(0, 0, figures.width(), 36));
        QCOMPARE(Find<QWidget>("imgFigure")->geometry(),
                 QRect(0, 36, figures.width(), figures.height() - 36));
        for (const QGroupBox* group : Find<QWidget>("sheet")->findChildren<QGroupBox*>())
            QCOMPARE(group->width(), 940);
    }
};

}  // namespace velmaro

QTEST_MAIN(velmaro::MainWindowTest)
#include "main_window_test.moc"
