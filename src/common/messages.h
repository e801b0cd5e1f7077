// skorvel's fatal messages, byte for byte: skorvel writes them, the other
// programs name them. Each begins with a line feed and ends without one.
#pragma once

inline constexpr char msgparam[] = "\nParameter missing: Fatal!!";
inline constexpr char msgusage[] = "\nUsage : SKORVEL filename";
inline constexpr char msginit[] = "\nFile Init Error:Fatal !!";
inline constexpr char msgparse[] = "\nParsing Error:Fatal !!";
inline constexpr char msgmany[] = "\nToo Many Players:Fatal !!";
