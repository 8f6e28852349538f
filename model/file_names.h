// The files of a questionnaire, by their fixed names in the working folder.
#pragma once

#include <string_view>

namespace typetest {

inline constexpr char kStatementSourceName[] = "kavtest.dat";
inline constexpr char kAnswerSheetName[] = "kavopros.txt";
inline constexpr char kCodeFileName[] = "kavopros.bin";
inline constexpr char kPrintableQuestionnaireName[] = "kavopros_h.txt";
inline constexpr char kResultFileName[] = "kavresult.txt";

// Every file a command of ours writes, and so the only targets a commit
// record found in a folder may name.
inline constexpr std::string_view kOutputNames[] = {kAnswerSheetName, kCodeFileName,
                                                    kPrintableQuestionnaireName, kResultFileName};

}  // namespace typetest
