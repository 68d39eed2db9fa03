// The shipped texts as the build leaves them (code page 437, CR LF): label
// files, field help files, help screens, and the example situations. Each
// text must be readable the way the program reads it and fit where it is
// printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "exampleSituation.h"
#include "files.h"
#include "indices/pmv.h"
#include "indices/recompute.h"
#include "indices/wbgt.h"
#include "languages.h"
#include "listinput.h"
#include "model/fields.h"
#include "model/labels.h"
#include "model/situation.h"
#include "model/units.h"
#include "screens/entryScreen.h"
#include "screens/profile.h"
#include "uiRig.h"

namespace {

// The suffixes of the languages of the suite: ".EN", ".FR".
std::vector<std::string> suffixes() {
    std::vector<std::string> all;
    for (const std::string& code : languageCodes()) all.push_back("." + code);
    return all;
}

std::string dataFile(const std::string& name) { return readWholeFile(std::string(ZEL_BUILD_DATADIR) + "/" + name); }

std::vector<std::string> labelsOf(const std::string& suffix) {
    const std::string name = "nom" + suffix;
    ListReader in(dataFile(name), name);
    std::vector<std::string> labels(lbl::kCount + 1);
    for (int i = 1; i <= lbl::kCount; ++i) {
        EXPECT_EQ(in.readInteger(), i) << name;
        labels[static_cast<size_t>(i)] = in.readText();
    }
    EXPECT_TRUE(in.atEnd()) << name << " holds more entries than a label file";
    return labels;
}

// The two help lines of each field 1..12 of "AIDE" + suffix, in field order.
std::vector<std::string> fieldHelpOf(const std::string& suffix) {
    const std::string name = "AIDE" + suffix;
    ListReader in(dataFile(name), name);
    std::vector<std::string> lines;
    for (int item = 0; item < 2 * (kFieldCount - 1); ++item) lines.push_back(in.readText());
    EXPECT_TRUE(in.atEnd()) << name;
    return lines;
}

std::string rightTrimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The lines of a converted text, each checked to end with CR LF.
std::vector<std::string> linesOf(const std::string& name) {
    const std::string bytes = dataFile(name);
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t cr = bytes.find("\r\n", start);
        EXPECT_NE(cr, std::string::npos) << name << ": last line without CR LF";
        if (cr == std::string::npos) cr = bytes.size();
        std::string line = bytes.substr(start, cr - start);
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << name << ": a line end other than CR LF";
        lines.push_back(line);
        start = cr + 2;
    }
    return lines;
}

}  // namespace

TEST(LabelFiles, HoldTheirEntriesInCodePage437) {
    for (const std::string& suffix : suffixes()) {
        std::vector<std::string> labels = labelsOf(suffix);
        // The degree sign is byte F8 in code page 437, not the two UTF-8 bytes.
        EXPECT_EQ(labels[9], "ta  (\xF8" "C)") << suffix;
        EXPECT_EQ(labels[22], "ta  (\xF8" "F)") << suffix;
        linesOf("nom" + suffix);
    }
}

// A caption stands either above its frame (12 columns) or on the row of its
// value, left of the frame: there it must end before the column that holds the
// frame's left edge, on every display profile.
TEST(LabelFiles, CaptionsFitBesideTheirFrames) {
    for (const std::string& suffix : suffixes()) {
        std::vector<std::string> labels = labelsOf(suffix);
        for (const DisplayProfile& p : kDisplayProfiles) {
            for (int field = 0; field < kFieldCount; ++field) {
                const FieldPlace& f = p.fields[static_cast<size_t>(field)];
                size_t room = 12;
                if (f.captionRow == f.valueRow) {
                    int frameColumn = f.frameX / p.canvas.cellWidth + 1;
                    room = static_cast<size_t>(frameColumn - f.captionColumn);
                }
                for (int first : {7, 20}) {
                    const std::string& caption = labels[static_cast<size_t>(first + field)];
                    EXPECT_LE(caption.size(), room) << suffix << " label " << first + field << " \"" << caption
                                                    << "\" on " << p.name;
                }
            }
        }
    }
}

// On the data-entry screen as painted with the shipped labels, in both unit
// systems: no caption is drawn from the screen's left edge, and on the VGA
// screen of the shipped setup a caption above its frame ends, in the pixels
// drawn, within the frame's right line (the 9-pixel cells of Hercules make
// captions wider than the frames placed for them; the 8 × 8 glyph of "²"
// reaches one pixel further than the 8 × 16 one).
TEST(LabelFiles, CaptionsKeepOffTheLeftEdgeAndWithinTheFramesBelowThem) {
    for (const std::string& suffix : suffixes()) {
        for (int displayCode : {0, 1, 3}) {
            for (int units : {0, 1}) {
                uirig::Rig rig;
                uirig::writeTexts(displayCode, 0, units);
                uirig::writeFile("nom.XX", dataFile("nom" + suffix));
                rig.startWithTextsAsTheyAre();
                const DisplayProfile& p = *rig.app.profile;
                const int cell = p.canvas.cellWidth, height = p.canvas.cellHeight;
                for (int field = 1; field < kFieldCount; ++field) {
                    const FieldPlace& f = p.fields[static_cast<size_t>(field)];
                    const bool above = f.captionRow != f.valueRow;
                    const int left = (f.captionColumn - 1) * cell;
                    // Left of a frame on the value's row, the caption ends before it.
                    const int right = above ? left + 12 * cell : f.frameX;
                    int first = -1, last = -1;
                    for (int y = (f.captionRow - 1) * height; y < f.captionRow * height; ++y)
                        for (int x = left; x < right; ++x)
                            if (rig.display.pixel(x, y) != 0) {
                                if (first < 0 || x < first) first = x;
                                last = std::max(last, x);
                            }
                    SCOPED_TRACE(suffix + " " + p.name + " units " + std::to_string(units) + " field " +
                                 std::to_string(field));
                    EXPECT_GE(first, cell / 2);
                    if (above && displayCode == 3) {
                        EXPECT_LE(last, f.frameX + 88);
                    }
                }
            }
        }
    }
}

// The results pages' title, label 108, from column 25 in its frame from x
// 100 to 500: its margins inside the frame differ by at most three cells.
TEST(LabelFiles, TheResultsTitleStandsNearTheMiddleOfItsFrame) {
    for (const std::string& suffix : suffixes()) {
        const std::string title = labelsOf(suffix)[lbl::kResultsTitle];
        const int left = 24 * 8 - 100, right = 500 - (24 + static_cast<int>(title.size())) * 8;
        EXPECT_LE(std::abs(left - right), 3 * 8) << suffix << " \"" << title << "\"";
    }
}

// A text drawn inside a frame: from its first cell to the end of its last
// it lies between the frame's left and right lines, on every profile (the
// 9-pixel cells of Hercules make 80 columns wider than the frames drawn for
// the 8-pixel ones).
TEST(LabelFiles, FramedTextsFitTheirFramesOnEveryProfile) {
    struct Framed {
        std::string what, text;
        int column, frameLeft, frameRight;
    };
    for (const std::string& suffix : suffixes()) {
        const std::vector<std::string> labels = labelsOf(suffix);
        const std::vector<std::string> help = fieldHelpOf(suffix);
        auto label = [&labels](int n) { return labels[static_cast<size_t>(n)]; };
        // The index line with its widest numbers: a PMV of two digits, a WBGT
        // of three in imperial display, and the reference value at its top
        // (34.5 °C, 94.1 °F, for no metabolic rate).
        Comfort comfort{};
        comfort.PMV = -12.34f;
        comfort.PPD = 100;
        HeatStress stress{};
        stress.WBGT = 50.3f;
        stress.WBGTref = 34.5f;
        const std::string indexLine = indexStatusText(comfort, stress, kUnitsImperial, label(lbl::kWbgtReference));
        for (const DisplayProfile& p : kDisplayProfiles) {
            const int right = statusFrameRight(p);
            std::vector<Framed> framed = {
                {"banner, label 35", label(lbl::kBanner), kBannerColumn, kBannerFrameLeft, kBannerFrameRight},
                {"label 38", label(lbl::kStatusLine1), kStatusColumn, kStatusFrameLeft, right},
                {"label 39", label(lbl::kStatusLine2), kStatusColumn, kStatusFrameLeft, right},
                {"label 40", label(lbl::kIndexKeysLeft), kStatusColumn, kStatusFrameLeft, right},
                {"label 41", label(lbl::kIndexKeysRight), kIndexKeysRightColumn, kStatusFrameLeft, right},
                {"index line", indexLine, kStatusColumn, kStatusFrameLeft, right},
            };
            for (size_t i = 0; i < help.size(); ++i)
                framed.push_back({"AIDE" + suffix + " field " + std::to_string(i / 2 + 1) + " line " +
                                      std::to_string(i % 2 + 1),
                                  help[i], kStatusColumn, kStatusFrameLeft, right});
            for (const Framed& f : framed) {
                const int cell = p.canvas.cellWidth;
                const int first = (f.column - 1) * cell;
                const int end = (f.column - 1 + static_cast<int>(rightTrimmed(f.text).size())) * cell;
                EXPECT_GT(first, f.frameLeft) << suffix << " " << f.what << " on " << p.name;
                EXPECT_LE(end, f.frameRight) << suffix << " " << f.what << " \"" << f.text << "\" on " << p.name
                                             << ": ends at x " << end << ", frame at " << f.frameRight;
            }
        }
    }
}

// Room of each label where it is printed: columns left before the next item
// on the 80-column screen, and on the report before column 80.
TEST(LabelFiles, EachTextFitsWhereItIsPrinted) {
    struct Room {
        int first, last;
        size_t columns;
    };
    const Room rooms[] = {
        {1, 6, 7},       // direction names, fixed width
        {33, 34, 8},     // posture names, fixed width
        {35, 35, 50},    // banner
        {36, 36, 40},    // initial title, as typed with F7
        {38, 39, 74},    // status lines from column 5
        {40, 40, 38},    // index line 2, up to column 43
        {41, 41, 36},    // index line 2 from column 43
        {52, 52, 4},     // column 5, overwritten by label 53 from column 10
        {57, 57, 48},    // from column 5 with the unit name, up to column 55
        {61, 71, 65},    // introduction and report heading from column 15
        {77, 88, 37},    // report captions from column 15, values at column 52
        {89, 89, 15},    // WBGT limit caption at the end of the index line
        {90, 90, 49},    // results headings, report from column 15 to 64
        {91, 92, 7},     // run columns 8 apart
        {93, 94, 49},
        {95, 95, 65},
        {96, 96, 18},    // "Unaccl.: " + label 96 + " 1000" from report column 49
        {97, 97, 23},
        {98, 98, 34},    // report: from column 15 to column 49
        {99, 99, 65},
        {100, 101, 22},  // report: after " 5625 " from column 27 to column 49
        {102, 103, 49},
        {104, 104, 77},  // column 1, followed by "? "
        {105, 107, 64},  // column 15, the last one followed by "? "
        {108, 108, 38},  // results title inside its frame, from column 25
    };
    for (const std::string& suffix : suffixes()) {
        std::vector<std::string> labels = labelsOf(suffix);
        for (const Room& r : rooms)
            for (int n = r.first; n <= r.last; ++n)
                EXPECT_LE(labels[static_cast<size_t>(n)].size(), r.columns)
                    << suffix << " label " << n << " \"" << labels[static_cast<size_t>(n)] << "\"";
        // The index line with its widest numbers, from column 5 to 78.
        std::string indexLine = "PMV =-12.34    PPD = 100 %             WBGT = 122.5   " + labels[89] + " 122.5";
        EXPECT_LE(indexLine.size(), 74u) << suffix;
    }
}

// A failed operation says why on status line 1 from column 5, inside the
// status frame: each message with a detail as long as its usual ones (a file
// error on a name of eight letters, the engine's own words), in every
// language and on every profile.
TEST(Messages, FitTheStatusFrameOnEveryProfile) {
    const std::pair<Message, const char*> shown[] = {
        {&LanguageTexts::globeDiameterNotPositive, ""},
        {&LanguageTexts::globeWithoutMeanRadiant, ""},
        {&LanguageTexts::engineFailed, "Text where a number belongs: ZEL.ASC"},
        {&LanguageTexts::engineEndedWith, "255"},
        {&LanguageTexts::engineOutputFailed, "Input past end of file: ZEL-N.G57"},
        {&LanguageTexts::grapherFailed, "Input past end of file: ZEL-N.G57"},
        {&LanguageTexts::grapherEndedWith, "255"},
        {&LanguageTexts::negativeDuration, "20"},
        {&LanguageTexts::nameRefused, "../FOUNDRY1"},
        {&LanguageTexts::tooManySequences, "FOUNDRY1.SUR"},
        {&LanguageTexts::notASituationFile, "FOUNDRY1.SUR"},
        {&LanguageTexts::saveFailed, "Permission denied: FOUNDRY1.SUR"},
        {&LanguageTexts::saveFailedNoEarlier, "Permission denied: FOUNDRY1.SUR"},
        {&LanguageTexts::runCancelled, ""},
        {&LanguageTexts::engineTimedOut, ""},
        {&LanguageTexts::printingCancelled, ""},
        {&LanguageTexts::printerTimedOut, ""},
        {&LanguageTexts::engineNotFound, ""},
        {&LanguageTexts::grapherNotFound, ""},
        {&LanguageTexts::reportNotWritten, "Permission denied: OUTPUT.PRN"},
        {&LanguageTexts::printerFailed, "lp: Error - The printer or class does not exist."},
    };
    for (const std::string& code : languageCodes())
        for (const auto& [message, detail] : shown) {
            const std::string text = messageText(languageTexts(code), message, detail);
            for (const DisplayProfile& p : kDisplayProfiles) {
                const int end = (kStatusColumn - 1 + static_cast<int>(text.size())) * p.canvas.cellWidth;
                EXPECT_LE(end, statusFrameRight(p)) << code << " \"" << text << "\" on " << p.name;
            }
        }
}

TEST(FieldHelpFiles, HoldTwoShortLinesPerField) {
    for (const std::string& suffix : suffixes()) {
        const std::string name = "AIDE" + suffix;
        ListReader in(dataFile(name), name);
        for (int field = 1; field <= 12; ++field)
            for (int item = 1; item <= 2; ++item) {
                std::string text = in.readText();
                EXPECT_FALSE(text.empty()) << name << " field " << field;
                EXPECT_LE(text.size(), 74u) << name << " field " << field << ": " << text;
            }
        EXPECT_TRUE(in.atEnd()) << name;
    }
}

// A help page is the banner, an empty line, three header lines and the body
// up to an empty line; on the 25-row profiles 18 body lines and the empty one
// fit without scrolling. Each file ends with an empty line, so that its last
// page waits for a key.
TEST(HelpFiles, BreakIntoPagesThatFitTheScreen) {
    const char* const bases[] = {"AIDEINTR", "AIDE1", "AIDE2", "AIDE3", "AIDE4", "AIDE5", "AIDEPMV", "AIDEWBGT", "AIDEZEL"};
    for (const char* base : bases)
        for (const std::string& suffix : suffixes()) {
            const std::string name = base + suffix;
            std::vector<std::string> lines = linesOf(name);
            const size_t headers = std::string(base) == "AIDE5" ? 3 : 2;
            ASSERT_GT(lines.size(), headers + 1) << name;
            for (size_t i = 0; i < headers; ++i) EXPECT_FALSE(lines[i].empty()) << name << " header " << i + 1;
            EXPECT_TRUE(lines.back().empty()) << name << " does not end with an empty line";
            size_t pageLines = 0;
            for (size_t i = 0; i < lines.size(); ++i) {
                // 79 columns at most: a line of 80 would wrap onto an empty row.
                EXPECT_LT(lines[i].size(), 80u) << name << " line " << i + 1;
                if (i < headers) continue;
                if (!lines[i].empty()) {
                    ++pageLines;
                    continue;
                }
                EXPECT_GT(pageLines, 0u) << name << ": empty page before line " << i + 1;
                EXPECT_LE(pageLines, 18u) << name << ": page ending at line " << i + 1;
                pageLines = 0;
            }
        }
}

// The example situations load as the program reads a situation file, their
// fields are within the limits, and their derived values are those the
// program derives (scripts/regen-fixtures.sh makes them anew).
TEST(ExampleSituations, LoadWithinTheFieldLimits) {
    const char* const examples[] = {"BAKERY.SUR", "FOUNDRY.SUR", "OFFICE.SUR", "ROADWORK.SUR"};
    for (const char* example : examples) {
        const std::string path = std::string(ZEL_BUILD_EXAMPLES) + "/" + example;
        ListReader in(readWholeFile(path), example);
        EXPECT_FALSE(in.readLine().empty()) << example;
        int count = in.readInteger();
        ASSERT_GE(count, 1) << example;
        ASSERT_LE(count, kMaxSequences) << example;
        EXPECT_EQ(in.readInteger(), kUnitsSI) << example;
        Situation s;
        s.sequenceCount = static_cast<int16_t>(count);
        double total = 0;
        for (int n = 1; n <= count; ++n)
            for (int i = 0; i < kFieldCount; ++i) s.value(i, n) = static_cast<float>(in.readNumber());
        EXPECT_TRUE(in.atEnd()) << example;

        for (int n = 1; n <= count; ++n) {
            SCOPED_TRACE(std::string(example) + " sequence " + std::to_string(n));
            EXPECT_EQ(s.value(kSeqNo, n), n);
            total += s.value(kDuration, n);
            FieldEntry e = entryOfSequence(s, n);
            for (int i = 1; i < kFieldCount; ++i)
                EXPECT_FALSE(clampField(s, e, i).changed()) << "field " << i << " clamped";
        }
        EXPECT_LE(total, 1000) << example;
        EXPECT_EQ(rig::regeneratedExample(readWholeFile(path), example), readWholeFile(path)) << example;
    }
}
