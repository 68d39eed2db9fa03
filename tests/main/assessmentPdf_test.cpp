#include "outputs/assessmentPdf.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "scratchFolder.h"

using rig::writeFile;

namespace {

// The standard output of a command (poppler's tools read the PDF back).
std::string output(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
    return out;
}

// Two sequences of a hot job: pouring (outside ISO 7730: ta, tr, PMV) for
// 20 minutes, then a rest at 120 W (outside ISO 7933: M) for 10, with minute
// series of both workers rising at different rates.
Assessment hotJob(const std::string& language, int16_t units = kUnitsSI) {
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
            row[kColumnTre - 1] = 36.8f + t * (worker == 0 ? 0.05f : 0.035f);
            row[kColumnSweatOutput - 1] = 100.0f + t * (worker == 0 ? 6 : 8);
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

// Pixels of a colour (within a small distance) on a page rendered at 50 dpi.
int pixelsOf(const std::string& pdf, int page, uint32_t rgb) {
    output("pdftoppm -r 50 -f " + std::to_string(page) + " -l " + std::to_string(page) + " -singlefile " + pdf + " page");
    std::ifstream in("page.ppm", std::ios::binary);
    std::string magic;
    int width = 0, height = 0, depth = 0;
    in >> magic >> width >> height >> depth;
    in.get();
    std::vector<unsigned char> px(static_cast<size_t>(width) * height * 3);
    in.read(reinterpret_cast<char*>(px.data()), static_cast<std::streamsize>(px.size()));
    int count = 0;
    for (size_t i = 0; i + 2 < px.size(); i += 3) {
        const int r = px[i], g = px[i + 1], b = px[i + 2];
        count += std::abs(r - int(rgb >> 16 & 0xFF)) < 40 && std::abs(g - int(rgb >> 8 & 0xFF)) < 40 &&
                 std::abs(b - int(rgb & 0xFF)) < 40;
    }
    return count;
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

TEST(AssessmentPdf, FrenchTextsAndImperialUnits) {
    rig::ScratchFolder folder;
    writeFile("fr.pdf", assessmentPdf(hotJob("FR", kUnitsImperial), labelsOf(".FR")));
    const std::string text = output("pdftotext -layout fr.pdf -");
    for (const char* expected : {"Évaluation de l'ambiance thermique", "impériales (°F, fpm, psi, Btu/h·ft²)",
                                 "1. Séquences de travail", "Hors du domaine validé de l'ISO 7730 : ta 100.4 °F (50 … 86)",
                                 "Sujet non acclimaté", "Température rectale tre (°C)", "Page 1 sur"})
        EXPECT_NE(text.find(expected), std::string::npos) << "no '" << expected << "' in\n" << text;
    // Values in the display units: 38 °C as 100.4 °F, 0.5 m/s as 98.4 fpm.
    EXPECT_NE(text.find("100.4"), std::string::npos);
    EXPECT_NE(text.find("98.4"), std::string::npos);
}
