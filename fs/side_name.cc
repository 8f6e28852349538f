/*
 * Builds and recognises side names: the target name, a dot, the id as 16 lowercase hex digits, and
 * an ending chosen by kind. IsSideName checks only the shape of a name, and IsSideNameOf also ties
 * it to one target. NewSideId draws ids from one generator, seeded once and shared by all calls.
 */
#include "fs/side_name.h"

#include <chrono>
#include <cstdio>
#include <random>

namespace typetest {
namespace {

// A 64-bit id needs at most 16 hex digits; "%016llx" pads shorter ones with zeros.
constexpr int kIdDigits = 16;

std::string_view Ending(SideKind kind) {
  switch (kind) {
    case SideKind::kNew:
      return ".typetest-new";
    case SideKind::kOld:
      return ".typetest-old";
    case SideKind::kRecord:
      return ".typetest-record";
  }
  // Reached only for a value outside the three enumerators.
  return "";
}

bool IsLowerHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

}  // namespace

std::string SideName(std::string_view target_name, std::uint64_t id, SideKind kind) {
  char digits[kIdDigits + 1];
  // For example id 0x1234abcd becomes "000000001234abcd".
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(id));
  std::string name(target_name);
  name += '.';
  name += digits;
  name += Ending(kind);
  return name;
}

std::uint64_t NewSideId() {
  // Seeded on the first call, from two values of random_device and the steady clock, so different
  // runs draw different ids.
  static std::mt19937_64 generator = [] {
    std::random_device device;
    std::seed_seq seed{
        device(), device(),
        static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count())};
    return std::mt19937_64(seed);
  }();
  return generator();
}

bool IsSideNameOf(std::string_view name, std::string_view target_name, SideKind kind) {
  // The length check pins the part before the dot to exactly target_name's length; with
  // starts_with that part is target_name itself. For "a.txt" and kNew the length must be 5 + 1 +
  // 16 + 13 = 35.
  return name.size() == target_name.size() + 1 + kIdDigits + Ending(kind).size() &&
         name.starts_with(target_name) && IsSideName(name, kind);
}

bool IsSideName(std::string_view name, SideKind kind) {
  std::string_view ending = Ending(kind);
  if (!name.ends_with(ending)) return false;
  name.remove_suffix(ending.size());
  // At least one character of target, the dot and 16 digits; ".000000001234abcd" without its
  // ending has only 17 and is refused.
  if (name.size() < kIdDigits + 2) return false;
  std::string_view digits = name.substr(name.size() - kIdDigits);
  for (char c : digits) {
    if (!IsLowerHexDigit(c)) return false;
  }
  return name[name.size() - kIdDigits - 1] == '.';
}

}  // namespace typetest
