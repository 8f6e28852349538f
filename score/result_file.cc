#include "score/result_file.h"

#include "fs/commit.h"
#include "fs/output_file.h"

namespace typetest {

Status WriteResultFile(FileSystem& file_system, const std::filesystem::path& folder,
                       std::string_view text) {
  OutputFile result(file_system, folder, kResultFileName, OutputFile::Mode::kBinary);
  Status status = result.Create();
  if (!status.ok()) return status;
  result.Write(text);
  OutputFile* const outputs[] = {&result};
  return CommitOutputs(file_system, folder, outputs);
}

}  // namespace typetest
