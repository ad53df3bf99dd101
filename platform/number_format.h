// Numbers as the game's BASIC programs show them. Their numbers are single precision, so every
// value is first rounded to 7 significant decimal digits (the nearest such decimal to its binary
// value); all later rounding works on those decimal digits, never on the binary value again.
//
// numberString (STR$): a blank in the sign place for 0 and above, "-" below, then the digits.
// Trailing zeros of the fraction are dropped, there is no "0" before the point (" .5", "-.25")
// and no "." after a whole number (" 250"). With the value d.ddd x 10^e and n significant
// digits, fixed notation is used when it takes at most 7 digit characters: e from 0 to 6, or
// e < 0 with (-e - 1) + n <= 7 (" .001", " .0000001"). Otherwise the exponent form with the
// mantissa's digits, "E", the exponent's sign and at least two digits (" 1E+07", "-1.5E-08").
// Zero, negative zero included, is " 0".
//
// numberPrinted (PRINT, PRINT #): numberString and one trailing blank.
//
// formatUsing (PRINT USING with one number): the pattern is literal text around one numeric
// field. A field starts at '#', at '.' followed by '#', or at '+' followed by '#' or ".#"; every
// other character, '$' included, is literal. The field is:
//   - an optional leading '+': the sign is always shown, '+' or '-';
//   - '#' digit positions and ',' anywhere before the point; a ',' is one more position and
//     puts a comma before every third digit of the integer part, counted from the right;
//   - an optional '.' followed by '#' decimals (a '.' with no '#' after it is literal text);
//   - an optional trailing '-' (not after a leading '+'): a negative number's minus goes after
//     the digits, a blank in its place for the others so that columns stay aligned.
// The value is rounded to the field's decimals with halves away from zero (2.5 -> 3, -2.5 -> -3,
// .125 with ".##" -> .13) and right-justified with blanks. Without a sign in the field a
// negative number gets "-" before its first digit, taking one position. A value that rounds to
// zero has no minus. With positions before the point an integer part of 0 is printed as one
// "0" (" 0.50"), left out when only that makes room for the minus ("#.##" with -.5 -> "-.50");
// with none (".##") it is never printed. A number that does not fit is printed as "%" and the
// number in just enough positions ("#,###" with 12345 -> "%12,345"). Only the first field is
// used: output stops just before a second one. A pattern with no field is copied as is.
//
// Values beyond single precision's range: infinity counts as the largest single with its sign,
// NaN as 0.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::string numberString(float value);
std::string numberPrinted(float value);
std::string formatUsing(std::string_view pattern, double value);

}  // namespace platform
