// The render writers of the command line in this process, with a sink that fails part way put
// in front of each file, as a full disk does: the older file stays byte for byte and the
// problem is one line naming the file. (A run as root also tries them on a full file system,
// in batch_command_test.)
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../files_failing_sink.h"
#include "batch_render.h"
#include "batch_run.h"

namespace korvane {
namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(BatchRenderWriters, AWriterThatFailsPartWayLeavesTheOlderFileAndOneLine) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string chart = std::string(KORVANE_SOURCE_DIR) + "/examples/multi-page.kv3";
    for (const RenderFormatRow& format : kRenderFormats) {
        const std::string out =
            dir.filePath(QStringLiteral("page")).toStdString() + std::string(format.extension);
        std::ofstream(out, std::ios::binary) << "the older file";
        const BatchParse parse = ParseBatchArguments({"--render", out, "--dpi", "20", chart});
        ASSERT_TRUE(parse.command) << parse.problem;

        BatchPlatform batch;
        BatchFontEnumerator fonts;
        BatchPrinterInfo printers;
        batch.services.fonts = &fonts;
        batch.services.printers = &printers;
        auto app = batch.prepareState();
        std::string problem;
        EXPECT_FALSE(RenderChart(*app, *parse.command, fonts, problem, files_test::FailAfter(100)))
            << format.extension;
        EXPECT_EQ(ReadAll(out), "the older file") << format.extension;
        EXPECT_TRUE(problem.starts_with(out + ": ")) << problem;
        EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path().toStdString()),
                                std::filesystem::directory_iterator()),
                  1)
            << "no temporary file is left beside " << out;
        std::filesystem::remove(out);
    }
}

}  // namespace
}  // namespace korvane
