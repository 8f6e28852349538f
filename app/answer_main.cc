// The one application object of TypeTestAnswer.exe; the entry point finds
// it and runs it.
#include "app/answer_app.h"

CAnswerApp theApp;
