/*
 * Checks the base layer's number and text conversions, dynamic values, callable objects, JSON,
 * XML, query strings and signals. The conversion and value tests walk tables whose rows pair an
 * input with its expected result. The others build a small object or document and probe it, bad
 * input included, which shows up as a thrown Error, an empty result or a default.
 */
#include "runtime/base/Error.h"
#include "runtime/base/Json.h"
#include "runtime/base/Object.h"
#include "runtime/base/Signal.h"
#include "runtime/base/Url.h"
#include "runtime/base/Xml.h"

#include <gtest/gtest.h>

#include <cmath>

namespace test {
namespace {

using namespace runtime;

constexpr double INFINITE = std::numeric_limits<double>::infinity();

TEST(Conversions, TextsReadAsDecimalOrHexadecimalNumbers) {
    const std::pair<const char*, double> cases[] = {
        {"", 0},           {" \t", 0},          {" 12 ", 12},  {".5", 0.5},
        {"5.", 5},         {"+1e3", 1000},      {"007", 7},    {"0xfaa62d", 0xfaa62d},
        {"-2.5E-1", -.25}, {"1e999", INFINITE}, {"1e-999", 0}, {"-Infinity", -INFINITE},
    };
    // Blank text counts as 0, and a number too large or too small for a double ends as infinity or
    // 0 instead of failing.
    for (const auto& [text, number] : cases)
        EXPECT_EQ(toNumber(text), number) << text;
    // NaN is unequal to itself, so these need isnan and cannot join the table above.
    for (const char* text : {"true", "1,5", "1 2", "-0x10", "0x", "0x1p3", "inf", "--1", "1e", "."})
        EXPECT_TRUE(std::isnan(toNumber(text))) << text;
}

TEST(Conversions, NumbersBecomeTheirShortestText) {
    // Plain digits are used up to 1e20 and down to 1e-6. From 1e21 upwards and at 1.5e-7 the
    // exponent form takes over. Negative zero loses its sign.
    const std::pair<double, const char*> cases[] = {
        {30, "30"},         {-0.0, "0"},
        {-12.5, "-12.5"},   {0.1 + 0.2, "0.30000000000000004"},
        {1e21, "1e+21"},    {1e20, "100000000000000000000"},
        {1e-6, "0.000001"}, {1.5e-7, "1.5e-7"},
        {NAN, "NaN"},       {-INFINITE, "-Infinity"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(toText(number), text);
}

TEST(Conversions, WholeNumbersAreCutAndWrapped) {
    // The fraction is dropped towards zero and the rest wraps modulo 2^32 into a signed int: 2^32
    // + 5 leaves 5, and 2^31 lands on INT32_MIN. 1e300 is a multiple of 2^32, so it leaves 0.
    const std::pair<double, int> cases[] = {{2.9, 2},     {-2.9, -2},      {0x1p31, INT32_MIN},
                                            {1e300, 0},   {0x1p32 + 5, 5}, {NAN, 0},
                                            {INFINITE, 0}};
    for (const auto& [number, whole] : cases)
        EXPECT_EQ(toInt(number), whole) << number;
}

TEST(Value, EachKindConvertsByItsOwnRule) {
    struct Case {
        Value value;
        const char* text;
        // Kept as text because an expected NaN would not compare equal as a number.
        const char* number;
        bool flag;
    };
    for (const auto& [value, text, number, flag] : {Case{{}, "undefined", "NaN", false},
                                                    {nullptr, "null", "0", false},
                                                    {"false", "false", "NaN", true},
                                                    {"", "", "0", false},
                                                    {"0", "0", "0", true},
                                                    {NOT_A_NUMBER, "NaN", "NaN", false},
                                                    {-3, "-3", "-3", true},
                                                    {true, "true", "1", true},
                                                    {List{1, nullptr, "b"}, "1,,b", "NaN", true}}) {
        EXPECT_EQ(value.toText(), text);
        EXPECT_EQ(toText(value.toNumber()), number) << text;
        EXPECT_EQ(value.toFlag(), flag) << text;
    }
}

TEST(Value, LooseEqualityComparesTextsAsTextsAndTheRestAsNumbers) {
    struct Case {
        Value a;
        Value b;
        bool equal;
    };
    // Unset and null equal one another, but null is not 0. Two texts compare letter by letter, so
    // "1" differs from "1.0". In a mixed pair both sides become numbers: true is 1 and "true" is
    // NaN, so they differ.
    for (const auto& [a, b, equal] : {Case{{}, nullptr, true},
                                      {nullptr, 0, false},
                                      {{}, "undefined", false},
                                      {"1", "1.0", false},
                                      {1.0, "1.0", true},
                                      {3, 3.0, true},
                                      {true, "1", true},
                                      {true, "true", false},
                                      {false, "", true},
                                      {NOT_A_NUMBER, NOT_A_NUMBER, false}}) {
        EXPECT_EQ(a.looselyEquals(b), equal) << a.toText() << " and " << b.toText();
        EXPECT_EQ(b.looselyEquals(a), equal) << b.toText() << " and " << a.toText();
    }
}

TEST(Object, CallsAreCheckedByNameAndArgumentCount) {
    const auto object = Object::create({{"field", 1}});
    // One to two arguments are accepted; the checks below step just outside that range with none
    // and with three.
    object->define("count", {1, 2},
                   Callback([](const List& given) { return static_cast<int>(given.size()); }));
    EXPECT_EQ(object->call("count", {"a", "b"}), Value(2));

    const auto failureOf = [&](const char* name, const List& arguments) {
        try {
            object->call(name, arguments);
        } catch (const Error& error) {
            return error.id();
        }
        // Reached when the call returns without throwing.
        return -1;
    };
    EXPECT_EQ(failureOf("count", {}), Error::ArgumentCount);
    EXPECT_EQ(failureOf("count", {1, 2, 3}), Error::ArgumentCount);
    EXPECT_EQ(failureOf("field", {}), Error::NotCallable);
    EXPECT_EQ(failureOf("absent", {}), Error::NoSuchMember);
}

TEST(Json, ReadsNestedValuesAndRefusesWhatIsBrokenOrBottomless) {
    const Value reply = parseJson(R"({"user": {"name": "Ré", "coins": [1, 2.5, null]}})").value();
    EXPECT_EQ(reply["user"]["name"], Value("Ré"));
    EXPECT_EQ(reply["user"]["coins"], Value(List{1.0, 2.5, nullptr}));
    // Indexing a missing key gives an unset value that can itself be indexed, so a chain needs no
    // checks between its steps.
    EXPECT_TRUE(reply["absent"]["deeper"].isUnset());

    EXPECT_FALSE(parseJson("{\"a\":"));
    // The brackets balance, so the depth of 50000 is the sole ground for refusal.
    EXPECT_FALSE(parseJson(std::string(50000, '[') + std::string(50000, ']')));
}

TEST(Xml, WhatIsMissingReadsAsEmptyAndElementsOutliveTheirRoot) {
    // The text opens with a UTF-8 byte order mark, which the parser must skip. The parsed root is
    // a temporary that dies with this statement, so the item has to keep alive whatever it reads
    // from.
    const Xml item = Xml::parse("\xEF\xBB\xBF<a><item id='1'/><item id='2' x=''>text</item></a>")
                         .child("item", "id", "2");
    EXPECT_EQ(item.text(), "text");
    // An attribute that is present but empty reads as 0; the default 7 is for one that is absent.
    EXPECT_EQ(item.number("x", 7), 0);
    EXPECT_EQ(item.number("y", 7), 7);
    EXPECT_EQ(item.child("no").child("such").attribute("thing"), "");
    EXPECT_TRUE(item.child("no").children().empty());
}

TEST(Xml, AFaultNamesItsFileAndLine) {
    try {
        // The closing tag that does not match stands on the third line.
        Xml::parse("<a>\n<b>\n</a>", "game.xml");
        FAIL();
    } catch (const Error& error) {
        EXPECT_TRUE(std::string_view(error.what()).starts_with("game.xml:3: ")) << error.what();
    }
}

TEST(Url, QueryValuesCannotBreakOutOfTheirPlace) {
    // Escaping goes byte by byte, so the two UTF-8 bytes of é become two escapes.
    EXPECT_EQ(encodeQuery({{"email", "a+b&c=d@é"}, {"n", ""}}), "email=a%2Bb%26c%3Dd%40%C3%A9&n=");
}

TEST(Signal, ListenersMayConnectDisconnectAndDestroyTheSignalWhileItFires) {
    auto signal = std::make_unique<Signal<>>();
    std::string heard;
    Handle first;
    Handle second;
    Handle late;
    // This listener cancels itself and then goes on using its captures, so the signal must keep a
    // running closure alive. The first emit skips the cancelled second listener and those
    // connected meanwhile, giving "13". The second runs the third listener and then the late one,
    // which destroys the signal before X gets its turn: "133L".
    first = signal->connect([&] {
        first.cancel();
        second.cancel();
        late = signal->connect([&] {
            signal.reset();
            heard += 'L';
        });
        signal->connect([&] { heard += 'X'; }).detach();
        heard += '1';
    });
    second = signal->connect([&] { heard += '2'; });
    const Handle third = signal->connect([&] { heard += '3'; });

    signal->emit();
    signal->emit();
    EXPECT_EQ(heard, "133L");
    EXPECT_FALSE(third.active());
}

} // namespace
} // namespace test
