// The exported report in a real word processor: LibreOffice Writer converts the document
// of velmaro-cli --docx to PDF, and the PDF's text must hold the report's title, headings,
// a formula with a subscript and the summary table, and every page its header and its
// number out of the page count, which the word processor fills into the footer's fields.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "cli/cli.h"
#include "report/markup.h"
#include "report/page_furniture.h"
#include "report/utf8.h"
#include "support/test_support.h"

extern char** environ;

namespace velmaro {
namespace {

// Runs a program found on PATH with `home` as its HOME, output discarded; its exit status.
int RunProgram(const std::vector<std::string>& args, const std::string& home) {
    std::vector<std::string> environment = {"HOME=" + home};
    for (char** e = environ; *e != nullptr; ++e) {
        if (!std::string_view(*e).starts_with("HOME=")) environment.emplace_back(*e);
    }
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> result;
        for (std::string& text : texts)
            result.push_back(text.data());
        result.push_back(nullptr);
        return result;
    };
    std::vector<std::string> argv = args;
    std::vector<char*> argp = pointers(argv);
    std::vector<char*> envp = pointers(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The text as the document shows it, runs joined and blanks left out, since line breaks
// and the spacing around sub- and superscripts differ between PDF text and the report.
std::string Shown(std::string_view markup) {
    std::string text;
    for (const TMarkupRun& run : SplitMarkupRuns(markup))
        text += Utf16ToUtf8(MarkupToUnicode(run.Text));
    std::erase_if(text, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    return text;
}

TEST(WordProcessor, OpensTheExportedPresetReport) {
    test::TempFigureFolder folder;
    setenv("XDG_RUNTIME_DIR", folder.Path().c_str(), 1);
    const std::string docx = folder.Path() + "izvjestaj.docx";
    std::ostringstream out, err;
    const int status = RunCli({"--docx", docx}, out, err);
    ASSERT_LE(status, csCheckFailed) << err.str();

    // LibreOffice gets a profile of its own in the test's folder.
    const std::string home = folder.Path() + "home";
    ASSERT_EQ(RunProgram({"libreoffice", "-env:UserInstallation=file://" + home + "/profile", "--headless",
                          "--convert-to", "pdf", "--outdir", folder.Path(), docx},
                         home),
              0);
    ASSERT_EQ(
        RunProgram({"pdftotext", "-enc", "UTF-8", folder.Path() + "izvjestaj.pdf", folder.Path() + "pdf.txt"},
                   home),
        0);
    const std::string text = ReadText(folder.Path() + "pdf.txt");
    const std::string pdf = Shown(text);

    // pdftotext ends every page with a form feed.
    const auto pages = std::count(text.begin(), text.end(), '\f');
    ASSERT_GE(pages, 2);
    std::size_t pageStart = 0;
    for (int page = 1; page <= pages; ++page) {
        const std::size_t pageEnd = text.find('\f', pageStart);
        const std::string shown = Shown(text.substr(pageStart, pageEnd - pageStart));
        EXPECT_NE(shown.find(Shown("Projekt: Stambena zgrada")), std::string::npos) << "page " << page;
        EXPECT_NE(shown.find(Shown(PageNumberText(page, static_cast<int>(pages)))), std::string::npos)
            << "page " << page;
        pageStart = pageEnd + 1;
    }

    const TReport report = test::Calculate(test::PresetInput(wtUnreinforced), folder.Path());
    std::size_t at = 0;  // the title and headings appear in report order
    bool formulaSeen = false;
    for (int i = 0; i < report.Count(); ++i) {
        const TRepItem item = report.GetItem(i);
        if (item.Kind == rkTitle || item.Kind == rkHeading1 || item.Kind == rkHeading2) {
            const std::size_t found = pdf.find(Shown(item.Text1), at);
            EXPECT_NE(found, std::string::npos) << item.Text1;
            if (found != std::string::npos) at = found;
        } else if (item.Kind == rkFormula && !formulaSeen && item.Text1.find("_{") != std::string::npos) {
            formulaSeen = true;
            EXPECT_NE(pdf.find(Shown(item.Text1)), std::string::npos) << item.Text1;
        } else if (item.Kind == rkTableHeader && item.Text1 == "Provjera") {
            for (int r = i + 1; r < report.Count() && report.GetItem(r).Kind == rkTableRow; ++r)
                EXPECT_NE(pdf.find(Shown(report.GetItem(r).Text1)), std::string::npos)
                    << report.GetItem(r).Text1;
        }
    }
    EXPECT_GT(at, 0u);
    unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
}  // namespace velmaro
