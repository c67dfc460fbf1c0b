#include "word/docx/docx_server.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "report/utf8.h"
#include "word/docx/jpeg_info.h"

namespace velmaro::docx {
namespace {

// Word's limits for lengths in points (22 inches) and font sizes.
constexpr double LargestLengthPt = 1584;
constexpr double LargestFontSizePt = 1638;
constexpr int MaxTableColumns = 63;
constexpr int MaxTableRows = 32767;
constexpr double PointsPerInch = 72;
constexpr int TwipsPerPoint = 20;

constexpr std::int32_t wdCollapseEnd = 0;
constexpr std::int32_t wdCollapseStart = 1;
constexpr std::int32_t wdStory = 6;
constexpr std::int32_t wdPageBreak = 7;

[[noreturn]] void RaiseUnknownMember(std::string_view member) {
    throw std::runtime_error("Objekt ne podržava svojstvo ili metodu: " + std::string(member));
}

[[noreturn]] void RaiseBadValue(std::string_view member) {
    throw std::runtime_error("Neispravna vrijednost za " + std::string(member) + ".");
}

[[noreturn]] void RaiseNoSuchMember() {
    throw std::runtime_error("Traženi član zbirke ne postoji.");
}

// Raises an error unless a call has `least` to `most` arguments.
void CheckCount(std::span<const Variant> args, std::string_view member, std::size_t least, std::size_t most) {
    if (args.size() < least || args.size() > most)
        throw std::runtime_error("Pogrešan broj argumenata za " + std::string(member) + ".");
}

// The argument `index` of a call that takes `least` (above `index`) to `most` arguments.
const Variant& Argument(std::span<const Variant> args, std::size_t index, std::string_view member,
                        std::size_t least, std::size_t most) {
    CheckCount(args, member, least, most);
    return args[index];
}

// A length in points as whole twips, checked against Word's limits.
int Twips(const Variant& value, std::string_view member, double least) {
    const double points = value.ToDouble();
    if (!(points >= least && points <= LargestLengthPt)) RaiseBadValue(member);
    return static_cast<int>(std::nearbyint(points * TwipsPerPoint));
}

std::int32_t Color(const Variant& value, std::string_view member) {
    const std::int32_t color = value.ToInteger();
    if (color != AutomaticColor && (color < 0 || color > 0xFFFFFF)) RaiseBadValue(member);
    return color;
}

bool Is(TInvokeKind kind, std::string_view member, TInvokeKind wantedKind, std::string_view wanted) {
    return kind == wantedKind && member == wanted;
}

// An object of this server: one member table per object kind.
class TServerObject : public AutomationObject {
  public:
    Variant Invoke(TInvokeKind kind, std::string_view member, std::span<const Variant> args) final {
        return Member(kind, member, args);
    }

  protected:
    virtual Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) = 0;

    template <class TObject, class... TArgs>
    static Variant New(TArgs&&... args) {
        return Variant::Object(std::make_shared<TObject>(std::forward<TArgs>(args)...));
    }
};

using TRunEditor = std::function<void(TRunFormat&)>;
using TParagraphEditor = std::function<void(TParagraphFormat&)>;

// Font of a selection or a range: each setting edits the formats it covers.
class TFontObject : public TServerObject {
  public:
    explicit TFontObject(std::function<void(const TRunEditor&)> edit) : Edit(std::move(edit)) {}

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override {
        if (kind == TInvokeKind::Call && member == "Reset") {
            CheckCount(args, member, 0, 0);
            Edit([](TRunFormat& f) { f = TRunFormat{}; });
            return {};
        }
        if (kind != TInvokeKind::Set) RaiseUnknownMember(member);
        const Variant& value = args[0];
        if (member == "Bold") {
            Edit([on = value.ToBoolean()](TRunFormat& f) { f.Bold = on; });
        } else if (member == "Italic") {
            Edit([on = value.ToBoolean()](TRunFormat& f) { f.Italic = on; });
        } else if (member == "Subscript") {
            Edit([on = value.ToBoolean()](TRunFormat& f) {
                f.Subscript = on;
                if (on) f.Superscript = false;
            });
        } else if (member == "Superscript") {
            Edit([on = value.ToBoolean()](TRunFormat& f) {
                f.Superscript = on;
                if (on) f.Subscript = false;
            });
        } else if (member == "Color") {
            Edit([color = Color(value, member)](TRunFormat& f) { f.Color = color; });
        } else if (member == "Name") {
            Edit([name = Utf16ToUtf8(value.ToText())](TRunFormat& f) { f.FontName = name; });
        } else if (member == "Size") {
            const double points = value.ToDouble();
            if (!(points >= 1 && points <= LargestFontSizePt)) RaiseBadValue(member);
            Edit([halfPoints = static_cast<int>(std::nearbyint(points * 2))](TRunFormat& f) {
                f.HalfPoints = halfPoints;
            });
        } else {
            RaiseUnknownMember(member);
        }
        return {};
    }

  private:
    std::function<void(const TRunEditor&)> Edit;
};

// Paragraph format of a selection or a range.
class TParagraphFormatObject : public TServerObject {
  public:
    explicit TParagraphFormatObject(std::function<void(const TParagraphEditor&)> edit)
        : Edit(std::move(edit)) {}

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override {
        if (kind != TInvokeKind::Set) RaiseUnknownMember(member);
        const Variant& value = args[0];
        if (member == "LeftIndent") {
            Edit([twips = Twips(value, member, -LargestLengthPt)](TParagraphFormat& f) {
                f.LeftIndent = twips;
            });
        } else if (member == "SpaceBefore") {
            Edit([twips = Twips(value, member, 0)](TParagraphFormat& f) { f.SpaceBefore = twips; });
        } else if (member == "SpaceAfter") {
            Edit([twips = Twips(value, member, 0)](TParagraphFormat& f) { f.SpaceAfter = twips; });
        } else if (member == "Alignment") {
            const std::int32_t alignment = value.ToInteger();
            if (alignment < 0 || alignment > 3) RaiseBadValue(member);
            Edit([alignment](TParagraphFormat& f) { f.Alignment = alignment; });
        } else {
            RaiseUnknownMember(member);
        }
        return {};
    }

  private:
    std::function<void(const TParagraphEditor&)> Edit;
};

// What an application object holds: its active document and the selection in it.
struct TApplicationState {
    std::shared_ptr<TDocxServer::TState> Server;
    std::shared_ptr<TDocxDocument> Active;
    TPosition Selection;
    TRunFormat Typing;  // the formatting that typed text takes

    TDocxDocument& Document() const {
        if (!Active) throw std::runtime_error("Naredba nije dostupna jer nijedan dokument nije otvoren.");
        return *Active;
    }

    void MoveSelection(const std::shared_ptr<TDocxDocument>& document, const TPosition& at) {
        Active = document;
        Selection = at;
        Typing = document->FormatAt(at);
    }
};
using TStateRef = std::shared_ptr<TApplicationState>;

class TRangeObject : public TServerObject {
  public:
    TRangeObject(TStateRef state, std::shared_ptr<TDocxDocument> document, TRange range)
        : State(std::move(state)), Document(std::move(document)), Range(std::move(range)) {}

    std::shared_ptr<TDocxDocument> Owner() const { return Document; }
    const TRange& Covered() const { return Range; }

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override {
        if (Is(kind, member, TInvokeKind::Get, "Font")) {
            // A collapsed range holds no characters to format.
            return New<TFontObject>([document = Document, range = Range](const TRunEditor& edit) {
                if (range.At) return;
                for (const TParagraphRef& paragraph : document->Paragraphs(range)) {
                    for (TInline& element : paragraph->Content)
                        std::visit([&](auto& e) { edit(e.Format); }, element);
                    edit(paragraph->Mark);
                }
            });
        }
        if (Is(kind, member, TInvokeKind::Get, "ParagraphFormat")) {
            return New<TParagraphFormatObject>(
                [document = Document, range = Range](const TParagraphEditor& edit) {
                    for (const TParagraphRef& paragraph : document->Paragraphs(range))
                        edit(paragraph->Format);
                });
        }
        if (Is(kind, member, TInvokeKind::Call, "Collapse")) {
            const std::int32_t direction =
                args.empty() ? wdCollapseStart : Argument(args, 0, member, 1, 1).ToInteger();
            if (direction != wdCollapseStart && direction != wdCollapseEnd) RaiseBadValue(member);
            Range = TRange::Point(Document->Collapse(Range, direction == wdCollapseStart));
            return {};
        }
        if (Is(kind, member, TInvokeKind::Call, "Select")) {
            CheckCount(args, member, 0, 0);
            if (!Range.At) throw std::runtime_error("Označiti se može samo točka umetanja.");
            State->MoveSelection(Document, *Range.At);
            return {};
        }
        RaiseUnknownMember(member);
    }

  private:
    TStateRef State;
    std::shared_ptr<TDocxDocument> Document;
    TRange Range;
};

class TStyleObject : public TServerObject {
  public:
    explicit TStyleObject(const TStyleInfo& info) : Info(info) {}

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant>) override {
        if (Is(kind, member, TInvokeKind::Get, "NameLocal")) return Variant::Text(Info.Name);
        RaiseUnknownMember(member);
    }

  private:
    const TStyleInfo& Info;
};

// A built-in style by its number, or a style by its name.
const TStyleInfo& StyleOf(const Variant& style) {
    const bool byName = style.Type() == TVarType::Text || style.Type() == TVarType::TextRef;
    const TStyleInfo* info = byName ? FindStyle(style.ToText()) : FindStyle(style.ToInteger());
    if (info == nullptr) throw std::runtime_error("Traženi stil ne postoji.");
    return *info;
}

class TStylesObject : public TServerObject {
  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override {
        if (Is(kind, member, TInvokeKind::Call, "Item"))
            return New<TStyleObject>(StyleOf(Argument(args, 0, member, 1, 1)));
        RaiseUnknownMember(member);
    }
};

class TPageSetupObject : public TServerObject {
  public:
    explicit TPageSetupObject(std::shared_ptr<TDocxDocument> document) : Document(std::move(document)) {}

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override {
        if (kind != TInvokeKind::Set) RaiseUnknownMember(member);
        TMargins& margins = Document->Margins;
        int* margin = member == "TopMargin"      ? &margins.Top
                      : member == "BottomMargin" ? &margins.Bottom
                      : member == "LeftMargin"   ? &margins.Left
                      : member == "RightMargin"  ? &margins.Right
                                                 : nullptr;
        if (margin == nullptr) RaiseUnknownMember(member);
        *margin = Twips(args[0], member, 0);
        return {};
    }

  private:
    std::shared_ptr<TDocxDocument> Document;
};

class TShapeObject : public TServerObject {
  public:
    TShapeObject(TParagraphRef paragraph, int id) : Paragraph(std::move(paragraph)), Id(id) {}

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override {
        TPicture& picture = Picture();
        if (Is(kind, member, TInvokeKind::Get, "Width"))
            return Variant::Single(static_cast<float>(picture.Width));
        if (Is(kind, member, TInvokeKind::Set, "Width")) {
            const double width = args[0].ToDouble();
            if (!(width > 0 && width <= LargestLengthPt)) RaiseBadValue(member);
            if (picture.LockAspectRatio) picture.Height *= width / picture.Width;
            picture.Width = width;
            return {};
        }
        if (Is(kind, member, TInvokeKind::Set, "LockAspectRatio")) {
            picture.LockAspectRatio = args[0].ToInteger() != 0;
            return {};
        }
        RaiseUnknownMember(member);
    }

  private:
    TParagraphRef Paragraph;
    int Id;

    TPicture& Picture() const {
        for (TInline& element : Paragraph->Content) {
            if (auto* picture = std::get_if<TPicture>(&element); picture != nullptr && picture->Id == Id)
                return *picture;
        }
        throw std::runtime_error("Slika više nije u dokumentu.");
    }
};

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    if (file) bytes << file.rdbuf();
    if (!file || file.bad()) throw std::runtime_error("Slika se ne može pročitati: " + path);
    return std::move(bytes).str();
}

class TInlineShapesObject : public TServerObject {
  public:
    explicit TInlineShapesObject(TStateRef state) : State(std::move(state)) {}

  protected:
    // AddPicture(file name, link to file, save with document): the picture is embedded at
    // the selection, sized from its pixels and resolution, and the selection moves past it.
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override {
        if (!Is(kind, member, TInvokeKind::Call, "AddPicture")) RaiseUnknownMember(member);
        const std::string path = Utf16ToPath(Argument(args, 0, member, 1, 3).ToText());
        if (args.size() > 1 && args[1].ToBoolean())
            throw std::runtime_error("Slika se može samo ugraditi u dokument, ne i povezati s datotekom.");
        TDocxDocument& document = State->Document();
        std::string jpeg = ReadFile(path);
        TJpegSize size;
        try {
            size = ReadJpegSize(jpeg);
        } catch (const std::exception& e) {
            throw std::runtime_error("Slika se ne može umetnuti (" + path + "): " + e.what());
        }
        TPicture picture;
        picture.Format = State->Typing;
        picture.Id = document.NewPictureId();
        picture.Media = document.AddMedia(std::move(jpeg));
        picture.Width = size.Width * PointsPerInch / size.DpiX;
        picture.Height = size.Height * PointsPerInch / size.DpiY;
        const TParagraphRef paragraph = State->Selection.Paragraph;
        State->Selection = document.InsertInline(State->Selection, picture);
        return New<TShapeObject>(paragraph, picture.Id);
    }

  private:
    TStateRef State;
};

class TSelectionObject : public TServerObject {
  public:
    explicit TSelectionObject(TStateRef state) : State(std::move(state)) {}

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override {
        TDocxDocument& document = State->Document();
        TApplicationState& s = *State;
        if (Is(kind, member, TInvokeKind::Call, "TypeText")) {
            s.Selection =
                document.InsertText(s.Selection, Argument(args, 0, member, 1, 1).ToText(), s.Typing);
        } else if (Is(kind, member, TInvokeKind::Call, "TypeParagraph")) {
            CheckCount(args, member, 0, 0);
            s.Selection = document.SplitParagraph(s.Selection, s.Typing);
        } else if (Is(kind, member, TInvokeKind::Call, "InsertBreak")) {
            if (Argument(args, 0, member, 1, 1).ToInteger() != wdPageBreak) RaiseBadValue(member);
            s.Selection = document.InsertInline(s.Selection, TPageBreak{s.Typing});
        } else if (Is(kind, member, TInvokeKind::Call, "EndKey") ||
                   Is(kind, member, TInvokeKind::Call, "HomeKey")) {
            if (Argument(args, 0, member, 1, 1).ToInteger() != wdStory) RaiseBadValue(member);
            s.MoveSelection(s.Active, member == "EndKey" ? document.End() : document.Start());
        } else if (Is(kind, member, TInvokeKind::Set, "Style")) {
            // A paragraph style replaces the paragraph's direct formatting.
            TParagraphFormat format;
            format.Style = StyleOf(args[0]).Style;
            s.Selection.Paragraph->Format = format;
        } else if (Is(kind, member, TInvokeKind::Get, "Font")) {
            // At an empty paragraph the paragraph mark takes the formatting as well.
            return New<TFontObject>([state = State](const TRunEditor& edit) {
                edit(state->Typing);
                if (state->Selection.Paragraph->Content.empty()) edit(state->Selection.Paragraph->Mark);
            });
        } else if (Is(kind, member, TInvokeKind::Get, "ParagraphFormat")) {
            return New<TParagraphFormatObject>(
                [state = State](const TParagraphEditor& edit) { edit(state->Selection.Paragraph->Format); });
        } else if (Is(kind, member, TInvokeKind::Get, "Range")) {
            return New<TRangeObject>(State, State->Active, TRange::Point(s.Selection));
        } else if (Is(kind, member, TInvokeKind::Get, "InlineShapes")) {
            return New<TInlineShapesObject>(State);
        } else {
            RaiseUnknownMember(member);
        }
        return {};
    }

  private:
    TStateRef State;
};

// A setter of one property (Borders.Enable, Shading.BackgroundPatternColor).
class TPropertyObject : public TServerObject {
  public:
    TPropertyObject(std::string_view property, std::function<void(const Variant&)> set)
        : Property(property), Setter(std::move(set)) {}

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override {
        if (!Is(kind, member, TInvokeKind::Set, Property)) RaiseUnknownMember(member);
        Setter(args[0]);
        return {};
    }

  private:
    std::string_view Property;
    std::function<void(const Variant&)> Setter;
};

// A row or a cell of a table: its Range and, for a row, its Shading.
class TTablePartObject : public TServerObject {
  public:
    TTablePartObject(Variant range, std::function<Variant()> shading)
        : RangeVariant(std::move(range)), ShadingOf(std::move(shading)) {}

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant>) override {
        if (Is(kind, member, TInvokeKind::Get, "Range")) return RangeVariant;
        if (ShadingOf && Is(kind, member, TInvokeKind::Get, "Shading")) return ShadingOf();
        RaiseUnknownMember(member);
    }

  private:
    Variant RangeVariant;
    std::function<Variant()> ShadingOf;
};

// A table with the application and document it belongs to.
struct TTableContext {
    TStateRef State;
    std::shared_ptr<TDocxDocument> Document;
    TTableRef Table;

    Variant Range(int row = -1, int column = -1) const {
        return Variant::Object(
            std::make_shared<TRangeObject>(State, Document, TRange::Part(Table, row, column)));
    }

    // A 1-based row number as an index.
    int RowIndex(const Variant& row) const {
        const std::int32_t r = row.ToInteger();
        if (r < 1 || static_cast<std::size_t>(r) > Table->Rows.size()) RaiseNoSuchMember();
        return r - 1;
    }

    Variant Row(int row) const {
        auto shading = [table = Table, row] {
            return Variant::Object(
                std::make_shared<TPropertyObject>("BackgroundPatternColor", [table, row](const Variant& v) {
                    const std::int32_t color = Color(v, "BackgroundPatternColor");
                    for (TCell& cell : table->Rows[static_cast<std::size_t>(row)])
                        cell.Shading = color;
                }));
        };
        return Variant::Object(std::make_shared<TTablePartObject>(Range(row), shading));
    }
};

class TRowsObject : public TServerObject {
  public:
    explicit TRowsObject(TTableContext table) : Table(std::move(table)) {}

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override {
        if (Is(kind, member, TInvokeKind::Call, "Item"))
            return Table.Row(Table.RowIndex(Argument(args, 0, member, 1, 1)));
        RaiseUnknownMember(member);
    }

  private:
    TTableContext Table;
};

class TTableObject : public TServerObject {
  public:
    explicit TTableObject(TTableContext table) : Table(std::move(table)) {}

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override {
        if (Is(kind, member, TInvokeKind::Get, "Range")) return Table.Range();
        if (Is(kind, member, TInvokeKind::Get, "Rows")) return New<TRowsObject>(Table);
        if (Is(kind, member, TInvokeKind::Get, "Borders")) {
            return New<TPropertyObject>(
                "Enable", [table = Table.Table](const Variant& v) { table->Borders = v.ToBoolean(); });
        }
        if (Is(kind, member, TInvokeKind::Call, "Cell")) {
            const int row = Table.RowIndex(Argument(args, 0, member, 2, 2));
            const std::int32_t column = args[1].ToInteger();
            if (column < 1 || column > Table.Table->Columns) RaiseNoSuchMember();
            return New<TTablePartObject>(Table.Range(row, column - 1), nullptr);
        }
        if (Is(kind, member, TInvokeKind::Call, "AutoFitBehavior")) {
            const std::int32_t behaviour = Argument(args, 0, member, 1, 1).ToInteger();
            if (behaviour < 0 || behaviour > 2) RaiseBadValue(member);
            Table.Table->AutoFit = static_cast<TAutoFit>(behaviour);
            return {};
        }
        RaiseUnknownMember(member);
    }

  private:
    TTableContext Table;
};

class TTablesObject : public TServerObject {
  public:
    TTablesObject(TStateRef state, std::shared_ptr<TDocxDocument> document)
        : State(std::move(state)), Document(std::move(document)) {}

  protected:
    // Add(range, rows, columns): an empty table at the insertion point `range`; the selection
    // moves into its first cell.
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override {
        if (!Is(kind, member, TInvokeKind::Call, "Add")) RaiseUnknownMember(member);
        const auto* range =
            dynamic_cast<const TRangeObject*>(Argument(args, 0, member, 3, 3).ObjectReference().get());
        if (range == nullptr || range->Owner() != Document || !range->Covered().At)
            throw std::runtime_error("Tablica se umeće samo na točku umetanja u istom dokumentu.");
        const std::int32_t rows = args[1].ToInteger();
        const std::int32_t columns = args[2].ToInteger();
        if (rows < 1 || rows > MaxTableRows || columns < 1 || columns > MaxTableColumns)
            RaiseBadValue(member);
        const TPosition& at = *range->Covered().At;
        TTableRef table = Document->AddTable(at, rows, columns, Document->FormatAt(at));
        State->MoveSelection(Document, Document->Collapse(TRange::Part(table), true));
        return New<TTableObject>(TTableContext{State, Document, table});
    }

  private:
    TStateRef State;
    std::shared_ptr<TDocxDocument> Document;
};

class TDocumentObject : public TServerObject {
  public:
    TDocumentObject(TStateRef state, std::shared_ptr<TDocxDocument> document)
        : State(std::move(state)), Document(std::move(document)) {}

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant>) override {
        if (Is(kind, member, TInvokeKind::Get, "PageSetup")) return New<TPageSetupObject>(Document);
        if (Is(kind, member, TInvokeKind::Get, "Styles")) return New<TStylesObject>();
        if (Is(kind, member, TInvokeKind::Get, "Tables")) return New<TTablesObject>(State, Document);
        RaiseUnknownMember(member);
    }

  private:
    TStateRef State;
    std::shared_ptr<TDocxDocument> Document;
};

class TDocumentsObject : public TServerObject {
  public:
    explicit TDocumentsObject(TStateRef state) : State(std::move(state)) {}

  protected:
    // Add: a new empty document, which becomes the active one.
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override {
        if (!Is(kind, member, TInvokeKind::Call, "Add")) RaiseUnknownMember(member);
        CheckCount(args, member, 0, 0);
        auto document = std::make_shared<TDocxDocument>();
        State->Server->Documents.push_back(document);
        State->MoveSelection(document, document->Start());
        return New<TDocumentObject>(State, document);
    }

  private:
    TStateRef State;
};

class TApplicationObject : public TServerObject {
  public:
    explicit TApplicationObject(TStateRef state) : State(std::move(state)) {}

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override {
        if (Is(kind, member, TInvokeKind::Set, "Visible") ||
            Is(kind, member, TInvokeKind::Set, "ScreenUpdating")) {
            args[0].ToBoolean();  // the server has no window to show or redraw
        } else if (Is(kind, member, TInvokeKind::Get, "Documents")) {
            return New<TDocumentsObject>(State);
        } else if (Is(kind, member, TInvokeKind::Get, "Selection")) {
            State->Document();  // Word has no selection without a document
            return New<TSelectionObject>(State);
        } else {
            RaiseUnknownMember(member);
        }
        return {};
    }

  private:
    TStateRef State;
};

}  // namespace

TDocxServer::TDocxServer() : State(std::make_shared<TState>()) {}

void TDocxServer::Register(TServerRegistry& servers) const {
    servers.Register("Word.Application", [state = State]() -> ObjectRef {
        auto application = std::make_shared<TApplicationState>();
        application->Server = state;
        return std::make_shared<TApplicationObject>(std::move(application));
    });
}

std::shared_ptr<const TDocxDocument> TDocxServer::LastDocument() const {
    return State->Documents.empty() ? nullptr : State->Documents.back();
}

}  // namespace velmaro::docx
