#include "cli/cli.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <new>
#include <stdexcept>
#include <string_view>

#include "calc/calculate_wall.h"
#include "calc/summary.h"
#include "document/figure_pictures.h"
#include "document/report_pages.h"
#include "draw/figure_files.h"
#include "draw/figure_folder.h"
#include "input/input_error.h"
#include "input/material_catalogue.h"
#include "input/parameter_help.h"
#include "input/parameter_sheet.h"
#include "input/read_input.h"
#include "report/file_error.h"
#include "project/project_file.h"
#include "report/markup.h"
#include "report/report_text.h"
#include "word/docx/docx_export.h"

namespace velmaro {
namespace {

constexpr std::string_view Usage =
    "Upotreba: velmaro-cli [--open PROJEKT] [--type nearmirano|armirano|omedeno]\n"
    "                      [KLJUČ=VRIJEDNOST ...] [--save PROJEKT] [--figures MAPA]\n"
    "                      [--docx DATOTEKA] [--pdf DATOTEKA]\n"
    "\n"
    "Proračunava zid s unaprijed zadanim vrijednostima ulaznog lista (ili zid otvorenog\n"
    "projekta), izmijenjenima argumentima, i ispisuje izvještaj proračuna.\n"
    "\n"
    "  --open PROJEKT   ulazni list je onaj zida iz projekta PROJEKT (.velmaro); ostali\n"
    "                   argumenti primjenjuju se nakon njega\n"
    "  --type TIP       tip ziđa, kao klik na izbor tipa: postavlja i faktor ponašanja q\n"
    "                   (nearmirano 1,5; armirano 2,5; omedeno 2,0); kasniji q=... ima prednost\n"
    "  KLJUČ=VRIJEDNOST tekst parametra ulaznog lista (npr. L=5,00 ili fb=12);\n"
    "                   soil=A ... soil=E bira kategoriju tla\n"
    "  --figures MAPA   slike se spremaju u MAPU (stvara se ako ne postoji) umjesto u\n"
    "                   mapu za slike programa; kamo su spremljene, ispisuje se na\n"
    "                   standardni izlaz za pogreške\n"
    "  --docx DATOTEKA  izvještaj se sprema i kao Word dokument (.docx) u DATOTEKU\n"
    "  --save PROJEKT   ulazni list, kakav je nakon argumenata, sprema se kao projekt\n"
    "                   PROJEKT prije proračuna (i kad neka vrijednost nije ispravna)\n"
    "  --pdf DATOTEKA   izvještaj se sprema i kao PDF dokument (A4) u DATOTEKU\n"
    "  --help           ovaj opis i popis parametara ulaznog lista\n"
    "\n"
    "Argumenti se primjenjuju redom kojim su navedeni.\n"
    "Izlazni status: 0 sve provjere zadovoljavaju, 1 izvještaj je ispisan, ali neka provjera\n"
    "ne zadovoljava, 2 pogreška u ulaznim podacima, 3 druga pogreška. Neobične vrijednosti\n"
    "ispisuju se na standardni izlaz za pogreške kao upozorenja i u izvještaju kao napomene.\n"
    "Izbor iz kataloga materijala (unit=..., unitGroup=..., mortar=...) upisuje K, fvk0, fxk1\n"
    "i fm; kasniji argumenti imaju prednost.\n"
    "\n"
    "Ključevi ulaznog lista (oznaka, jedinica, zadana vrijednost; ispod opis, izvor i uobičajeni\n"
    "raspon):\n";

int WallTypeIndex(std::string_view name) {
    const auto it = std::find(WallTypeKeys.begin(), WallTypeKeys.end(), name);
    if (it == WallTypeKeys.end()) {
        throw std::runtime_error("Nepoznat tip ziđa: \"" + TextToUtf8(name) +
                                 "\" (nearmirano, armirano ili omedeno).");
    }
    return static_cast<int>(it - WallTypeKeys.begin());
}

int GroundTypeChoice(std::string_view letter) {
    for (std::size_t i = 0; i < GroundTypeLetters.size(); ++i) {
        if (letter.size() == 1 &&
            std::toupper(static_cast<unsigned char>(letter[0])) == GroundTypeLetters[i][0]) {
            return static_cast<int>(i);
        }
    }
    throw std::runtime_error("Neispravna kategorija tla: \"" + TextToUtf8(letter) + "\" (A, B, C, D ili E).");
}

// Sets a list entry to one of its items and fills the values the catalogue gives for it.
void ApplyListItem(MapSheet& sheet, const TParameter& parameter, std::string_view value, std::ostream& err) {
    if (std::find(parameter.Items.begin(), parameter.Items.end(), value) == parameter.Items.end()) {
        throw TInputError(FieldName(parameter) + ": nepoznata vrijednost \"" + TextToUtf8(value) +
                              "\"; moguće: " + ItemList(parameter.Items) + ".",
                          {std::string(parameter.Key)});
    }
    sheet.SetText(parameter.Key, value);
    if (const std::string filled = FillFromCatalogue(sheet); !filled.empty()) err << filled << '\n';
}

void ApplyKeyValue(MapSheet& sheet, std::string_view argument, std::ostream& err) {
    const std::size_t equals = argument.find('=');
    if (equals == std::string_view::npos)
        throw std::runtime_error("Nepoznat argument: " + TextToUtf8(argument));
    const std::string_view key = argument.substr(0, equals);
    const std::string_view value = argument.substr(equals + 1);
    const TParameter* parameter = FindParameter(key);
    if (sheet.HasChoice(key)) {
        sheet.SetChoice(key, GroundTypeChoice(value));
    } else if (parameter != nullptr && !parameter->Items.empty()) {
        ApplyListItem(sheet, *parameter, value, err);
    } else if (sheet.HasEntry(key)) {
        sheet.SetText(key, value);
    } else {
        throw std::runtime_error("Nepoznat parametar: " + TextToUtf8(key));
    }
}

// What the command line asks for: the preset sheet (or the opened project's wall) with the
// arguments applied in order, the folder the figures go to (empty: the program's figure
// folder), the files the Word document and the PDF go to and the file the project is saved
// to (empty: none).
struct TCliArguments {
    MapSheet Sheet;
    TProject Project = PresetProject();
    std::string Figures;
    std::string Docx;
    std::string Pdf;
    std::string Save;
};

// The file name after an option that writes a document, or an error naming the option.
std::string OutputFile(const std::vector<std::string>& args, std::size_t& i) {
    if (i + 1 == args.size() || args[i + 1].empty())
        throw std::runtime_error("Argumentu " + args[i] + " nedostaje ime datoteke.");
    return args[++i];
}

// The file named after `option`, raising an error when it is missing.
const std::string& FileArgument(const std::vector<std::string>& args, std::size_t i, const char* missing) {
    if (i + 1 == args.size() || args[i + 1].empty()) throw std::runtime_error(missing);
    return args[i + 1];
}

// The project of --open, wherever it stands: its first wall is the sheet the other
// arguments change. What it leaves out is said on `err`.
void OpenArgument(const std::vector<std::string>& args, TCliArguments& parsed, std::ostream& err) {
    const auto it = std::find(args.begin(), args.end(), "--open");
    if (it == args.end()) return;
    const std::size_t i = static_cast<std::size_t>(it - args.begin());
    TOpenedProject opened = OpenProject(FileArgument(args, i, "Argumentu --open nedostaje ime projekta."));
    if (!opened.Warning.empty()) err << opened.Warning << '\n';
    parsed.Project = std::move(opened.Project);
    ApplyWall(parsed.Project.Walls.front(), parsed.Sheet);
}

TCliArguments ParseArguments(const std::vector<std::string>& args, std::ostream& err) {
    TCliArguments parsed;
    OpenArgument(args, parsed, err);
    MapSheet& sheet = parsed.Sheet;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--open") {
            ++i;
        } else if (args[i] == "--save") {
            parsed.Save = FileArgument(args, i++, "Argumentu --save nedostaje ime projekta.");
        } else if (args[i] == "--figures") {
            if (i + 1 == args.size() || args[i + 1].empty())
                throw std::runtime_error("Argumentu --figures nedostaje mapa.");
            parsed.Figures = args[++i];
        } else if (args[i] == "--docx") {
            parsed.Docx = OutputFile(args, i);
        } else if (args[i] == "--pdf") {
            parsed.Pdf = OutputFile(args, i);
        } else if (args[i] == "--type") {
            if (i + 1 == args.size()) throw std::runtime_error("Argumentu --type nedostaje tip ziđa.");
            ClickWallType(sheet, WallTypeIndex(args[++i]));
        } else {
            ApplyKeyValue(sheet, args[i], err);
        }
    }
    return parsed;
}

bool AllChecksPassed() {
    const auto& items = SummaryItems();
    return std::all_of(items.begin(), items.end(), [](const TSummaryItem& item) { return item.Passed; });
}

// The report text with the platform's line ends.
std::string UnixLines(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

// Writes `text` to standard output and flushes it. A failed or short write (a full disk, a
// size limit) must not pass for a printed report: false, with the reason on `err`.
bool Print(std::ostream& out, std::string_view text, std::ostream& err) {
    errno = 0;
    if (out << text && out.flush()) return true;
    const int error = errno;
    err << "Ispis na standardni izlaz nije uspio: "
        << (error != 0 ? FileErrorReason(error) : "izlaz ne prima podatke") << ".\n";
    return false;
}

// The exit status of a run that ended with `status`: a message that standard error did not
// take ends the run as an error too, whatever the checks said.
int Finish(int status, std::ostream& err) {
    return err.flush() ? status : csOtherError;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (std::find(args.begin(), args.end(), "--help") != args.end()) {
        return Finish(Print(out, std::string(Usage) + ParameterListing(), err) ? csAllPassed : csOtherError,
                      err);
    }
    TCliArguments parsed;
    try {
        parsed = ParseArguments(args, err);
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        return Finish(csInputError, err);
    }
    // The sheet is saved as it stands, before any value of it is read.
    if (!parsed.Save.empty()) {
        try {
            parsed.Project.Walls.front() = WallFromSheet(parsed.Sheet);
            SaveProject(parsed.Project, parsed.Save);
        } catch (const std::exception& e) {
            err << e.what() << '\n';
            return Finish(csOtherError, err);
        }
    }
    TInputData input;
    try {
        input = ReadInput(parsed.Sheet);
        for (const TInputWarning& warning : input.Warnings)
            err << "Upozorenje: " << warning.Text << '\n';
    } catch (const std::bad_alloc&) {
        err << OutOfMemoryMessage << '\n';
        return Finish(csOtherError, err);
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        return Finish(csInputError, err);
    }
    try {
        const std::string folder =
            parsed.Figures.empty() ? FigureFolder() : ChosenFigureFolder(parsed.Figures);
        err << "Mapa za slike: " << folder << '\n';
        TReport report;
        TFigureFiles files(folder);
        TFigurePictures pictures;
        TRecordingFigureSink figures(files, pictures);
        CalculateWall(input, report, figures);
        const bool printed = Print(out, UnixLines(ReportToText(report)), err);
        if (!parsed.Docx.empty()) docx::ExportToDocxFile(report, parsed.Docx);
        if (!parsed.Pdf.empty())
            WriteReportPdf(report, &pictures, {input.proj, input.zid, "", TodayText()}, parsed.Pdf);
        if (!printed) return Finish(csOtherError, err);
        return Finish(AllChecksPassed() ? csAllPassed : csCheckFailed, err);
    } catch (const std::bad_alloc&) {
        err << OutOfMemoryMessage << '\n';
    } catch (const std::exception& e) {
        err << e.what() << '\n';
    }
    return Finish(csOtherError, err);
}

}  // namespace velmaro
