// check_questionnaire FOLDER: exit 0 when the answer sheet, the code file and
// the printable questionnaire in FOLDER are complete and belong to one run
// on a source made by make_source, whose statement N (counted from 1 in the
// source) has a known code and ends in "номер N.". Says what is wrong
// otherwise.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/answer_sheet_format.h"
#include "model/cp1251.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The numbers N of the statements, in file order.
std::vector<long long> StatementNumbers(const std::string& text) {
  const std::string marker = typetest::Cp1251(" номер ").str();
  std::vector<long long> numbers;
  std::size_t at = 0;
  while ((at = text.find(marker, at)) != std::string::npos) {
    at += marker.size();
    numbers.push_back(std::strtoll(text.c_str() + at, nullptr, 10));
  }
  return numbers;
}

// make_source gives statement N the code (pair % 72) * 2 + 1 + second.
int CodeOf(long long number) {
  long long pair = (number - 1) / 2;
  return static_cast<int>(pair % 72) * 2 + 1 + static_cast<int>((number - 1) % 2);
}

int Fail(const std::string& what) {
  std::fprintf(stderr, "check_questionnaire: %s\n", what.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return Fail("usage: check_questionnaire FOLDER");
  std::string folder = argv[1];
  std::string sheet = ReadFile(folder + "/kavopros.txt");
  std::string codes = ReadFile(folder + "/kavopros.bin");
  std::string printable = ReadFile(folder + "/kavopros_h.txt");
  std::vector<long long> in_sheet = StatementNumbers(sheet);
  std::vector<long long> in_printable = StatementNumbers(printable);
  if (codes.size() != 4 * in_sheet.size()) {
    return Fail(std::to_string(in_sheet.size()) + " statements in the sheet, " +
                std::to_string(codes.size() / 4) + " codes");
  }
  if (in_printable != in_sheet) return Fail("the printable questionnaire is another run's");
  for (std::size_t k = 0; k < in_sheet.size(); ++k) {
    auto record = reinterpret_cast<const unsigned char*>(codes.data()) + 4 * k;
    if (typetest::DecodeCodeRecord(record) != CodeOf(in_sheet[k])) {
      return Fail("code " + std::to_string(k + 1) + " belongs to another statement");
    }
  }
  if (!printable.ends_with(typetest::Cp1251("Интроверсия: ").str()) &&
      printable.find(typetest::Cp1251("\r\nИнтроверсия: ").str()) == std::string::npos) {
    return Fail("the printable questionnaire has no key");
  }
  return 0;
}
