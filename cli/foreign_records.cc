/*
 * Builds one warning line per record name, in the order given, each naming the shown folder.
 */
#include "cli/foreign_records.h"

#include "cli/program_name.h"

namespace typetest {

std::string ForeignRecords(const WorkingFolder& folder, const std::vector<std::string>& names) {
  std::string lines;
  for (const std::string& name : names) {
    lines += ProgramName() + ": в папке " + folder.Shown() + " лежит " + name +
             " — запись о замене файлов, которая называет не файлы этой программы; её не "
             "тронули. Если вы её не клали туда, удалите её.\n";
  }
  return lines;
}

}  // namespace typetest
