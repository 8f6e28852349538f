/*
 * Checks the name and help file derivations on backslash, forward-slash, extensionless and
 * many-dot paths, and checks that the live path names the test program itself.
 */
#include "app/framework/program_path.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
  std::wstring program;
  std::wstring application_name;
  std::wstring help_file;
};

TEST(ProgramPathTest, ApplicationNameAndHelpFileFollowTheProgramsPath) {
  const Case cases[] = {
      {L"C:\\Tools\\TypeTest.exe", L"TypeTest", L"C:\\Tools\\TypeTest.HLP"},
      {L"C:\\Tools.v2\\TypeTest", L"TypeTest", L"C:\\Tools.v2\\TypeTest.HLP"},
      {L"Z:/work/build/app_test.EXE", L"app_test", L"Z:/work/build/app_test.HLP"},
      {L"C:\\type.test.exe", L"type.test", L"C:\\type.test.HLP"},
      {L"TypeTest.exe", L"TypeTest", L"TypeTest.HLP"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ApplicationNameFor(c.program), c.application_name);
    EXPECT_EQ(HelpFilePathFor(c.program), c.help_file);
  }
}

TEST(ProgramPathTest, ProgramPathIsThisProgram) {
  // Expects the test executable's file name, without its extension, to be app_test.
  EXPECT_EQ(ApplicationNameFor(ProgramPath()), L"app_test");
}

}  // namespace
