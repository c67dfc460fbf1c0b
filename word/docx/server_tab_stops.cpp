// The tab stops of a paragraph format.
#include "word/docx/server_objects.h"

#include <algorithm>

#include "word/word_vocabulary.h"

namespace velmaro::docx {

// Add(position, alignment): a left, centred or right tab stop `position` points from the
// left margin, replacing one at the same place.
Variant TTabStopsObject::Member(TInvokeKind kind, std::string_view member, std::span<const Variant> args) {
    if (!Is(kind, member, TInvokeKind::Call, "Add")) RaiseUnknownMember(member);
    const int position = Twips(Argument(args, 0, member, 1, 2), member, 0);
    const std::int32_t alignment = args.size() > 1 ? args[1].ToInteger() : wdAlignTabLeft;
    if (alignment < wdAlignTabLeft || alignment > wdAlignTabRight) RaiseBadValue(member);
    Edit([&](TParagraphFormat& f) {
        std::erase_if(f.TabStops, [&](const TTabStop& t) { return t.Position == position; });
        const auto after = std::find_if(f.TabStops.begin(), f.TabStops.end(),
                                        [&](const TTabStop& t) { return t.Position > position; });
        f.TabStops.insert(after, TTabStop{position, alignment});
    });
    return {};
}

}  // namespace velmaro::docx
