// A stand-in for "Word.Application" that records every call made to it and its objects.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "word/automation.h"

namespace velmaro::test {

// Each call is recorded as one line: "get PATH.Member", "set PATH.Member = FORM(value)" or
// "call PATH.Member(FORM(value), ...)", where PATH names the object by the members that
// led to it from "Word" (a read or call result is PATH.Member). Every read and call gives
// a new recording object, unless an answer is set for the member.
class RecordingServer {
  public:
    RecordingServer();

    // Registers the recorder as "Word.Application".
    void Register(TServerRegistry& servers) const;
    // A recording object named `path`, as if reached by reads from "Word".
    Variant Object(const std::string& path) const;
    // Reads of `member` give `value` instead of an object.
    void Answer(const std::string& member, Variant value);
    // The call recorded as `line` raises an error with `message` (after being recorded).
    void Fail(const std::string& line, const std::string& message);

    const std::vector<std::string>& Calls() const;

    struct TState {
        std::vector<std::string> Calls;
        std::map<std::string, Variant> Answers;
        std::map<std::string, std::string> Failures;
    };

  private:
    std::shared_ptr<TState> State;
};

// An argument as the recorder writes it: "Boolean(-1)", "Integer(3)", "Single(56.7)",
// "Text(\"...\")", "TextRef(\"...\")", "IntegerRef(-1)", "Object(PATH)", "Empty()".
std::string RecordedForm(const Variant& value);

}  // namespace velmaro::test
