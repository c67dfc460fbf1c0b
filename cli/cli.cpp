#include "cli/cli.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>

#include "calc/calculate_wall.h"
#include "calc/summary.h"
#include "draw/figure_files.h"
#include "draw/figure_folder.h"
#include "input/parameter_sheet.h"
#include "input/read_input.h"
#include "report/markup.h"
#include "report/report_text.h"
#include "word/docx/docx_export.h"

namespace velmaro {
namespace {

constexpr std::string_view Usage =
    "Upotreba: velmaro-cli [--type nearmirano|armirano|omedeno] [KLJUČ=VRIJEDNOST ...]\n"
    "                      [--figures MAPA] [--docx DATOTEKA]\n"
    "\n"
    "Proračunava zid s unaprijed zadanim vrijednostima ulaznog lista, izmijenjenima\n"
    "argumentima, i ispisuje izvještaj proračuna.\n"
    "\n"
    "  --type TIP       tip ziđa, kao klik na izbor tipa: postavlja i faktor ponašanja q\n"
    "                   (nearmirano 1,5; armirano 2,5; omedeno 2,0); kasniji q=... ima prednost\n"
    "  KLJUČ=VRIJEDNOST tekst parametra ulaznog lista (npr. L=5,00 ili fb=12);\n"
    "                   soil=A ... soil=E bira kategoriju tla\n"
    "  --figures MAPA   slike se spremaju u MAPU (stvara se ako ne postoji) umjesto u\n"
    "                   mapu za slike programa; kamo su spremljene, ispisuje se na\n"
    "                   standardni izlaz za pogreške\n"
    "  --docx DATOTEKA  izvještaj se sprema i kao Word dokument (.docx) u DATOTEKU\n"
    "  --help           ovaj opis\n"
    "\n"
    "Argumenti se primjenjuju redom kojim su navedeni.\n"
    "Izlazni status: 0 sve provjere zadovoljavaju, 1 izvještaj je ispisan, ali neka provjera\n"
    "ne zadovoljava, 2 pogreška u ulaznim podacima, 3 druga pogreška.\n";

int WallTypeIndex(std::string_view name) {
    constexpr std::string_view Names[] = {"nearmirano", "armirano", "omedeno"};
    const auto it = std::find(std::begin(Names), std::end(Names), name);
    if (it == std::end(Names)) {
        throw std::runtime_error("Nepoznat tip ziđa: \"" + TextToUtf8(name) +
                                 "\" (nearmirano, armirano ili omedeno).");
    }
    return static_cast<int>(it - std::begin(Names));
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

void ApplyKeyValue(MapSheet& sheet, std::string_view argument) {
    const std::size_t equals = argument.find('=');
    if (equals == std::string_view::npos)
        throw std::runtime_error("Nepoznat argument: " + TextToUtf8(argument));
    const std::string_view key = argument.substr(0, equals);
    const std::string_view value = argument.substr(equals + 1);
    if (sheet.HasChoice(key)) {
        sheet.SetChoice(key, GroundTypeChoice(value));
    } else if (sheet.HasEntry(key)) {
        sheet.SetText(key, value);
    } else {
        throw std::runtime_error("Nepoznat parametar: " + TextToUtf8(key));
    }
}

// What the command line asks for: the preset sheet with the arguments applied in order,
// the folder the figures go to (empty: the program's figure folder) and the file the Word
// document goes to (empty: none).
struct TCliArguments {
    MapSheet Sheet;
    std::string Figures;
    std::string Docx;
};

TCliArguments ParseArguments(const std::vector<std::string>& args) {
    TCliArguments parsed;
    MapSheet& sheet = parsed.Sheet;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--figures") {
            if (i + 1 == args.size() || args[i + 1].empty())
                throw std::runtime_error("Argumentu --figures nedostaje mapa.");
            parsed.Figures = args[++i];
        } else if (args[i] == "--docx") {
            if (i + 1 == args.size() || args[i + 1].empty())
                throw std::runtime_error("Argumentu --docx nedostaje ime datoteke.");
            parsed.Docx = args[++i];
        } else if (args[i] == "--type") {
            if (i + 1 == args.size()) throw std::runtime_error("Argumentu --type nedostaje tip ziđa.");
            ClickWallType(sheet, WallTypeIndex(args[++i]));
        } else {
            ApplyKeyValue(sheet, args[i]);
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

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (std::find(args.begin(), args.end(), "--help") != args.end()) {
        out << Usage;
        return csAllPassed;
    }
    TInputData input;
    std::string figures;
    std::string docxPath;
    try {
        TCliArguments parsed = ParseArguments(args);
        input = ReadInput(parsed.Sheet);
        figures = parsed.Figures;
        docxPath = parsed.Docx;
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        return csInputError;
    }
    try {
        const std::string folder = figures.empty() ? FigureFolder() : ChosenFigureFolder(figures);
        err << "Mapa za slike: " << folder << '\n';
        TReport report;
        TFigureFiles files(folder);
        CalculateWall(input, report, files);
        out << UnixLines(ReportToText(report));
        if (!docxPath.empty()) docx::ExportToDocxFile(report, docxPath);
        return AllChecksPassed() ? csAllPassed : csCheckFailed;
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        return csOtherError;
    }
}

}  // namespace velmaro
