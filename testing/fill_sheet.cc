// fill_sheet FOLDER: fills in the answer sheet in FOLDER as the sample sheet
// is filled (testing/answer_files.h), for the scripts and the benchmark that
// need a sheet determine accepts.
#include <cstdio>

#include "testing/answer_files.h"
#include "testing/filled_sheet.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fill_sheet FOLDER\n");
    return 2;
  }
  if (!typetest::testing::FillSheet(argv[1], typetest::testing::kSampleSheetChoices)) {
    std::fprintf(stderr, "fill_sheet: cannot fill the answer sheet in %s\n", argv[1]);
    return 1;
  }
  return 0;
}
