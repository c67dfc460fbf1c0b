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
#include "project/project_file.h"
#include "report/markup.h"
#include "report/report_text.h"
#include "word/docx/docx_export.h"

namespace velmaro {
namespace {

constexpr std::string_view Usage =
    "Upotreba: velmaro-cli [--open PROJEKT] [--type nearmirano|armirano|omedeno]\n"
    "                      [KLJUČ=VRIJEDNOST ...] [--save PROJEKT] [--figures MAPA]\n"
    "                      [--docx DATOTEKA]\n"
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
    "  --help           ovaj opis\n"
    "\n"
    "Argumenti se primjenjuju redom kojim su navedeni.\n"
    "Izlazni status: 0 sve provjere zadovoljavaju, 1 izvještaj je ispisan, ali neka provjera\n"
    "ne zadovoljava, 2 pogreška u ulaznim podacima, 3 druga pogreška.\n"
    "\n"
    "Ključevi ulaznog lista (oznaka, jedinica, zadana vrijednost):\n";

// Width of the key column in the listing of --help.
constexpr std::size_t KeyColumn = 8;

// One line of the key listing: key, label, unit where there is one, preset value.
std::string KeyLine(const TParameter& parameter) {
    std::string line = "  " + std::string(parameter.Key);
    line.append(KeyColumn > parameter.Key.size() ? KeyColumn - parameter.Key.size() : 1, ' ');
    line += parameter.Label;
    if (parameter.IsChoice) {
        line += "; A ... E; zadano " + std::string(GroundTypeLetters[GroundTypePresetIndex]);
    } else {
        if (parameter.Unit != "#") line += " [" + std::string(parameter.Unit) + "]";
        line += "; zadano " + std::string(parameter.Preset);
    }
    return line + "\n";
}

// The usage, then every key of the parameter table.
std::string HelpText() {
    std::string text(Usage);
    for (const TParameterGroup& group : ParameterGroups) {
        text += "\n " + std::string(group.Heading) + "\n";
        for (const TParameter& parameter : group.Parameters)
            text += KeyLine(parameter);
    }
    return text;
}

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

// What the command line asks for: the preset sheet (or the opened project's wall) with the
// arguments applied in order, the folder the figures go to (empty: the program's figure
// folder), the file the Word document goes to and the file the project is saved to (empty:
// none).
struct TCliArguments {
    MapSheet Sheet;
    TProject Project = PresetProject();
    std::string Figures;
    std::string Docx;
    std::string Save;
};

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
        out << HelpText();
        return csAllPassed;
    }
    TCliArguments parsed;
    try {
        parsed = ParseArguments(args, err);
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        return csInputError;
    }
    // The sheet is saved as it stands, before any value of it is read.
    if (!parsed.Save.empty()) {
        try {
            parsed.Project.Walls.front() = WallFromSheet(parsed.Sheet);
            SaveProject(parsed.Project, parsed.Save);
        } catch (const std::exception& e) {
            err << e.what() << '\n';
            return csOtherError;
        }
    }
    TInputData input;
    try {
        input = ReadInput(parsed.Sheet);
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        return csInputError;
    }
    try {
        const std::string folder =
            parsed.Figures.empty() ? FigureFolder() : ChosenFigureFolder(parsed.Figures);
        err << "Mapa za slike: " << folder << '\n';
        TReport report;
        TFigureFiles files(folder);
        CalculateWall(input, report, files);
        out << UnixLines(ReportToText(report));
        if (!parsed.Docx.empty()) docx::ExportToDocxFile(report, parsed.Docx);
        return AllChecksPassed() ? csAllPassed : csCheckFailed;
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        return csOtherError;
    }
}

}  // namespace velmaro
