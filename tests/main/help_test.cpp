// The help viewer: pages, pauses, Esc, the header lines.
#include "screens/help.h"

#include <gtest/gtest.h>

#include "fileerror.h"
#include "uiRig.h"

using namespace uirig;

namespace {

// Shows base.XX (written with these bytes) with the given keys; returns how
// many pauses it made (keys read).
size_t showWithKeys(Rig& rig, const std::string& base, const std::string& bytes, const std::string& keys) {
    writeFile(base + ".XX", bytes);
    rig.queue(keys);
    // Screens recorded earlier, during start-up for instance, would be counted as pauses. From
    // here the record gains one screen per key read, so its size is the number of pauses.
    rig.backend.seen.clear();
    showHelpFile(rig.app, base);
    // A leftover key means the viewer paused fewer times than the test planned, and it could
    // answer a pause of the next call on the same rig.
    EXPECT_EQ(rig.backend.pendingKeys(), 0u) << "keys left over";
    return rig.backend.seen.size();
}

// Rows 1.. of the screen at pause k, without trailing blanks, up to the last non-empty one.
std::vector<std::string> pageAt(const Rig& rig, size_t k) {
    std::vector<std::string> rows;
    // at() throws when the viewer made no pause k, so a missing page fails the test instead of
    // reading past the record.
    for (const std::string& r : rig.backend.seen.at(k)) rows.push_back(trimmed(r));
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

const std::string kBanner = std::string(14, ' ') + "THE BANNER";

TEST(HelpViewer, EmptyLinesEndPagesAndTheHeaderRepeats) {
    Rig rig;
    rig.start();
    const std::string file = "Head 1\r\nHead 2\r\nPage one\r\n\r\nPage two\r\n\r\nPage three\r\n\r\n";
    // Three empty lines take three keys: a page is held at the empty line that ends it, the last
    // page included.
    EXPECT_EQ(showWithKeys(rig, "TOPIC", file, "abc"), 3u);
    // VGA: banner on row 2, an empty row, the two header lines, an empty third header line.
    EXPECT_EQ(pageAt(rig, 0), (std::vector<std::string>{"", kBanner, "", "Head 1", "Head 2", "", "Page one"}));
    EXPECT_EQ(pageAt(rig, 2), (std::vector<std::string>{"", kBanner, "", "Head 1", "Head 2", "", "Page three"}));
}

TEST(HelpViewer, PausesAndEndings) {
    struct Case {
        const char* what;
        const char* body;  // after the two header lines
        const char* keys;
        size_t pauses;
    };
    // Pauses follow the empty lines of the body: one, empty, empty, two, empty gives 3. Text after
    // the last empty line is written without waiting, and Esc at the first pause skips the second,
    // so 1 instead of 2.
    const Case cases[] = {
        {"no empty line: written at once, no pause", "one\r\ntwo\r\nthree\r\n", "", 0},
        {"a last page without an empty line is not held", "one\r\n\r\ntwo\r\n", "x", 1},
        {"two empty lines in a row pause twice", "one\r\n\r\n\r\ntwo\r\n\r\n", "xyz", 3},
        {"Esc on the first page leaves at once", "one\r\n\r\ntwo\r\n\r\n", "\x1b", 1},
        {"a lone LF ends a line too", "one\n\ntwo\n\n", "xy", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        rig.start();
        EXPECT_EQ(showWithKeys(rig, "TOPIC", std::string("H1\r\nH2\r\n") + c.body, c.keys), c.pauses);
    }
}

TEST(HelpViewer, SecondOfTwoEmptyLinesPausesOverTheHeaderAlone) {
    Rig rig;
    rig.start();
    // Pause 0 holds "one", pause 1 comes from the second empty line after the header was redrawn,
    // and pause 2 holds "two".
    showWithKeys(rig, "TOPIC", "H1\r\nH2\r\none\r\n\r\n\r\ntwo\r\n\r\n", "xyz");
    EXPECT_EQ(pageAt(rig, 1), (std::vector<std::string>{"", kBanner, "", "H1", "H2"}));
}

TEST(HelpViewer, OnlyAIDE5HasAThirdHeaderLine) {
    Rig rig;
    rig.start();
    const std::string file = "H1\r\nH2\r\nH3\r\nfirst\r\n\r\nsecond\r\n\r\n";
    showWithKeys(rig, "AIDE5", file, "xy");
    EXPECT_EQ(pageAt(rig, 1), (std::vector<std::string>{"", kBanner, "", "H1", "H2", "H3", "second"}));
    // The same bytes under another name: H3 is now body text below the blank third header row, so
    // it shows on the first page and is not repeated on the second.
    showWithKeys(rig, "AIDE4", file, "xy");
    EXPECT_EQ(pageAt(rig, 0), (std::vector<std::string>{"", kBanner, "", "H1", "H2", "", "H3", "first"}));
    EXPECT_EQ(pageAt(rig, 1), (std::vector<std::string>{"", kBanner, "", "H1", "H2", "", "second"}));
}

TEST(HelpViewer, BannerOnRow1WithoutFrameOnMonochromeProfiles) {
    Rig rig;
    rig.start(1);  // CGA
    showWithKeys(rig, "TOPIC", "H1\r\nH2\r\nbody\r\n\r\n", "x");
    EXPECT_EQ(pageAt(rig, 0), (std::vector<std::string>{kBanner, "", "H1", "H2", "", "body"}));
    // no frame line across the top rows
    for (int x = 300; x <= 550; x += 25) EXPECT_EQ(rig.display.pixel(x, 2), 0) << x;
}

TEST(HelpViewer, LongLinesWrapAndLongPagesScroll) {
    Rig rig;
    rig.start();
    std::string body = std::string(85, 'w') + "\r\n";
    for (int i = 1; i <= 40; ++i) body += "line " + std::to_string(i) + "\r\n";
    showWithKeys(rig, "TOPIC", "H1\r\nH2\r\n" + body + "\r\n", "x");
    const auto page = pageAt(rig, 0);
    // Scrolled: the end of the page at the bottom, the banner gone.
    EXPECT_EQ(page.back(), "line 40");
    EXPECT_EQ(page.size(), 28u);
    EXPECT_EQ(page[0], "line 13");
    // A short page on a fresh rig, because the long one scrolled its wrapped line away. The 85
    // characters split into 80 and 5, and the next line starts on a row of its own.
    Rig wrap;
    wrap.start();
    showWithKeys(wrap, "TOPIC", "H1\r\nH2\r\n" + std::string(85, 'w') + "\r\nnext\r\n\r\n", "x");
    const auto wrapped = pageAt(wrap, 0);
    EXPECT_EQ(wrapped[6], std::string(80, 'w'));
    EXPECT_EQ(wrapped[7], "wwwww");
    EXPECT_EQ(wrapped[8], "next");
}

TEST(HelpViewer, MissingOrHeaderlessFileIsAFileError) {
    Rig rig;
    rig.start();
    try {
        showHelpFile(rig.app, "NOSUCH");
        ADD_FAILURE();
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "File not found: NOSUCH.XX");
    }
    writeFile("AIDE5.XX", "H1\r\nH2\r\n");
    try {
        // AIDE5 takes three header lines and this file has two, so the read runs out inside the
        // header.
        showHelpFile(rig.app, "AIDE5");
        ADD_FAILURE();
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "Input past end of file: AIDE5.XX");
    }
}

}  // namespace
