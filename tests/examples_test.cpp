// The example charts and the program's DEFAULT.KTP in examples/ are what the builders and the
// template writer make today, and each reads back as the chart it was built as. Run with
// KORVANE_WRITE_EXAMPLES=1 (tools/make-examples.sh) to write them again after a change.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "examples_builder.h"
#include "filecmd_fixture.h"
#include "files/batch.h"
#include "files/default_template.h"
#include "files/file_fields.h"
#include "files/wrfile.h"
#include "shell/packline.h"

namespace korvane::filecmd_test {
namespace {

struct ExampleChart {
    const char* file;
    void (*build)(AppState&);
    int pages;  // with the program's DEFAULT.KTP
};

// The counts follow from 12 lines a page: the plan has 10 lines and the style chart 2 + 10 = 12,
// so each fits one page, while 30 work packages need three (12 + 12 + 6). Adding one line to the
// style chart would make a second page.
const ExampleChart kExamples[] = {
    {"project-plan.kv3", &examples::BuildProjectPlan, 1},
    {"all-styles.kv3", &examples::BuildAllStyles, 1},
    {"multi-page.kv3", &examples::BuildMultiPage, 3},
};

std::string ExamplesDir() {
    return std::string(KORVANE_SOURCE_DIR) + "/examples";
}

bool Writing() {
    const char* value = std::getenv("KORVANE_WRITE_EXAMPLES");
    return value != nullptr && std::string(value) == "1";
}

// Each call builds on a fresh platform and state, so nothing of one chart reaches the bytes of the
// next.
std::string ChartBytesOf(void (*build)(AppState&)) {
    platform::testing::TestPlatform tp;
    AppState app(tp.services);
    initvars(app);
    app.view.bNewSession = 0;
    AllocCharMemory(app);
    EXPECT_EQ(AllocMinMemory(app), 1);
    LockTaskData(app);
    for (int line = 0; line <= app.stores.Memory_Lines; ++line) clrentry(app, line);
    // Num_Lines is the index of the last line, so a page of 12 starts at 11. Describe only raises
    // it, which keeps a whole page in a chart with fewer lines.
    app.stores.Num_Lines = static_cast<std::int16_t>(LinesPerPage(app) - 1);
    build(app);
    FieldWriter out;
    EXPECT_EQ(wrfile(app, out), 0);
    return std::string(out.bytes().begin(), out.bytes().end());
}

std::string DefaultTemplateBytes(const ScratchDir& dir) {
    platform::testing::TestPlatform tp;
    EXPECT_EQ(WriteDefaultTemplate(tp.services, dir.File("DEFAULT.KTP")), 1);
    return ReadText(dir.File("DEFAULT.KTP"));
}

void WriteOrCompare(const std::string& name, const std::string& bytes) {
    const std::string path = ExamplesDir() + "/" + name;
    // Writing mode checks nothing here. The read-back test, which runs after this one in the
    // default order, then reads the new files.
    if (Writing()) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(path)) << path << ": run tools/make-examples.sh";
    // Comparing inside EXPECT_TRUE keeps the binary contents of both strings out of the failure
    // message.
    EXPECT_TRUE(ReadText(path) == bytes)
        << path << " is not what the builder writes now: run tools/make-examples.sh";
}

TEST(Examples, TheShippedFilesAreWhatTheBuildersWrite) {
    ScratchDir dir;
    WriteOrCompare("DEFAULT.KTP", DefaultTemplateBytes(dir));
    for (const ExampleChart& e : kExamples) WriteOrCompare(e.file, ChartBytesOf(e.build));
}

TEST(Examples, EachReadsBackWithTheProgramsTemplate) {
    for (const ExampleChart& e : kExamples) {
        platform::testing::TestPlatform tp;
        BatchMessages messages;
        tp.services.messageBoxes = &messages;
        AppState app(tp.services);
        PrepareBatchState(app, StartupDefaults{"/nonexistent-home", ""});
        std::string problem;
        ASSERT_TRUE(LoadBatchChart(app, ExamplesDir() + "/" + e.file, {}, problem)) << problem;
        EXPECT_EQ(app.format.Lines_Per_Page, 12) << e.file;
        EXPECT_EQ(BatchPageCount(app), e.pages) << e.file;
        // The streamed part runs only when the expectation fails, so front() is not reached with
        // an empty list.
        EXPECT_TRUE(messages.texts.empty()) << e.file << ": " << messages.texts.front();
    }
}

}  // namespace
}  // namespace korvane::filecmd_test
