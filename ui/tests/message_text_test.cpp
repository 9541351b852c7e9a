#include "runtime/int_text.h"
#include "ui/button.h"
#include "ui/testing/window_test.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

// A message travels from the failure to the message box as a C string; a
// NUL byte in a rejected text must neither cut it nor vanish.
TEST(MessageText, ARejectedTextHoldingANulByteArrivesWhole) {
    ui::testing::MessageRecorder messages;
    QWidget window;
    window.resize(200, 100);
    ui::TButton button(&window, {0, 0, 100, 30}, QStringLiteral("Go"));
    button.OnClick = [] { runtime::str_to_int(std::string("1\0" "2", 3)); };
    window.show();
    ui::testing::click(button);
    EXPECT_EQ(messages.errors(), QStringList{QString::fromUtf8("'1\u24002' is not a valid integer value")});
}

}  // namespace
