/*
 * Returns a hint with the command to run in the folder's work/ subfolder when an answer sheet sits
 * there; otherwise an empty string.
 */
#include "cli/sheet_nearby.h"

#include "model/file_names.h"

namespace typetest {

std::string SheetNearby(FileSystem& file_system, const WorkingFolder& folder,
                        std::string_view arguments) {
  const std::filesystem::path nearby = folder.path() / "work";
  bool exists = false;
  // A failed existence check counts as no sheet, so the hint is simply left out.
  if (!file_system.Exists(nearby / kAnswerSheetName, &exists).ok() || !exists) return "";
  return "Опросник есть в папке work рядом: " + WorkingFolder(nearby).Command(arguments) + "\n";
}

}  // namespace typetest
