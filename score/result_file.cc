#include "score/result_file.h"

#include "model/output_file.h"

namespace typetest {

bool WriteResultFile(const std::filesystem::path& folder, std::string_view text) {
  OutputFile result(folder / kResultFileName, OutputFile::Mode::kBinary);
  if (!result.Create()) return false;
  result.Write(text);
  return result.Finish() && ReplaceTargets({&result});
}

}  // namespace typetest
