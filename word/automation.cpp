#include "word/automation.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "report/markup.h"

namespace velmaro {
namespace {

[[noreturn]] void RaiseTypeMismatch(const char* wanted) {
    throw std::runtime_error(std::string("Neodgovarajući oblik argumenta automatizacije: očekuje se ") +
                             wanted + ".");
}

}  // namespace

Variant Variant::Boolean(bool value) {
    return Variant(TValue(std::in_place_type<std::int16_t>, static_cast<std::int16_t>(value ? -1 : 0)));
}
Variant Variant::Integer(std::int32_t value) {
    return Variant(TValue(std::in_place_type<std::int32_t>, value));
}
Variant Variant::Single(float value) {
    return Variant(TValue(std::in_place_type<float>, value));
}
Variant Variant::Text(std::u16string value) {
    return Variant(TValue(std::in_place_type<std::u16string>, std::move(value)));
}
Variant Variant::Text(std::string_view value) {
    return Text(TextToUnicode(value));
}
Variant Variant::Object(ObjectRef object) {
    return Variant(TValue(std::in_place_type<ObjectRef>, std::move(object)));
}
Variant Variant::IntegerRef(std::int32_t& variable) {
    return Variant(TValue(std::in_place_type<std::int32_t*>, &variable));
}
Variant Variant::TextRef(std::u16string& variable) {
    return Variant(TValue(std::in_place_type<std::u16string*>, &variable));
}

bool Variant::ToBoolean() const {
    switch (Type()) {
        case TVarType::Boolean:
        case TVarType::Integer:
        case TVarType::Single:
        case TVarType::IntegerRef:
            return ToDouble() != 0;
        default:
            RaiseTypeMismatch("logička vrijednost");
    }
}

std::int32_t Variant::ToInteger() const {
    switch (Type()) {
        case TVarType::Boolean:
            return std::get<std::int16_t>(FValue);
        case TVarType::Integer:
            return std::get<std::int32_t>(FValue);
        case TVarType::IntegerRef:
            return *std::get<std::int32_t*>(FValue);
        case TVarType::Single: {
            // Automation rounds a real to the nearest integer, halves to even.
            const double rounded = std::nearbyint(static_cast<double>(std::get<float>(FValue)));
            if (std::isfinite(rounded) && rounded >= std::numeric_limits<std::int32_t>::min() &&
                rounded <= std::numeric_limits<std::int32_t>::max()) {
                return static_cast<std::int32_t>(rounded);
            }
            RaiseTypeMismatch("cijeli broj");
        }
        default:
            RaiseTypeMismatch("cijeli broj");
    }
}

double Variant::ToDouble() const {
    switch (Type()) {
        case TVarType::Single:
            return static_cast<double>(std::get<float>(FValue));
        case TVarType::Boolean:
        case TVarType::Integer:
        case TVarType::IntegerRef:
            return ToInteger();
        default:
            RaiseTypeMismatch("broj");
    }
}

std::u16string Variant::ToText() const {
    switch (Type()) {
        case TVarType::Text:
            return std::get<std::u16string>(FValue);
        case TVarType::TextRef:
            return *std::get<std::u16string*>(FValue);
        default:
            RaiseTypeMismatch("tekst");
    }
}

ObjectRef Variant::ObjectReference() const {
    ToObject();
    return std::get<ObjectRef>(FValue);
}

AutomationObject& Variant::ToObject() const {
    // The variant keeps the object alive; no reference of its own is taken.
    if (Type() != TVarType::Object || std::get<ObjectRef>(FValue) == nullptr) RaiseTypeMismatch("objekt");
    return *std::get<ObjectRef>(FValue);
}

Variant Variant::Get(std::string_view member) const {
    return ToObject().Invoke(TInvokeKind::Get, member, {});
}

void Variant::Set(std::string_view member, const Variant& value) const {
    ToObject().Invoke(TInvokeKind::Set, member, std::span<const Variant>(&value, 1));
}

Variant Variant::Call(std::string_view member, std::initializer_list<Variant> args) const {
    return ToObject().Invoke(TInvokeKind::Call, member, std::span<const Variant>(args.begin(), args.size()));
}

void TServerRegistry::Register(std::string progId, TFactory factory) {
    Factories[std::move(progId)] = std::move(factory);
}

const TServerRegistry::TFactory* TServerRegistry::Find(std::string_view progId) const {
    const auto it = Factories.find(progId);
    return it == Factories.end() ? nullptr : &it->second;
}

Variant CreateOleObject(const TServerRegistry& servers, std::string_view progId) {
    const TServerRegistry::TFactory* factory = servers.Find(progId);
    if (factory == nullptr)
        throw std::runtime_error("Poslužitelj automatizacije nije registriran: " + std::string(progId));
    ObjectRef object = (*factory)();
    if (object == nullptr)
        throw std::runtime_error("Poslužitelj automatizacije se ne može pokrenuti: " + std::string(progId));
    return Variant::Object(std::move(object));
}

}  // namespace velmaro
