// The section of a document, and the header and footer of its pages.
#include "word/docx/server_objects.h"

#include "word/word_vocabulary.h"

namespace velmaro::docx {

// Headers or Footers: the collection of a section's headers or footers. Only those of every
// page (wdHeaderFooterPrimary) are kept; a first page or even pages of their own are not.
Variant TSectionObject::Member(TInvokeKind kind, std::string_view member, std::span<const Variant>) {
    const bool headers = Is(kind, member, TInvokeKind::Get, "Headers");
    if (!headers && !Is(kind, member, TInvokeKind::Get, "Footers")) RaiseUnknownMember(member);
    TStory& story = headers ? Document->Header : Document->Footer;
    return New<TItemsObject>([state = State, document = Document, &story](const Variant& index) {
        if (index.ToInteger() != wdHeaderFooterPrimary) RaiseNoSuchMember();
        return Variant::Object(std::make_shared<THeaderFooterObject>(state, document, story));
    });
}

Variant THeaderFooterObject::Member(TInvokeKind kind, std::string_view member, std::span<const Variant>) {
    if (Is(kind, member, TInvokeKind::Get, "Range"))
        return New<TRangeObject>(State, Document, TRange::Whole(Story));
    RaiseUnknownMember(member);
}

}  // namespace velmaro::docx
