#include "quest_editor/main_form.h"
#include <gtest/gtest.h>
