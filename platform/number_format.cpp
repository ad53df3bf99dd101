/*
 * Turns numbers into text by way of Decimal, seven decimal digits and an exponent, so that later
 * steps move the point and round on characters, not on binary values. numberString chooses between
 * fixed and exponent notation from the exponent and the digits left without trailing zeros; small
 * whole numbers skip the Decimal. formatUsing finds the first field with findField, measures it
 * with readField, has formatField fill it, and copies the literal text around it up to the next
 * field.
 */
#include "platform/number_format.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace platform {
namespace {

constexpr int SignificantDigits = 7;

// |value| as d.dddddd x 10^exponent, rounded to single precision's digits.
struct Decimal {
    bool negative = false;
    std::string digits;  // SignificantDigits of them; "0000000" for zero
    int exponent = 0;

    // The leading digit is 0 only for zero, because "%e" normalizes every other value.
    bool isZero() const { return digits[0] == '0'; }
};

Decimal toDecimal(double value) {
    if (std::isnan(value)) value = 0.0;
    // snprintf would print "inf", which has no digits to pick apart.
    if (std::isinf(value)) value = std::copysign(static_cast<double>(FLT_MAX), value);
    char text[32];
    // 1234.5 gives "1.234500e+03": digits "1234500", and the exponent is read from index 9, its
    // sign included.
    std::snprintf(text, sizeof text, "%.*e", SignificantDigits - 1, std::fabs(value));
    // text is "d.dddddde+XX", with three exponent digits for large doubles.
    Decimal d;
    d.digits = text[0] + std::string(text + 2, SignificantDigits - 1);
    d.exponent = std::atoi(text + SignificantDigits + 2);
    d.negative = std::signbit(value) && !d.isZero();
    return d;
}

}  // namespace

std::string numberString(float value) {
    // Whole numbers of up to 7 digits are their own digits: most of what the game prints is
    // whole dollars, and they need no decimal conversion.
    if (value > -1e7f && value < 1e7f && value == std::trunc(value)) {
        // The bound keeps the cast within int32 and NaN fails the comparisons. Negative zero
        // becomes plain 0 here.
        auto whole = static_cast<std::int32_t>(value);
        char text[12];
        // Filled from the end backwards; seven digits and a sign fit easily.
        char* at = text + sizeof text;
        std::uint32_t rest =
            whole < 0 ? static_cast<std::uint32_t>(-whole) : static_cast<std::uint32_t>(whole);
        do {
            *--at = static_cast<char>('0' + rest % 10);
            rest /= 10;
        } while (rest != 0);
        *--at = whole < 0 ? '-' : ' ';
        return std::string(at, text + sizeof text);
    }
    Decimal d = toDecimal(value);
    // NaN arrives here as zero. Returning now also keeps the loop below from emptying the digits.
    if (d.isZero()) return " 0";
    std::string digits = d.digits;
    while (digits.back() == '0')
        digits.pop_back();
    int n = static_cast<int>(digits.size());
    int e = d.exponent;

    std::string out(1, d.negative ? '-' : ' ');
    if (e >= 0 && e < SignificantDigits) {
        // 1999999.875 rounds to the single digit 2 with e = 6, so six zeros are put back: "
        // 2000000".
        if (n <= e + 1) {
            out += digits + std::string(e + 1 - n, '0');
        } else {
            out += digits.substr(0, e + 1) + '.' + digits.substr(e + 1);
        }
    } else if (e < 0 && (-e - 1) + n <= SignificantDigits) {
        // Zeros after the point count too: .0000012 uses five and two digits, while .01234567
        // would need eight and takes the exponent form.
        out += '.' + std::string(-e - 1, '0') + digits;
    } else {
        out += digits[0];
        if (n > 1) out += '.' + digits.substr(1);
        out += e < 0 ? "E-" : "E+";
        std::string exponent = std::to_string(std::abs(e));
        if (exponent.size() < 2) exponent.insert(0, "0");
        out += exponent;
    }
    return out;
}

std::string numberPrinted(float value) {
    return numberString(value) + ' ';
}

namespace {

// One numeric field as the half-open range [begin, end) of the pattern. The width is its full
// length, so signs, commas and the point all count as positions.
struct Field {
    std::size_t begin = 0;
    std::size_t end = 0;
    int integerPositions = 0;
    int decimals = 0;
    bool grouping = false;
    bool plus = false;
    bool trailingMinus = false;
};

// False past the end, so callers can look ahead without checking the length.
bool charAt(std::string_view s, std::size_t i, char c) {
    return i < s.size() && s[i] == c;
}

bool startsField(std::string_view p, std::size_t i) {
    if (charAt(p, i, '+')) ++i;
    return charAt(p, i, '#') || (charAt(p, i, '.') && charAt(p, i + 1, '#'));
}

// Returns p.size() when no field is left, which formatUsing relies on for both of its searches.
std::size_t findField(std::string_view p, std::size_t from) {
    while (from < p.size() && !startsField(p, from))
        ++from;
    return from;
}

// begin must be where startsField holds. The field takes the longest run that fits, and end is the
// first character after it.
Field readField(std::string_view p, std::size_t begin) {
    Field f;
    f.begin = begin;
    std::size_t i = begin;
    if (charAt(p, i, '+')) {
        f.plus = true;
        ++i;
    }
    for (; i < p.size() && (p[i] == '#' || p[i] == ','); ++i) {
        ++f.integerPositions;
        if (p[i] == ',') f.grouping = true;
    }
    if (charAt(p, i, '.') && charAt(p, i + 1, '#')) {
        for (++i; charAt(p, i, '#'); ++i)
            ++f.decimals;
    }
    if (!f.plus && charAt(p, i, '-')) {
        f.trailingMinus = true;
        ++i;
    }
    f.end = i;
    return f;
}

std::string grouped(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in when a multiple of three digits remains: 12345 gets it before the 3. i >
        // 0 avoids one in front of 123456.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string formatField(const Field& f, double value) {
    Decimal d = toDecimal(value);
    // The exact decimal, split at the point; no integer digits when it is below 1.
    std::string whole;
    std::string fraction;
    if (!d.isZero()) {
        int e = d.exponent;
        if (e >= SignificantDigits - 1) {
            // 123456789 has digits "1234568" and e = 8, so two zeros follow: "123456800".
            whole = d.digits + std::string(e + 1 - SignificantDigits, '0');
        } else if (e >= 0) {
            whole = d.digits.substr(0, e + 1);
            fraction = d.digits.substr(e + 1);
        } else {
            fraction = std::string(-e - 1, '0') + d.digits;
        }
    }

    std::size_t decimals = static_cast<std::size_t>(f.decimals);
    if (fraction.size() > decimals) {
        // Digits beyond the cut are exact here, so a '5' there is at least a half.
        bool up = fraction[decimals] >= '5';
        fraction.resize(decimals);
        if (up) {
            // Whole and fraction are joined so that a carry can cross the point. 999.5 without
            // decimals is "999", turns to "000" and gets a 1 in front; an empty string, as from
            // .5, becomes "1".
            std::string all = whole + fraction;
            std::size_t i = all.size();
            while (i > 0 && all[i - 1] == '9')
                all[--i] = '0';
            if (i == 0) {
                all.insert(0, "1");
            } else {
                ++all[i - 1];
            }
            whole = all.substr(0, all.size() - decimals);
            fraction = all.substr(all.size() - decimals);
        }
    } else {
        fraction.append(decimals - fraction.size(), '0');
    }
    // Looked at after rounding, so -0.4 in "##" loses its minus.
    bool negative = d.negative && (whole + fraction).find_first_not_of('0') != std::string::npos;

    std::string body = f.grouping ? grouped(whole) : whole;
    if (f.decimals > 0) body += '.' + fraction;
    auto withSign = [&](const std::string& digits) {
        if (f.plus) return (negative ? "-" : "+") + digits;
        if (f.trailingMinus) return digits + (negative ? '-' : ' ');
        return negative ? '-' + digits : digits;
    };

    std::size_t width = f.end - f.begin;
    std::string text = withSign(body);
    // For -.5 in "#.##", "-0.50" needs five positions and "-.50" fits in four, so the zero stays
    // out. If even the short form is too long, the zero is shown after the "%".
    if (whole.empty() && f.integerPositions > 0) {
        std::string withZero = withSign("0" + body);
        if (withZero.size() <= width || text.size() > width) text = withZero;
    }
    if (text.size() > width) return '%' + text;
    return std::string(width - text.size(), ' ') + text;
}

}  // namespace

std::string formatUsing(std::string_view pattern, double value) {
    std::size_t begin = findField(pattern, 0);
    if (begin == pattern.size()) return std::string(pattern);
    Field f = readField(pattern, begin);
    std::size_t next = findField(pattern, f.end);
    std::string out(pattern.substr(0, begin));
    out += formatField(f, value);
    // Without a second field next is the pattern's end, and all the remaining text is copied.
    out += pattern.substr(f.end, next - f.end);
    return out;
}

}  // namespace platform
