// What every dialog test needs: an application object whose help engine
// call is recorded, and a scratch folder that is the current folder, since
// the commands work on the files of the current folder.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "app/type_test_app.h"
#include "testing/scratch_folder.h"

namespace typetest::testing {

struct HelpCall {
  HWND owner;
  std::wstring file;
  UINT command;
  ULONG_PTR data;
  bool operator==(const HelpCall&) const = default;
};

class HelpRecordingApp : public CTypeTestApp {
 public:
  // Written on the user-interface thread; read there, or once the dialog
  // has ended.
  std::vector<HelpCall> help_calls;
  // For a driving thread that waits for a call.
  std::atomic<int> help_call_count = 0;
  BOOL help_engine_starts = TRUE;

 protected:
  BOOL CallHelpEngine(HWND owner, LPCWSTR helpFile, UINT command, ULONG_PTR data) override {
    help_calls.push_back({owner, helpFile, command, data});
    ++help_call_count;
    return help_engine_starts;
  }
};

class AppTest : public ::testing::Test {
 protected:
  AppTest() : previous_folder_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder_.path());
  }
  ~AppTest() override { std::filesystem::current_path(previous_folder_); }

  ScratchFolder folder_;
  HelpRecordingApp app_;

 private:
  std::filesystem::path previous_folder_;
};

}  // namespace typetest::testing
