// The automation objects of the .docx server, one member table each, acting on the document
// model: the application, its documents and selection, ranges, fonts, paragraph formats and
// their tab stops, styles, page setup, sections with their headers and footers, fields,
// inline pictures and tables. Each object's members are in a file of its
// own (server_<object>.cpp); what they share is here.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "word/automation.h"
#include "word/docx/docx_model.h"
#include "word/docx/docx_server.h"

namespace velmaro::docx {

constexpr int TwipsPerPoint = 20;

// Word's limits for lengths in points (22 inches), font sizes and tables.
constexpr double LargestLengthPt = 1584;
constexpr double LargestFontSizePt = 1638;
constexpr int MaxTableColumns = 63;
constexpr int MaxTableRows = 32767;

[[noreturn]] void RaiseUnknownMember(std::string_view member);
[[noreturn]] void RaiseBadValue(std::string_view member);
[[noreturn]] void RaiseNoSuchMember();

// Raises an error unless a call has `least` to `most` arguments.
void CheckCount(std::span<const Variant> args, std::string_view member, std::size_t least, std::size_t most);

// The argument `index` of a call that takes `least` (above `index`) to `most` arguments.
const Variant& Argument(std::span<const Variant> args, std::size_t index, std::string_view member,
                        std::size_t least, std::size_t most);

// A length in points as whole twips, checked against Word's limits.
int Twips(const Variant& value, std::string_view member, double least);

// A colour value: the automatic colour or red, green and blue bytes.
std::int32_t Color(const Variant& value, std::string_view member);

bool Is(TInvokeKind kind, std::string_view member, TInvokeKind wantedKind, std::string_view wanted);

// A built-in style by its number, or a style by its name.
const TStyleInfo& StyleOf(const Variant& style);

// What an application object holds: its active document and the selection in it.
struct TApplicationState {
    std::shared_ptr<TDocxServer::TState> Server;
    std::shared_ptr<TDocxDocument> Active;
    TPosition Selection;
    TRunFormat Typing;  // the formatting that typed text takes

    TDocxDocument& Document() const;
    void MoveSelection(const std::shared_ptr<TDocxDocument>& document, const TPosition& at);
};
using TStateRef = std::shared_ptr<TApplicationState>;

// An object of this server. A property write takes exactly one value.
class TServerObject : public AutomationObject {
  public:
    Variant Invoke(TInvokeKind kind, std::string_view member, std::span<const Variant> args) final;

  protected:
    virtual Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) = 0;

    template <class TObject, class... TArgs>
    static Variant New(TArgs&&... args) {
        return Variant::Object(std::make_shared<TObject>(std::forward<TArgs>(args)...));
    }
};

// An object of one document: the document and the application whose selection it may move.
class TDocumentPartObject : public TServerObject {
  public:
    TDocumentPartObject(TStateRef state, std::shared_ptr<TDocxDocument> document)
        : State(std::move(state)), Document(std::move(document)) {}

  protected:
    TStateRef State;
    std::shared_ptr<TDocxDocument> Document;
};

using TRunEditor = std::function<void(TRunFormat&)>;
using TParagraphEditor = std::function<void(TParagraphFormat&)>;

class TApplicationObject : public TServerObject {
  public:
    explicit TApplicationObject(TStateRef state) : State(std::move(state)) {}

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override;

  private:
    TStateRef State;
};

class TDocumentsObject : public TServerObject {
  public:
    explicit TDocumentsObject(TStateRef state) : State(std::move(state)) {}

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override;

  private:
    TStateRef State;
};

class TDocumentObject : public TDocumentPartObject {
  public:
    using TDocumentPartObject::TDocumentPartObject;

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override;
};

class TSelectionObject : public TServerObject {
  public:
    explicit TSelectionObject(TStateRef state) : State(std::move(state)) {}

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override;

  private:
    TStateRef State;
};

class TRangeObject : public TDocumentPartObject {
  public:
    TRangeObject(TStateRef state, std::shared_ptr<TDocxDocument> document, TRange range)
        : TDocumentPartObject(std::move(state), std::move(document)), Range(std::move(range)) {}

    std::shared_ptr<TDocxDocument> Owner() const { return Document; }
    const TRange& Covered() const { return Range; }

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override;

  private:
    TRange Range;
};

// The insertion point that the range object `range` covers in `document`; raises `refusal`
// when it is no range, a range of another document or more than an insertion point.
const TPosition& InsertionPoint(const Variant& range, const std::shared_ptr<TDocxDocument>& document,
                                const char* refusal);

// Font of a selection or a range: each setting edits the formats it covers.
class TFontObject : public TServerObject {
  public:
    explicit TFontObject(std::function<void(const TRunEditor&)> edit) : Edit(std::move(edit)) {}

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override;

  private:
    std::function<void(const TRunEditor&)> Edit;
};

// Paragraph format of a selection or a range.
class TParagraphFormatObject : public TServerObject {
  public:
    explicit TParagraphFormatObject(std::function<void(const TParagraphEditor&)> edit)
        : Edit(std::move(edit)) {}

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override;

  private:
    std::function<void(const TParagraphEditor&)> Edit;
};

// The tab stops of a paragraph format: Add sets one at a position in points.
class TTabStopsObject : public TServerObject {
  public:
    explicit TTabStopsObject(std::function<void(const TParagraphEditor&)> edit) : Edit(std::move(edit)) {}

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override;

  private:
    std::function<void(const TParagraphEditor&)> Edit;
};

class TStylesObject : public TServerObject {
  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override;
};

class TStyleObject : public TServerObject {
  public:
    explicit TStyleObject(const TStyleInfo& info) : Info(info) {}

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override;

  private:
    const TStyleInfo& Info;
};

class TPageSetupObject : public TServerObject {
  public:
    explicit TPageSetupObject(std::shared_ptr<TDocxDocument> document) : Document(std::move(document)) {}

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override;

  private:
    std::shared_ptr<TDocxDocument> Document;
};

// A section of a document: its Headers and Footers. The document has the one section.
class TSectionObject : public TDocumentPartObject {
  public:
    using TDocumentPartObject::TDocumentPartObject;

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override;
};

// The header or the footer of every page: its Range.
class THeaderFooterObject : public TDocumentPartObject {
  public:
    THeaderFooterObject(TStateRef state, std::shared_ptr<TDocxDocument> document, TStory& story)
        : TDocumentPartObject(std::move(state), std::move(document)), Story(story) {}

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override;

  private:
    TStory& Story;
};

// The fields of a range: Add puts a page number or page count field at an insertion point.
class TFieldsObject : public TServerObject {
  public:
    explicit TFieldsObject(std::shared_ptr<TDocxDocument> document) : Document(std::move(document)) {}

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override;

  private:
    std::shared_ptr<TDocxDocument> Document;
};

class TInlineShapesObject : public TServerObject {
  public:
    explicit TInlineShapesObject(TStateRef state) : State(std::move(state)) {}

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override;

  private:
    TStateRef State;
};

// An inline picture, found again by its id in its paragraph.
class TShapeObject : public TServerObject {
  public:
    TShapeObject(TParagraphRef paragraph, int id) : Paragraph(std::move(paragraph)), Id(id) {}

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override;

  private:
    TParagraphRef Paragraph;
    int Id;

    TPicture& Picture() const;
};

class TTablesObject : public TDocumentPartObject {
  public:
    using TDocumentPartObject::TDocumentPartObject;

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override;
};

// A table with the application and document it belongs to.
struct TTableContext {
    TStateRef State;
    std::shared_ptr<TDocxDocument> Document;
    TTableRef Table;

    // The range of the whole table, of a row or of a cell (indexes from 0).
    Variant Range(int row = -1, int column = -1) const;

    // A 1-based row number as an index.
    int RowIndex(const Variant& row) const;

    // The row object of the index `row`.
    Variant Row(int row) const;
};

class TTableObject : public TServerObject {
  public:
    explicit TTableObject(TTableContext table) : Table(std::move(table)) {}

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override;

  private:
    TTableContext Table;
};

class TRowsObject : public TServerObject {
  public:
    explicit TRowsObject(TTableContext table) : Table(std::move(table)) {}

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override;

  private:
    TTableContext Table;
};

// A row of a table: its Range, its Shading and whether it is a heading row.
class TRowObject : public TServerObject {
  public:
    TRowObject(TTableContext table, int row) : Table(std::move(table)), Row(row) {}

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override;

  private:
    TTableContext Table;
    int Row;
};

// A cell of a table: its Range.
class TCellObject : public TServerObject {
  public:
    explicit TCellObject(Variant range) : RangeVariant(std::move(range)) {}

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override;

  private:
    Variant RangeVariant;
};

// A setter of one property (Borders.Enable, Shading.BackgroundPatternColor, a border's
// LineStyle, a document property's Value).
class TPropertyObject : public TServerObject {
  public:
    TPropertyObject(std::string_view property, std::function<void(const Variant&)> set)
        : Property(property), Setter(std::move(set)) {}

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override;

  private:
    std::string_view Property;
    std::function<void(const Variant&)> Setter;
};

// A collection reached through its Item method (Sections, Headers, Footers, a paragraph's
// Borders, BuiltInDocumentProperties): `item` gives the member for the index or name sent.
class TItemsObject : public TServerObject {
  public:
    explicit TItemsObject(std::function<Variant(const Variant&)> item) : ItemOf(std::move(item)) {}

  protected:
    Variant Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) override;

  private:
    std::function<Variant(const Variant&)> ItemOf;
};

}  // namespace velmaro::docx
