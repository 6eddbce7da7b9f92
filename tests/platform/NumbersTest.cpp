/*
 * Pins down how numbers become text and are read back: file forms that keep the decimal point,
 * display forms that follow the chosen separator, rounding to integers, and parsing that is
 * stricter for typed text than for files. The decimal separator and the C library's number locale
 * are global state, so tests that change them do so through guard objects, whose destructors
 * restore the old setting even when an assertion ends the test early.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

#include <unistd.h>

#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/StepNumbers.h"

using namespace platform;

namespace {
struct SeparatorGuard {
    // Member initializers run before the constructor's body, so the old separator is read before
    // the new one is set.
    char old = DecimalSeparator();
    explicit SeparatorGuard(char c) { SetDecimalSeparator(c); }
    ~SeparatorGuard() { SetDecimalSeparator(old); }
};

// Switches the C library's number locale to one with a decimal comma, as
// the Qt application object does on a Russian desktop. Builds the locale in
// a temporary folder when the system has none installed.
class CommaLocale {
public:
    // A null name only queries the locale. The answer is copied into a string because later
    // setlocale calls may overwrite the library's buffer.
    CommaLocale() : saved_(std::setlocale(LC_NUMERIC, nullptr)) {
        for (const char* name : {"ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8", "de_DE.utf8"})
            if (Use(name)) return;
        // localedef needs this source file; without it folder_ stays empty, Active() is false and
        // the test is skipped.
        if (!std::filesystem::exists("/usr/share/i18n/locales/ru_RU")) return;
        folder_ = std::filesystem::temp_directory_path() / ("quorvane-locale-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        const std::string command =
            "localedef -i ru_RU -f UTF-8 '" + (folder_ / "ru_RU.UTF-8").string() + "' >/dev/null 2>&1";
        // The exit code is not looked at: whether setlocale accepts the result, tried in Use
        // below, decides.
        [[maybe_unused]] const int rc = std::system(command.c_str());
        ::setenv("LOCPATH", folder_.c_str(), 1);
        // glibc searches LOCPATH for compiled locales, so the variable has to be set before this
        // attempt.
        Use("ru_RU.UTF-8");
    }
    ~CommaLocale() {
        std::setlocale(LC_NUMERIC, saved_.c_str());
        // folder_ is set only where a locale had to be built; when an installed one served, there
        // is nothing to remove.
        if (!folder_.empty()) {
            ::unsetenv("LOCPATH");
            // With an error code remove_all does not throw on a file system error; an exception
            // leaving a destructor would end the program.
            std::error_code ec;
            std::filesystem::remove_all(folder_, ec);
        }
    }
    bool Active() const { return active_; }

private:
    // Succeeds only if the locale exists and really has a decimal comma. Otherwise the saved
    // locale is set again, so a failed try leaves no trace for the next name.
    bool Use(const char* name) {
        active_ = std::setlocale(LC_NUMERIC, name) && std::string(std::localeconv()->decimal_point) == ",";
        if (!active_) std::setlocale(LC_NUMERIC, saved_.c_str());
        return active_;
    }
    std::string saved_;
    std::filesystem::path folder_;
    bool active_ = false;
};
}  // namespace

TEST(Numbers, FileFormsKeepThePointUnderADecimalCommaLocale) {
    const CommaLocale comma;
    if (!comma.Active()) GTEST_SKIP() << "no locale with a decimal comma on this machine";
    EXPECT_EQ(FormatScientific(1.5), " 1.50000000000000E+0000");
    EXPECT_EQ(FormatScientific(-2.5e-7), "-2.50000000000000E-0007");
    EXPECT_EQ(FormatFixed(0.5, 15), "0.500000000000000");
    // 2^100 is written with all its 31 digits, not cut to fifteen significant ones.
    EXPECT_EQ(FormatFixed(0x1p100, 2), "1267650600228229401496703205376.00");
    EXPECT_EQ(*TryParseReal(FormatScientific(0.125)), 0.125);
    // Exponents out of range still give a value, zero or infinity; an empty optional would fail
    // both comparisons.
    EXPECT_EQ(TryParseReal("1.5e-99999"), 0);
    EXPECT_EQ(TryParseReal("1.5e99999"), HUGE_VAL);
    {
        // The display forms follow the separator set here, although the locale's comma is still in
        // force.
        SeparatorGuard point('.');
        EXPECT_EQ(FloatToStr(2.5), "2.5");
        EXPECT_EQ(FloatToStr(1.25e-7), "1.25E-7");
    }
    {
        SeparatorGuard separator(',');
        EXPECT_EQ(FloatToStr(2.5), "2,5");
        EXPECT_EQ(FloatToStrFixed(2.5, 2), "2,50");
    }
}

TEST(Numbers, RoundHalvesGoToTheEvenNeighbour) {
    const struct {
        Extended x;
        std::int64_t rounded;
        std::int64_t truncated;
    } cases[] = {
        {62.5, 62, 62},
        {63.5, 64, 63},
        {0.5, 0, 0},
        {1.5, 2, 1},
        {-0.5, 0, 0},
        {-1.5, -2, -1},
        {-2.5, -2, -2},
        {2.4, 2, 2},
        {2.6, 3, 2},
        {-2.6, -3, -2},
        {-2.4, -2, -2},
        {0, 0, 0},
        {1e12, 1000000000000, 1000000000000},
        {-3.5, -4, -3},
        {1e15 + 0.5, 1000000000000000, 1000000000000000},
        {-1e15 - 1.5, -1000000000000002, -1000000000000001},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Round(c.x), c.rounded) << static_cast<double>(c.x);
        EXPECT_EQ(Trunc(c.x), c.truncated) << static_cast<double>(c.x);
    }
}

// Converting a floating value outside the integer's range is undefined in C++, so Round has to
// catch such values first. 2^63 is one more than the largest int64 and is held at kMax, while
// -2^63 fits exactly and is kMin itself.
TEST(Numbers, RoundingBeyondTheIntegerRangeIsHeldAtItsEnds) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    const struct {
        Extended x;
        std::int64_t rounded;
    } cases[] = {
        // Past 2^53 every double is an integer: the last halves are below it.
        {0x1p52 + 0.5, static_cast<std::int64_t>(0x1p52)},
        {0x1p52 + 1.5, static_cast<std::int64_t>(0x1p52) + 2},
        {0x1p62, static_cast<std::int64_t>(0x1p62)},
        {0x1p62 + 1024, static_cast<std::int64_t>(0x1p62) + 1024},
        {0x1p63 - 1024, kMax - 1023},  // the largest double below 2^63
        {0x1p63, kMax},
        {-0x1p63 - 2048, kMin},
        {-0x1p63, kMin},
        {HUGE_VAL, kMax},
        {-HUGE_VAL, kMin},
    };
    for (const auto& c : cases) EXPECT_EQ(Round(c.x), c.rounded) << static_cast<double>(c.x);
}

// The width adds up as a sign or blank, one digit, the point, 14 decimals, E, the exponent's sign
// and four digits: 1+1+1+14+1+1+4 = 23. Negative zero gets the blank. Rounding may carry into the
// exponent: 9.999999999999999e5 has sixteen nines and becomes 1.0...E+0006.
TEST(Numbers, ScientificFormHas23CharactersWithFourExponentDigits) {
    const struct {
        Extended x;
        const char* text;
    } cases[] = {
        {1, " 1.00000000000000E+0000"},
        {-2.5e-7, "-2.50000000000000E-0007"},
        {0, " 0.00000000000000E+0000"},
        {-0.0, " 0.00000000000000E+0000"},
        {123456.789, " 1.23456789000000E+0005"},
        {0.001, " 1.00000000000000E-0003"},
        {9.999999999999999e5, " 1.00000000000000E+0006"},
        {101325, " 1.01325000000000E+0005"},
        {1e300, " 1.00000000000000E+0300"},
        {std::numeric_limits<double>::max(), " 1.79769313486232E+0308"},
        {-std::numeric_limits<double>::denorm_min(), "-4.94065645841247E-0324"},
        {1.4, " 1.40000000000000E+0000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatScientific(c.x), c.text);
        EXPECT_EQ(FormatScientific(c.x).size(), 23u);
    }
}

TEST(Numbers, FixedFormUsesThePointAndNoNegativeZero) {
    // The comma is set to show that FormatFixed ignores it while FloatToStrFixed uses it.
    SeparatorGuard comma(',');
    EXPECT_EQ(FormatFixed(0.5, 15), "0.500000000000000");
    EXPECT_EQ(FormatFixed(-1.25, 15), "-1.250000000000000");
    EXPECT_EQ(FormatFixed(-0.0, 15), "0.000000000000000");
    // Negative values that round to zero are written as zero too.
    EXPECT_EQ(FormatFixed(-1e-30, 15), "0.000000000000000");
    // Half a unit of the 15th decimal is 5e-16: -4e-16 falls below it and loses its sign, -6e-16
    // rounds to -1e-15 and keeps it.
    EXPECT_EQ(FormatFixed(-4e-16, 15), "0.000000000000000");
    EXPECT_EQ(FormatFixed(-6e-16, 15), "-0.000000000000001");
    EXPECT_EQ(FormatFixed(-0.25, 0), "0");
    EXPECT_EQ(FloatToStrFixed(-0.001, 2), "0,00");
    EXPECT_EQ(FormatFixed(300.0, 15), "300.000000000000000");
    EXPECT_EQ(FormatFixed(2.0 / 3, 3), "0.667");
    EXPECT_EQ(FloatToStrFixed(2.5, 2), "2,50");
}

// Trailing zeros are dropped, and the exponent form takes over below 0.00001 or when the whole
// part needs more than 15 digits: 123456789012345 stays plain, 1234567890123456 becomes
// 1.23456789012346E15.
TEST(Numbers, GeneralFormIsShortestWithFifteenDigits) {
    const struct {
        Extended x;
        const char* point;
        const char* comma;
    } cases[] = {
        {0, "0", "0"},
        {1.5, "1.5", "1,5"},
        {-2.5, "-2.5", "-2,5"},
        {0.1, "0.1", "0,1"},
        {100, "100", "100"},
        {1.0 / 3, "0.333333333333333", "0,333333333333333"},
        {0.00001, "0.00001", "0,00001"},
        {0.000001, "1E-6", "1E-6"},
        {1.25e-7, "1.25E-7", "1,25E-7"},
        {123456789012345.0, "123456789012345", "123456789012345"},
        {1234567890123456.0, "1.23456789012346E15", "1,23456789012346E15"},
        {1.5e20, "1.5E20", "1,5E20"},
        {101320, "101320", "101320"},
        {0.0125, "0.0125", "0,0125"},
        // Just below 0.00001, but 0.00001 once rounded to 15 digits.
        {9.999999999999999124e-06, "0.00001", "0,00001"},
        {-9.9999999999999999e-06, "-0.00001", "-0,00001"},
        {9.99999999999999e-06, "9.99999999999999E-6", "9,99999999999999E-6"},
    };
    for (const auto& c : cases) {
        {
            SeparatorGuard point('.');
            EXPECT_EQ(FloatToStr(c.x), c.point);
        }
        {
            SeparatorGuard comma(',');
            EXPECT_EQ(FloatToStr(c.x), c.comma);
        }
    }
}

// A time summed from many steps, or an axis label at a spacing, reads with
// the decimals of its step, never with the sum's rounding noise.
TEST(Numbers, StepValuesReadWithTheDecimalsOfTheirStep) {
    Extended summed = 0;
    for (int k = 0; k < 28645; ++k) summed += 0.001;
    // The plain form must show the rounding noise, or the first case below would prove nothing.
    ASSERT_NE(platform::FloatToStr(summed), "28.645");
    Extended quarter = 0;
    for (int k = 0; k < 4001; ++k) quarter += 0.00025;
    // The step sets the decimals to round to, and zeros at the end are then dropped: 0 at step
    // 0.001 has 3 decimals but reads "0". A step of 0 counts as having no decimals.
    const struct {
        Extended value, step;
        const char* text;
        int decimals;
    } cases[] = {
        {summed, 0.001, "28.645", 3},
        {quarter, 0.00025, "1.00025", 5},
        {50.0000000046712, 40, "50", 0},
        {12.5, 2.5, "12.5", 1},
        {0, 0.001, "0", 3},
        {-0.0000000001, 0.01, "0", 2},                   // no "-0"
        {0.00212132034, 0.000707106781, "0.002121", 6},  // no short form: three significant digits
        {3e-7, 1e-7, "3E-7", 7},
        {7, 0, "7", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::StepDecimals(c.step), c.decimals) << c.step;
        EXPECT_EQ(platform::StepValueToStr(c.value, c.step), c.text) << c.step;
    }
}

// TimeToStr is given no step and has to drop the noise from the value alone: 948 × 0.00001 + 3 ×
// 0.00025 must read 0.01023.
TEST(Numbers, TimesSummedFromStepsThatChangedKeepEveryStepButNotTheNoise) {
    Extended t = 0;
    for (int k = 0; k < 948; ++k) t += 0.00001;  // binary64: 0.009479999999999...
    Extended mixed = t;
    for (int k = 0; k < 3; ++k) mixed += 0.00025;  // the step changed during the run
    const struct {
        Extended value;
        const char* text;
    } cases[] = {{t, "0.00948"}, {mixed, "0.01023"}, {0, "0"}, {1234.5, "1234.5"}, {3e-7, "3E-7"}};
    for (const auto& c : cases) EXPECT_EQ(platform::TimeToStr(c.value), c.text) << c.text;
}

// Blanks around the number are allowed, but the rest must be used up whole, so "1e" and "1.5.3"
// fail. Hexadecimal "0x10" is refused, though C's strtod would take it.
TEST(Numbers, ParsingAcceptsAnyDecimalNotationWithThePoint) {
    const struct {
        const char* text;
        bool ok;
        Extended value;
    } cases[] = {
        {" 1.00000000000000E+0000", true, 1},
        {"-2.50000000000000E-0007", true, -2.5e-7},
        {"12", true, 12},
        {".5", true, 0.5},
        {"1.", true, 1},
        {"+3", true, 3},
        {"1e3", true, 1000},
        {"  7  ", true, 7},
        {"abc", false, 0},
        {"1,5", false, 0},
        {"", false, 0},
        {"1e", false, 0},
        {"--1", false, 0},
        {"1.5.3", false, 0},
        {"0x10", false, 0},
    };
    for (const auto& c : cases) {
        auto v = TryParseReal(c.text);
        EXPECT_EQ(v.has_value(), c.ok) << c.text;
        if (v && c.ok) {
            EXPECT_EQ(*v, c.value) << c.text;
        }
    }
    EXPECT_EQ(TryParseReal("1,5", ','), 1.5);
    EXPECT_TRUE(std::isnan(*TryParseReal("NAN")));
    EXPECT_TRUE(std::isinf(*TryParseReal("-INF")));
}

// Fifteen significant digits leave a relative error of at most 5e-15, within the 1e-14 allowed.
// The fixed form needs an absolute bound too: 1e-300 is written as zero and reads back as 0.
TEST(Numbers, WrittenFormsReadBackExactlyEnough) {
    for (Extended x : {1.0 / 3, -2.5e-7, 101325.0, 1.4, 287.0, 1e-300, 6.02e23}) {
        const Extended back = *TryParseReal(FormatScientific(x));
        EXPECT_NEAR(static_cast<double>(back / x), 1.0, 1e-14);
        const Extended fixed = *TryParseReal(FormatFixed(x, 15));
        EXPECT_NEAR(static_cast<double>(fixed), static_cast<double>(x), 1e-15 + 1e-15 * std::fabs((double)x));
    }
}

TEST(Numbers, IntegerParsing) {
    EXPECT_EQ(TryParseInteger("42"), 42);
    EXPECT_EQ(TryParseInteger(" -7 "), -7);
    EXPECT_EQ(TryParseInteger("+5"), 5);
    EXPECT_EQ(TryParseInteger("$FF"), 255);
    EXPECT_FALSE(TryParseInteger("1.5"));
    EXPECT_FALSE(TryParseInteger("12abc"));
    EXPECT_FALSE(TryParseInteger(""));
    // Twenty nines exceed any 64-bit integer; the result is empty, not held at the limit.
    EXPECT_FALSE(TryParseInteger("99999999999999999999"));
}

TEST(Numbers, TypedTextsAcceptTheLocaleSeparatorAndThePoint) {
    SeparatorGuard comma(',');
    EXPECT_EQ(StrToFloat("1,5"), 1.5);
    EXPECT_EQ(StrToFloat("1.5"), 1.5);
    EXPECT_EQ(StrToInt("12"), 12);
    EXPECT_THROW(StrToFloat("x1"), ConvertError);
    EXPECT_THROW(StrToInt("1,5"), ConvertError);
    // Typed integers are held to the 32-bit range: both ends pass, one step beyond either throws.
    EXPECT_EQ(StrToInt("2147483647"), 2147483647);
    EXPECT_EQ(StrToInt("-2147483648"), -2147483648LL);
    for (const char* text : {"2147483648", "-2147483649", "99999999999"})
        EXPECT_THROW(StrToInt(text), ConvertError) << text;
    // A pasted page of text is quoted by its start only.
    const std::string pasted(1'000'000, 'z');
    // The unary plus turns each lambda into a plain function pointer, giving the list one common
    // type.
    for (auto convert : {+[](const std::string& t) { StrToInt(t); }, +[](const std::string& t) { StrToFloat(t); }}) {
        try {
            convert(pasted);
            ADD_FAILURE();
        } catch (const ConvertError& e) {
            EXPECT_LT(std::string(e.what()).size(), 200u);
            EXPECT_NE(std::string(e.what()).find(std::string(100, 'z') + "…"), std::string::npos);
        }
    }
    // Not finite: refused when typed, though the files may hold them.
    for (const char* text : {"nan", "NAN", "inf", "-INF", "Infinity", "1e99999", "-1e99999"})
        EXPECT_THROW(StrToFloat(text), ConvertError) << text;
    // Too small a number is taken as zero, whereas too large a one is refused above.
    EXPECT_EQ(StrToFloat("1e-99999"), 0);
    try {
        StrToFloat("abc");
    } catch (const ConvertError& e) {
        EXPECT_NE(std::string(e.what()).find("abc"), std::string::npos);
    }
}
