#include "word/docx/server_objects.h"

#include <cmath>
#include <stdexcept>

namespace velmaro::docx {

void RaiseUnknownMember(std::string_view member) {
    throw std::runtime_error("Objekt ne podržava svojstvo ili metodu: " + std::string(member));
}

void RaiseBadValue(std::string_view member) {
    throw std::runtime_error("Neispravna vrijednost za " + std::string(member) + ".");
}

void RaiseNoSuchMember() {
    throw std::runtime_error("Traženi član zbirke ne postoji.");
}

void CheckCount(std::span<const Variant> args, std::string_view member, std::size_t least, std::size_t most) {
    if (args.size() < least || args.size() > most)
        throw std::runtime_error("Pogrešan broj argumenata za " + std::string(member) + ".");
}

const Variant& Argument(std::span<const Variant> args, std::size_t index, std::string_view member,
                        std::size_t least, std::size_t most) {
    CheckCount(args, member, least, most);
    return args[index];
}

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

const TStyleInfo& StyleOf(const Variant& style) {
    const bool byName = style.Type() == TVarType::Text || style.Type() == TVarType::TextRef;
    const TStyleInfo* info = byName ? FindStyle(style.ToText()) : FindStyle(style.ToInteger());
    if (info == nullptr) throw std::runtime_error("Traženi stil ne postoji.");
    return *info;
}

TDocxDocument& TApplicationState::Document() const {
    if (!Active) throw std::runtime_error("Naredba nije dostupna jer nijedan dokument nije otvoren.");
    return *Active;
}

void TApplicationState::MoveSelection(const std::shared_ptr<TDocxDocument>& document, const TPosition& at) {
    Active = document;
    Selection = at;
    Typing = document->FormatAt(at);
}

Variant TServerObject::Invoke(TInvokeKind kind, std::string_view member, std::span<const Variant> args) {
    if (kind == TInvokeKind::Set) CheckCount(args, member, 1, 1);
    return Member(kind, member, args);
}

}  // namespace velmaro::docx
