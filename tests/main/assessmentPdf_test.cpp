#include "outputs/assessmentPdf.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <cmath>

#include "pdfWords.h"
#include "scratchFolder.h"

using rig::writeFile;

namespace {

// The standard output of a command (poppler's tools read the PDF back).
std::string output(const std::string& command) { return rig::commandOutput(command); }

// Two sequences of a hot job: pouring (outside ISO 7730: ta, tr, PMV) for
// 20 minutes, then a rest at 120 W (outside ISO 7933: M) for 10, with minute
// series of both workers rising at different rates.
// treRise: the rectal temperature's rise a minute of each worker.
Assessment hotJob(const std::string& language, int16_t units = kUnitsSI, std::array<float, 2> treRise = {0.05f, 0.035f}) {
    Assessment a;
    Situation& s = a.situation;
    s.units = units;
    s.situationTitle = "Foundry: pouring and rest";
    s.sequenceCount = 2;
    s.sequences[1] = {1, 20, 38, 53.3f, 30, .5f, 350, 0, 2, .8f, 70, 23.8f, 2};
    s.sequences[2] = {2, 10, 24, 24, 50, .15f, 120, 0, 1, .8f, 24, 17.2f, 1.5f};
    a.lastSequence = 2;
    const ReportedSituation reported = reportedSituation(s);
    s = reported.situation;
    for (int q = 1; q <= 2; ++q) {
        AssessedSequence as;
        as.indices = reported.indices.at(static_cast<size_t>(q - 1));
        as.validity = validityOf(s, q, as.indices.comfort);
        a.sequences.push_back(as);
    }
    a.results.totalDuration = 30;
    a.results.runResults[0] = {38.3f, 900, 25, 30, 30, 5625, 3750};
    a.results.runResults[1] = {37.9f, 950, 30, 30, 30, 5625, 3750};
    a.results.endTre = {{{0, 38.2f, 38.3f}, {0, 37.8f, 37.9f}}};
    a.results.endLoss = {{{0, 600, 900}, {0, 640, 950}}};
    for (int worker = 0; worker < 2; ++worker)
        for (int t = 1; t <= 30; ++t) {
            SeriesRow row{};
            row[0] = static_cast<float>(t);
            row[kColumnTre - 1] = 36.8f + t * treRise[static_cast<size_t>(worker)];
            row[kColumnSWp - 1] = 100.0f + t * (worker == 0 ? 6 : 8);
            row[kColumnSweatOutput - 1] = row[kColumnSWp - 1] + 5;  // and Eres
            row[kColumnWaterLoss - 1] = t * (worker == 0 ? 30.0f : 31.7f);
            a.series[static_cast<size_t>(worker)].rows.push_back(row);
        }
    a.sequenceOfMinute.assign(20, 1);
    a.sequenceOfMinute.resize(30, 2);
    a.date = {12, 23, 2026};
    a.situationFile = "FOUNDRY.SUR";
    a.language = language;
    return a;
}

LabelTable labelsOf(const std::string& suffix) { return readLabels(suffix); }

// A page rendered at dpi dots per inch.
struct PageImage {
    int width = 0, height = 0;
    double dotsPerPoint = 1;
    std::vector<unsigned char> rgb;

    PageImage(const std::string& pdf, int page, int dpi) : dotsPerPoint(dpi / 72.0) {
        output("pdftoppm -r " + std::to_string(dpi) + " -f " + std::to_string(page) + " -l " + std::to_string(page) +
               " -singlefile " + pdf + " page");
        std::ifstream in("page.ppm", std::ios::binary);
        std::string magic;
        int depth = 0;
        in >> magic >> width >> height >> depth;
        in.get();
        rgb.resize(static_cast<size_t>(width) * height * 3);
        in.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
    }
    // Pixels of a colour (each component within distance) in the box given in points.
    int pixelsOf(uint32_t colour, double left = 0, double top = 0, double right = 1e9, double bottom = 1e9, int distance = 40) const {
        int count = 0;
        const int x0 = std::max(0, static_cast<int>(left * dotsPerPoint)), y0 = std::max(0, static_cast<int>(top * dotsPerPoint));
        const int x1 = std::min(width, static_cast<int>(std::ceil(right * dotsPerPoint)));
        const int y1 = std::min(height, static_cast<int>(std::ceil(bottom * dotsPerPoint)));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const unsigned char* px = &rgb[(static_cast<size_t>(y) * width + x) * 3];
                count += std::abs(px[0] - int(colour >> 16 & 0xFF)) < distance && std::abs(px[1] - int(colour >> 8 & 0xFF)) < distance &&
                         std::abs(px[2] - int(colour & 0xFF)) < distance;
            }
        return count;
    }
};

int pixelsOf(const std::string& pdf, int page, uint32_t rgb) { return PageImage(pdf, page, 50).pixelsOf(rgb); }

int pageCount(const std::string& pdf) {
    const std::string info = output("pdfinfo " + pdf);
    return std::stoi(info.substr(info.find("Pages:") + 6));
}

std::vector<std::string> textsOf(const std::vector<rig::AxisNumber>& axis) {
    std::vector<std::string> texts;
    for (const rig::AxisNumber& n : axis) texts.push_back(n.text);
    return texts;
}

}  // namespace

// Read back as a reader's tools see it: A4 pages numbered, each section, the
// same wording as the results pages, the validity marks, fonts embedded,
// and on the charts page both workers' curves.
TEST(AssessmentPdf, EverySectionInEnglishAndTheChartsOfBothWorkers) {
    rig::ScratchFolder folder;
    ASSERT_FALSE(output("command -v pdftotext pdfinfo pdffonts pdftoppm").empty()) << "poppler-utils is missing";
    const std::string pdf = assessmentPdf(hotJob("EN"), labelsOf(".EN"));
    ASSERT_EQ(pdf.compare(0, 5, "%PDF-"), 0);
    writeFile("a.pdf", pdf);
    const std::string info = output("pdfinfo a.pdf");
    EXPECT_NE(info.find("A4"), std::string::npos) << info;
    EXPECT_NE(info.find("Title:           Foundry: pouring and rest"), std::string::npos) << info;
    const std::string fonts = output("pdffonts a.pdf");
    EXPECT_NE(fonts.find("DejaVuSans"), std::string::npos);
    EXPECT_EQ(fonts.find(" no "), std::string::npos) << fonts;  // every font embedded
    const int pages = std::stoi(info.substr(info.find("Pages:") + 6));
    EXPECT_GE(pages, 2);

    const std::string text = output("pdftotext -layout a.pdf -");
    for (const std::string& expected : std::vector<std::string>{
             "Heat-stress assessment", "Foundry: pouring and rest", "FOUNDRY.SUR", "2026-12-23", "SI (°C, m/s, kPa, W)",
             "Symbols: Air temperature ta; Air velocity Va;",
             "PMV and PPD after ISO 7730", "1. Work sequences", "Standing", "Seated", "53.3", "0.15",
             "2. Comfort and heat-stress indices", "WBGT limit (°C)",
             "Outside the validated range of ISO 7730: ta 38 °C (10 … 30), tr 70 °C (10 … 40), PMV",
             "Outside the validated range of ISO 7933: M 66.7 W/m² (100 … 450)",
             "3. Predicted heat strain (ISO 7933), both workers", "Sequence 1 of 2", "Sequence 2 of 2",
             "Cumulated water loss (g)", "Rectal temperature 38 °C", "reached at minute 25", "below the limit",
             "5625 g (average worker)", "Shorter of Tre 38 °C and 5 % water loss",
             "4. The whole situation, minute by minute", "Rectal temperature tre (°C)", "Predicted sweat rate SWp (W/m²)",
             "Non-acclimatised worker", "Acclimatised worker", "limit 38 °C", "5 % of body mass (3750 g)",
             "7.5 % of body mass (5625 g)", "minutes 1 to 30", "Page 1 of " + std::to_string(pages),
             "Page " + std::to_string(pages) + " of " + std::to_string(pages)})
        EXPECT_NE(text.find(expected), std::string::npos) << "no '" << expected << "' in\n" << text;

    EXPECT_GT(pixelsOf("a.pdf", pages, kWorkerColours[0]), 200);
    EXPECT_GT(pixelsOf("a.pdf", pages, kWorkerColours[1]), 200);
    // No curve on the pages of tables.
    EXPECT_EQ(pixelsOf("a.pdf", 1, kWorkerColours[1]), 0);
}

// Where the text holds a digit, a point and a digit ("0.29"): that much of
// it, or nothing.
std::string decimalPointIn(const std::string& text) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (size_t i = 1; i + 1 < text.size(); ++i)
        if (text[i] == '.' && digit(text[i - 1]) && digit(text[i + 1])) return text.substr(i - 1, 3);
    return "";
}

// Whether a line of the text holds, besides blanks, only the word.
bool hasLineOf(const std::string& text, const std::string& word) {
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        const size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos && line.substr(first) == word) return true;
        at = end + 1;
    }
    return false;
}

// In French every word and number is French (HR, Séq., the decimal comma),
// and in imperial units every quantity is in display units, the charts'
// included: no °C or W/m² is left, 38 °C reads 100,4 °F.
TEST(AssessmentPdf, FrenchTextsAndImperialUnits) {
    rig::ScratchFolder folder;
    writeFile("fr.pdf", assessmentPdf(hotJob("FR", kUnitsImperial), labelsOf(".FR")));
    const std::string text = output("pdftotext -layout fr.pdf -");
    for (const char* expected :
         {"Évaluation de l'ambiance thermique", "impériales (°F, fpm, psi, Btu/h·ft²)", "1. Séquences de travail",
          "Hors du domaine validé de l'ISO 7730 : ta 100,4 °F (50 … 86)", "Sujet non acclimaté", " HR ", "Séq.",
          "Température rectale (°F)", "Température rectale 100,4 °F", "Plus courte : Tre 100,4 °F ou perte 5 %",
          "Température rectale tre (°F)", "Débit sudoral prévu SWp (Btu/h·ft²)", "limite 100,4 °F",
          "5 % de la masse corporelle (3750 g)", "température rectale 100,4 °F", "98,4", "Page 1 sur",
          "Symboles : Température de l'air ta ; Vitesse de l'air Va ;"})
        EXPECT_NE(text.find(expected), std::string::npos) << "no '" << expected << "' in\n" << text;
    for (const char* foreign : {" RH ", "°C", "W/m²"})
        EXPECT_EQ(text.find(foreign), std::string::npos) << "'" << foreign << "' in\n" << text;
    EXPECT_EQ(decimalPointIn(text), "") << text;
    // The rectal-temperature axis in °F: 36.85 … 38.3 °C is 98.3 … 100.9 °F,
    // a tick label alone on its line.
    EXPECT_TRUE(hasLineOf(text, "99") || hasLineOf(text, "99,0")) << text;
}

// The units of the sequences table stand apart, the long imperial rate
// unit of M and W included.
TEST(AssessmentPdf, UnitsOfTheSequencesTableStandApart) {
    rig::ScratchFolder folder;
    writeFile("imperial.pdf", assessmentPdf(hotJob("EN", kUnitsImperial), labelsOf(".EN")));
    std::vector<rig::PdfWord> row;
    for (const rig::PdfWord& w : rig::pdfWords("imperial.pdf"))
        if (w.page == 1 && (w.text == "fpm" || w.text == "Btu/h" || w.text == "ft²" || w.text == "Clo")) row.push_back(w);
    ASSERT_GE(row.size(), 6u);
    for (size_t i = 1; i < row.size() && row[i].yMin == row[0].yMin; ++i)
        if (row[i].text != "ft²") {  // the blank inside "Btu/h ft²"
            EXPECT_GT(row[i].xMin - row[i - 1].xMax, 6) << row[i - 1].text << " runs into " << row[i].text;
        }
}

// The current editions for a 60 kg worker without drinking: the heading
// cites the four editions and names the worker, the indices table gives the
// WBGT of ISO 7243:2017 with both references and the time-weighted hour,
// and the blocks and the chart carry one water-loss limit.
TEST(AssessmentPdf, CurrentEditionsNameTheWorkerAndOneLimit) {
    rig::ScratchFolder folder;
    Assessment a = hotJob("EN");
    a.situation.editions = Editions::current;
    a.situation.worker = {60, 1.65f, false};
    for (AssessedSequence& as : a.sequences) as.validity = validityOf(a.situation, 1, as.indices.comfort);
    for (auto& run : a.results.runResults) run[kDmax50] = run[kDmax95] = 1800;
    writeFile("c.pdf", assessmentPdf(a, labelsOf(".EN")));
    std::string text = output("pdftotext -layout c.pdf -");
    for (const std::string& expected : std::vector<std::string>{
             "ISO 7933:2023, ISO 7243:2017, ISO 7730:2005, ISO 7726:1998", "Worker: 60 kg, 165 cm, drinking not allowed",
             "water loss 3 % of body mass (1800 g)", "WBGTeff", "Ref. accl.", "Ref. unaccl.", "ISO 7243",
             "Time-weighted hour of ISO 7243:2017, minutes 0 to 30", "Acclimatised: reference",
             "Water-loss limit (3 % of body mass):", "1800 g (this worker)", "Shorter of Tre 38 °C and 3 % water loss",
             "3 % of body mass (1800 g)"})
        EXPECT_NE(text.find(expected), std::string::npos) << "no '" << expected << "' in\n" << text;
    for (const char* gone : {"7.5 %", "average worker", "95 % of workers", "WBGT limit", "Standard worker"})
        EXPECT_EQ(text.find(gone), std::string::npos) << gone << " in\n" << text;
}

// Read back from the PDF text, the rectal-temperature axis: each number is
// its gridline's value with the decimals of the step (0.5: one; 2.5: one,
// so 37.5 is no rounded "38"), and the numbers stand evenly spaced.
TEST(AssessmentPdf, ChartNumbersAreTheirGridlinesValues) {
    rig::ScratchFolder folder;
    struct Case {
        std::array<float, 2> treRise;
        std::vector<std::string> treAxis;
    } cases[] = {
        {{0.085f, 0.035f}, {"39.5", "39.0", "38.5", "38.0", "37.5", "37.0", "36.5"}},
        {{0.43f, 0.035f}, {"50.0", "47.5", "45.0", "42.5", "40.0", "37.5", "35.0"}},
    };
    for (const Case& c : cases) {
        writeFile("a.pdf", assessmentPdf(hotJob("EN", kUnitsSI, c.treRise), labelsOf(".EN")));
        const auto axes = rig::valueAxes(rig::pdfWords("a.pdf"), pageCount("a.pdf"));
        ASSERT_EQ(axes.size(), 3u);  // rectal temperature, sweat rate, water loss
        EXPECT_EQ(textsOf(axes[0]), c.treAxis);
        for (const auto& axis : axes)
            for (size_t i = 2; i < axis.size(); ++i) EXPECT_NEAR(axis[i].y - axis[i - 1].y, axis[1].y - axis[0].y, 0.05) << axis[i].text;
    }
}

// A worker whose tre passes 39.2 °C: a line under the rectal-temperature
// chart for each worker says at which minute, in the reader's language; the
// minute is the first whose tre lies above 39.2.
TEST(AssessmentPdf, TheMinuteEachWorkerLeavesTheModelsRange) {
    rig::ScratchFolder folder;
    struct Case {
        const char* language;
        std::array<float, 2> treRise;
        std::vector<std::string> notes, absent;
    } cases[] = {
        {"EN", {0.43f, 0.13f},
         {"Non-acclimatised worker: tre passes 39.2 °C, beyond the model's range, at minute 6",
          "Acclimatised worker: tre passes 39.2 °C, beyond the model's range, at minute 19"}, {}},
        {"FR", {0.43f, 0.035f}, {"Sujet non acclimaté : tre dépasse 39,2 °C, hors du domaine du modèle, à la minute 6"},
         {"Sujet acclimaté : tre"}},
        {"EN", {0.05f, 0.035f}, {}, {"beyond the model's range"}},
    };
    for (const Case& c : cases) {
        writeFile("a.pdf", assessmentPdf(hotJob(c.language, kUnitsSI, c.treRise), labelsOf("." + std::string(c.language))));
        const std::string text = output("pdftotext -layout a.pdf -");
        for (const std::string& note : c.notes) EXPECT_NE(text.find(note), std::string::npos) << "no '" << note << "' in\n" << text;
        for (const std::string& no : c.absent) EXPECT_EQ(text.find(no), std::string::npos) << no;
    }
}

// On the charts page no word stands over another or over a curve: the name
// of the 38 °C limit leaves its place at the left end of the line where a
// steep curve runs through it (tre 38.1 °C at minute 3).
TEST(AssessmentPdf, NoTextOfTheChartsOverAnotherOrOverACurve) {
    rig::ScratchFolder folder;
    for (std::array<float, 2> rise : {std::array<float, 2>{0.05f, 0.035f}, {0.43f, 0.13f}}) {
        writeFile("a.pdf", assessmentPdf(hotJob("EN", kUnitsSI, rise), labelsOf(".EN")));
        const int page = pageCount("a.pdf");
        std::vector<rig::PdfWord> words;
        for (const rig::PdfWord& w : rig::pdfWords("a.pdf"))
            if (w.page == page) words.push_back(w);
        const PageImage image("a.pdf", page, 144);
        bool limitNamed = false;
        for (size_t i = 0; i < words.size(); ++i) {
            const rig::PdfWord& w = words[i];
            limitNamed = limitNamed || w.text == "limit";
            // Close to the curves' colours: the notes' dark red is farther.
            for (uint32_t colour : kWorkerColours)
                EXPECT_EQ(image.pixelsOf(colour, w.xMin, w.yMin, w.xMax, w.yMax, 20), 0) << "a curve over '" << w.text << "'";
            for (size_t j = i + 1; j < words.size(); ++j) {
                const rig::PdfWord& o = words[j];
                const bool overlap = w.xMin < o.xMax - 0.2 && o.xMin < w.xMax - 0.2 && w.yMin < o.yMax - 0.2 && o.yMin < w.yMax - 0.2;
                EXPECT_FALSE(overlap) << "'" << w.text << "' over '" << o.text << "'";
            }
        }
        EXPECT_TRUE(limitNamed);
    }
}
