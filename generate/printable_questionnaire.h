// The printable questionnaire: numbered statements, then the test key that
// lists for each pole the numbers of its statements, for scoring by hand.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "model/file_names.h"

namespace typetest {

std::string_view PrintableHeader();

// Appends "%i. %s\n" to `line`; the item number comes as its decimal text.
void AppendPrintableItemLine(std::string_view item_number, std::string_view statement_text,
                             std::string& line);

// Writes the test key, from the empty line before "Ключ к тесту" to the last
// key line, which has no line end. Each key line holds exactly the items of
// its pole, ascending. `item_poles` holds each item's pole in item order
// (item 1 first), kNoPole for a statement whose code belongs to no pole. The
// key goes out in blocks of a few thousand bytes: it may be long.
void WriteTestKey(std::span<const std::int8_t> item_poles,
                  const std::function<void(std::string_view)>& write);

}  // namespace typetest
