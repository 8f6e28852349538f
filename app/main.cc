// The one application object; the entry point finds it and runs it.
#include "app/type_test_app.h"

CTypeTestApp theApp;
