// ConvertUtil: conversion to a type that a short text names, in any letter case.
// A tag followed by a separator in brackets, as in "int[;]", splits the value's text into a list.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/registry.h"

namespace Vandrel::ConvertUtil {

// A decimal, with its point moved that many places to the left (L) or right (R).
inline constexpr std::string_view QEV_PSHIFT_0 = "p0";
inline constexpr std::string_view QEV_PSHIFT_L1 = "p1";
inline constexpr std::string_view QEV_PSHIFT_L2 = "p2";
inline constexpr std::string_view QEV_PSHIFT_L3 = "p3";
inline constexpr std::string_view QEV_PSHIFT_L4 = "p4";
inline constexpr std::string_view QEV_PSHIFT_L5 = "p5";
inline constexpr std::string_view QEV_PSHIFT_L6 = "p6";
inline constexpr std::string_view QEV_PSHIFT_R1 = "p-1";
inline constexpr std::string_view QEV_PSHIFT_R2 = "p-2";
inline constexpr std::string_view QEV_PSHIFT_R3 = "p-3";
inline constexpr std::string_view QEV_PSHIFT_R4 = "p-4";
inline constexpr std::string_view QEV_PSHIFT_R5 = "p-5";
inline constexpr std::string_view QEV_PSHIFT_R6 = "p-6";

inline constexpr std::string_view QEV_STR = "str";
inline constexpr std::string_view QEV_STRING = "string";
inline constexpr std::string_view QEV_NULLABLE_NUM = "num?";
inline constexpr std::string_view QEV_FLOAT = "float";
inline constexpr std::string_view QEV_SINGLE = "single";
inline constexpr std::string_view QEV_DBL = "dbl";
inline constexpr std::string_view QEV_DOUBLE = "double";
inline constexpr std::string_view QEV_NUM = "num";
inline constexpr std::string_view QEV_DEC = "dec";
inline constexpr std::string_view QEV_CASH = "cash";
inline constexpr std::string_view QEV_INT = "int";
inline constexpr std::string_view QEV_BOOL = "bool";
inline constexpr std::string_view QEV_ASCII = "ascii";
inline constexpr std::string_view QEV_CHAR = "char";
inline constexpr std::string_view QEV_DATE = "date";
inline constexpr std::string_view QEV_TIME = "time";
inline constexpr std::string_view QEV_TIMEOFDAYTOSECONDS = "timeofdaytoseconds";

inline constexpr std::string_view QEV_STRARR_COMMA = "str[,]";
inline constexpr std::string_view QEV_STRARR_SEMICOLON = "str[;]";
inline constexpr std::string_view QEV_STRARR_PIPE = "str[|]";

// A hexadecimal number as a regular expression, for callers that have an engine for those.
inline constexpr std::string_view RX_ISHEX =
    R"((?<sign>[-+]?)(?<flag>0x|#|&H)(?<num>[\dA-F]+)(?<fractional>(\.[\dA-F]+)?)$)";

// "timeofdaytoseconds" is known only to QevConvertTo and to the format tests that hand back the tag.
bool IsQevConvertType(std::string_view sType);
bool IsQevNumericConvertType(std::string_view sType);  // Never a list.

// Whether the text starts with a tag and a colon, as "num:0.00" does. The outputs are empty when not.
bool IsValidQevLedFormatString(std::string_view sFormatString);
bool IsValidQevLedFormatString(std::string_view sFormatString, std::string& outQevConvertType);
bool IsValidQevLedFormatString(std::string_view sFormatString, std::string& outQevConvertType,
                               std::string& outRemainingFormatString);

// Both give null for an unknown tag and for "timeofday". A list is a std::vector.
const platform::Type* GetQevConvertType(std::string_view sType);
platform::Value QevConvertTo(const platform::Value& value, std::string_view sType);

}  // namespace Vandrel::ConvertUtil
