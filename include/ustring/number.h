#ifndef ORVANTA_NUMBER_H
#define ORVANTA_NUMBER_H

#include "ustring/ustring.h"

/// Reads the decimal number at the start of text as atol does: leading blanks
/// (tab to carriage return, space), an optional sign, then digits; whatever
/// follows the digits is ignored. Returns true with the number in value when
/// it lies within [min, max]. Returns false otherwise, with value 0 when no
/// digit follows the sign, else the bound nearer to the number (so an
/// overflowing number never wraps).
bool LeadingNumber(const ustring &text, long long min, long long max, long long &value);

#endif
