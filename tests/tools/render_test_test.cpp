// reviz-tool render-test: it writes its pictures, each a PNG of the expected size, and
// refuses a missing folder argument.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/images.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

TEST(RenderTestTool, WritesEveryPicture) {
    Scoped_Work_Dir dir;
    std::string out = dir.File("pictures");
    Tool_Run_Result run = Run_Tool("render-test " + out);
    ASSERT_EQ(run.status, 0) << run.output;
    struct Case {
        const char* name;
        int width, height;
    } cases[] = {
        {"primitives.png", 1024, 676}, {"fonts.png", 1400, 1560}, {"fitted.png", 1024, 700},
        {"images.png", 1024, 420},     {"paths.png", 1024, 600},
    };
    const char* windows[] = {"message_one_line.png", "message_wrapped.png", "message_three_buttons.png",
                             "progress.png"};
    for (const Case& c : cases) {
        FILE* f = std::fopen((out + "/" + c.name).c_str(), "rb");
        ASSERT_NE(f, nullptr) << c.name;
        IMAGE_INFO info{};
        EXPECT_EQ(Decode_PNG(f, &info, nullptr, 0), IMAGE_OK) << c.name;
        std::fclose(f);
        EXPECT_EQ(info.width, c.width) << c.name;
        EXPECT_EQ(info.height, c.height) << c.name;
        EXPECT_NE(run.output.find(std::string("wrote: ") + c.name), std::string::npos) << c.name;
    }
    // The dialogs were captured while open (their sizes are their layout's business).
    for (const char* name : windows) {
        FILE* f = std::fopen((out + "/" + name).c_str(), "rb");
        ASSERT_NE(f, nullptr) << name;
        IMAGE_INFO info{};
        EXPECT_EQ(Decode_PNG(f, &info, nullptr, 0), IMAGE_OK) << name;
        std::fclose(f);
        EXPECT_GT(info.width, 100) << name;
    }
    // Every loader drew its sample; the greyscale JPEG is refused.
    EXPECT_NE(run.output.find("samples/sample16.bmp: drawn"), std::string::npos);
    EXPECT_NE(run.output.find("samples/alpha.png: drawn"), std::string::npos);
    EXPECT_NE(run.output.find("samples/grey.jpg: not drawn"), std::string::npos);
}

TEST(RenderTestTool, NeedsAFolder) {
    EXPECT_EQ(Run_Tool("render-test").status, 2);
}
