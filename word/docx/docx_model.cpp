#include "word/docx/docx_model.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace velmaro::docx {
namespace {

constexpr std::array<TStyleInfo, 4> Styles = {{
    {TStyle::Normal, wdStyleNormal, "Normal", "Normal", "Normal"},
    {TStyle::Title, wdStyleTitle, "Title", "Title", "Title"},
    {TStyle::Heading1, wdStyleHeading1, "Heading1", "Heading 1", "heading 1"},
    {TStyle::Heading2, wdStyleHeading2, "Heading2", "Heading 2", "heading 2"},
}};

char16_t Lower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool SameNameIgnoringCase(std::u16string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char y) {
               return Lower(x) == Lower(static_cast<char16_t>(static_cast<unsigned char>(y)));
           });
}

const TRunFormat& FormatOf(const TInline& element) {
    return std::visit([](const auto& e) -> const TRunFormat& { return e.Format; }, element);
}

TParagraphRef NewParagraph(const TParagraphFormat& format, const TRunFormat& mark) {
    return std::make_shared<TParagraph>(TParagraph{format, mark, {}});
}

TPosition StartOfCell(const TCell& cell) {
    return {cell.Paragraphs.front(), 0};
}

TPosition EndOfCell(const TCell& cell) {
    return {cell.Paragraphs.back(), cell.Paragraphs.back()->Content.size()};
}

// The offset clamped to the paragraph's current length.
std::size_t ClampedOffset(const TPosition& at) {
    return std::min(at.Offset, at.Paragraph->Content.size());
}

TPosition StartOfBlock(const TBlock& block) {
    if (const auto* paragraph = std::get_if<TParagraphRef>(&block)) return {*paragraph, 0};
    return StartOfCell(std::get<TTableRef>(block)->Rows.front().front());
}

}  // namespace

const TStyleInfo& StyleInfo(TStyle style) {
    return Styles[static_cast<std::size_t>(style)];
}

const TStyleInfo* FindStyle(std::int32_t number) {
    const auto it =
        std::find_if(Styles.begin(), Styles.end(), [&](const auto& s) { return s.Number == number; });
    return it == Styles.end() ? nullptr : &*it;
}

const TStyleInfo* FindStyle(std::u16string_view name) {
    const auto it = std::find_if(Styles.begin(), Styles.end(),
                                 [&](const auto& s) { return SameNameIgnoringCase(name, s.Name); });
    return it == Styles.end() ? nullptr : &*it;
}

bool TStory::Empty() const {
    return std::all_of(Paragraphs.begin(), Paragraphs.end(),
                       [](const TParagraphRef& paragraph) { return paragraph->Content.empty(); });
}

TDocxDocument::TDocxDocument()
    : Header{{NewParagraph({}, {})}}, Footer{{NewParagraph({}, {})}}, FBody{NewParagraph({}, {})} {}

TPosition TDocxDocument::Start() const {
    return StartOfBlock(FBody.front());
}

TPosition TDocxDocument::End() const {
    const TParagraphRef& last = std::get<TParagraphRef>(FBody.back());
    return {last, last->Content.size()};
}

TPosition TDocxDocument::InsertText(const TPosition& at, std::u16string_view text, const TRunFormat& format) {
    std::vector<TInline>& content = at.Paragraph->Content;
    const std::size_t offset = ClampedOffset(at);
    if (text.empty()) return {at.Paragraph, offset};
    if (offset > 0) {
        if (auto* run = std::get_if<TTextRun>(&content[offset - 1]);
            run != nullptr && run->Format == format) {
            run->Text += text;
            return {at.Paragraph, offset};
        }
    }
    content.insert(content.begin() + static_cast<std::ptrdiff_t>(offset),
                   TTextRun{format, std::u16string(text)});
    return {at.Paragraph, offset + 1};
}

TPosition TDocxDocument::InsertInline(const TPosition& at, TInline element) {
    std::vector<TInline>& content = at.Paragraph->Content;
    const std::size_t offset = ClampedOffset(at);
    content.insert(content.begin() + static_cast<std::ptrdiff_t>(offset), std::move(element));
    return {at.Paragraph, offset + 1};
}

std::size_t TDocxDocument::AddMedia(std::string jpeg) {
    FMedia.push_back(std::move(jpeg));
    return FMedia.size() - 1;
}

TPosition TDocxDocument::SplitParagraph(const TPosition& at, const TRunFormat& typing) {
    TParagraph& paragraph = *at.Paragraph;
    const std::size_t offset = ClampedOffset(at);
    const bool atEnd = offset == paragraph.Content.size();
    // Word's title and heading styles are followed by the normal style.
    const TParagraphFormat format =
        atEnd && paragraph.Format.Style != TStyle::Normal ? TParagraphFormat{} : paragraph.Format;
    TParagraphRef next = NewParagraph(format, typing);
    const auto split = paragraph.Content.begin() + static_cast<std::ptrdiff_t>(offset);
    std::move(split, paragraph.Content.end(), std::back_inserter(next->Content));
    paragraph.Content.erase(split, paragraph.Content.end());
    paragraph.Mark = typing;

    const TPlace place = Locate(paragraph);
    if (place.Cell != nullptr) {
        place.Cell->insert(place.Cell->begin() + static_cast<std::ptrdiff_t>(place.Index + 1), next);
    } else {
        FBody.insert(FBody.begin() + static_cast<std::ptrdiff_t>(place.Index + 1), next);
    }
    return {next, 0};
}

TTableRef TDocxDocument::AddTable(const TPosition& at, int rows, int columns, const TRunFormat& typing) {
    TParagraph& paragraph = *at.Paragraph;
    const TPlace place = Locate(paragraph);
    if (place.Cell != nullptr) throw std::runtime_error("Tablica se ne može umetnuti u ćeliju tablice.");
    std::size_t index = place.Index;
    const std::size_t offset = ClampedOffset(at);
    if (offset > 0) {
        // The paragraph is cut at the insertion point and the table goes between the halves.
        TParagraphRef rest = NewParagraph(paragraph.Format, paragraph.Mark);
        const auto split = paragraph.Content.begin() + static_cast<std::ptrdiff_t>(offset);
        std::move(split, paragraph.Content.end(), std::back_inserter(rest->Content));
        paragraph.Content.erase(split, paragraph.Content.end());
        FBody.insert(FBody.begin() + static_cast<std::ptrdiff_t>(++index), rest);
    }
    auto table = std::make_shared<TTable>();
    table->Columns = columns;
    table->Rows.resize(static_cast<std::size_t>(rows));
    table->HeadingRows.resize(static_cast<std::size_t>(rows));
    for (auto& row : table->Rows) {
        row.resize(static_cast<std::size_t>(columns));
        for (TCell& cell : row)
            cell.Paragraphs.push_back(NewParagraph(paragraph.Format, typing));
    }
    FBody.insert(FBody.begin() + static_cast<std::ptrdiff_t>(index), table);
    return table;
}

std::vector<TParagraphRef> TDocxDocument::Paragraphs(const TRange& range) const {
    if (range.At) return {range.At->Paragraph};
    if (range.Story != nullptr) return range.Story->Paragraphs;
    std::vector<TParagraphRef> result;
    for (std::size_t r = 0; r < range.Table->Rows.size(); ++r) {
        if (range.Row >= 0 && static_cast<std::size_t>(range.Row) != r) continue;
        const auto& row = range.Table->Rows[r];
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (range.Column >= 0 && static_cast<std::size_t>(range.Column) != c) continue;
            result.insert(result.end(), row[c].Paragraphs.begin(), row[c].Paragraphs.end());
        }
    }
    return result;
}

TPosition TDocxDocument::Collapse(const TRange& range, bool toStart) const {
    if (range.At) return *range.At;
    if (range.Story != nullptr) {
        const std::vector<TParagraphRef>& paragraphs = range.Story->Paragraphs;
        return toStart ? TPosition{paragraphs.front(), 0}
                       : TPosition{paragraphs.back(), paragraphs.back()->Content.size()};
    }
    const TTable& table = *range.Table;
    if (range.Row < 0) {
        if (toStart) return StartOfCell(table.Rows.front().front());
        return StartOfBlock(FBody[BodyIndex(table) + 1]);
    }
    const auto& row = table.Rows[static_cast<std::size_t>(range.Row)];
    if (range.Column < 0) return toStart ? StartOfCell(row.front()) : EndOfCell(row.back());
    const TCell& cell = row[static_cast<std::size_t>(range.Column)];
    return toStart ? StartOfCell(cell) : EndOfCell(cell);
}

TRunFormat TDocxDocument::FormatAt(const TPosition& at) const {
    const std::vector<TInline>& content = at.Paragraph->Content;
    const std::size_t offset = ClampedOffset(at);
    if (offset > 0) return FormatOf(content[offset - 1]);
    if (!content.empty()) return FormatOf(content.front());
    return at.Paragraph->Mark;
}

TDocxDocument::TPlace TDocxDocument::Locate(const TParagraph& paragraph) const {
    for (std::size_t i = 0; i < FBody.size(); ++i) {
        if (const auto* p = std::get_if<TParagraphRef>(&FBody[i])) {
            if (p->get() == &paragraph) return {nullptr, i};
            continue;
        }
        for (auto& row : std::get<TTableRef>(FBody[i])->Rows) {
            for (TCell& cell : row) {
                const auto it = std::find_if(cell.Paragraphs.begin(), cell.Paragraphs.end(),
                                             [&](const TParagraphRef& p) { return p.get() == &paragraph; });
                if (it != cell.Paragraphs.end())
                    return {&cell.Paragraphs, static_cast<std::size_t>(it - cell.Paragraphs.begin())};
            }
        }
    }
    throw std::runtime_error("Odlomak nije u dokumentu.");
}

std::size_t TDocxDocument::BodyIndex(const TTable& table) const {
    const auto it = std::find_if(FBody.begin(), FBody.end(), [&](const TBlock& block) {
        const auto* t = std::get_if<TTableRef>(&block);
        return t != nullptr && t->get() == &table;
    });
    if (it == FBody.end()) throw std::runtime_error("Tablica nije u dokumentu.");
    return static_cast<std::size_t>(it - FBody.begin());
}

}  // namespace velmaro::docx
