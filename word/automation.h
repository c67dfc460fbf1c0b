// A late-bound automation layer in the manner of COM: objects are reached through their
// member names at run time, with arguments and results carried in variants.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace velmaro {

class AutomationObject;
using ObjectRef = std::shared_ptr<AutomationObject>;

// The argument forms: an automation Boolean is the 16-bit integer -1 (true) or 0 (false);
// a number in points is single precision; text is UTF-16; by reference means the caller's
// own variable is passed.
enum class TVarType { Empty, Boolean, Integer, Single, Text, Object, IntegerRef, TextRef };

class Variant {
  public:
    Variant() = default;

    static Variant Boolean(bool value);
    static Variant Integer(std::int32_t value);
    static Variant Single(float value);
    static Variant Text(std::u16string value);
    // A literal of the program's own (UTF-8), converted to UTF-16.
    static Variant Text(std::string_view value);
    static Variant Object(ObjectRef object);
    static Variant IntegerRef(std::int32_t& variable);
    static Variant TextRef(std::u16string& variable);

    TVarType Type() const { return static_cast<TVarType>(FValue.index()); }

    // The value converted as an automation server converts its arguments; raises an error
    // when the form cannot be converted.
    bool ToBoolean() const;
    std::int32_t ToInteger() const;
    double ToDouble() const;
    std::u16string ToText() const;
    AutomationObject& ToObject() const;
    ObjectRef ObjectReference() const;

    // Late-bound access to the object this variant holds.
    Variant Get(std::string_view member) const;
    void Set(std::string_view member, const Variant& value) const;
    Variant Call(std::string_view member, std::initializer_list<Variant> args = {}) const;

  private:
    using TValue = std::variant<std::monostate, std::int16_t, std::int32_t, float, std::u16string, ObjectRef,
                                std::int32_t*, std::u16string*>;
    explicit Variant(TValue value) : FValue(std::move(value)) {}
    TValue FValue;
};

enum class TInvokeKind { Get, Set, Call };

// An object reached by member name: a property read, a property write (the one argument
// is the new value) or a method call, with positional arguments and an optional result
// (an empty variant when there is none). Errors are raised as std::runtime_error.
class AutomationObject {
  public:
    virtual ~AutomationObject() = default;
    virtual Variant Invoke(TInvokeKind kind, std::string_view member, std::span<const Variant> args) = 0;
};

// The in-process servers that CreateOleObject can start, by programmatic identifier.
class TServerRegistry {
  public:
    using TFactory = std::function<ObjectRef()>;
    void Register(std::string progId, TFactory factory);
    const TFactory* Find(std::string_view progId) const;

  private:
    std::map<std::string, TFactory, std::less<>> Factories;
};

// A new object of the server registered under `progId`; raises an error when there is
// none or it cannot start.
Variant CreateOleObject(const TServerRegistry& servers, std::string_view progId);

}  // namespace velmaro
