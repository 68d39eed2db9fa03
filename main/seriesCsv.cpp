/*
 * Reads the minute series of the two workers and joins them, minute by minute, into one CSV text.
 * sequenceOfEachMinute supplies the sequence number of every row and also fixes how many rows both
 * series must have. Header and rows walk the columns in the same order, worker by worker, leaving
 * out each series' own minute column because the line already starts with the minute. A change to
 * one of these loops needs the same change in the other.
 */
#include "seriesCsv.h"

#include <stdexcept>

#include "listinput.h"
#include "printform.h"

namespace {

// Meaning and unit of each column of a minute series, columns 1 .. 57 ("" for
// a pure number). Heat flows per m² of body surface.
struct SeriesColumn {
    const char* meaning;
    const char* unit;
};
// The position is the column number less 1, so entries must stay in file order. A missing entry
// would still compile, leaving null pointers that headerCell would dereference. The texts hold no
// commas because the header is written without quoting.
constexpr std::array<SeriesColumn, kSeriesColumnCount> kSeriesColumns = {{
    {"minute", "min"},
    {"air temperature ta", "°C"},
    {"water vapour pressure Pa", "kPa"},
    {"mean radiant temperature tr", "°C"},
    {"air velocity Va", "m/s"},
    {"metabolic rate M (whole body)", "W"},
    {"fraction of the skin surface exchanging radiation Ardu", ""},
    {"static clothing insulation Icl", "clo"},
    {"body mass", "kg"},
    {"body height", "cm"},
    {"acclimatisation", "%"},
    {"DuBois body surface area Adu", "m²"},
    {"equilibrium skin temperature Tskeq", "°C"},
    {"skin temperature Tsk", "°C"},
    {"maximum sweat rate SWmax", "W/m²"},
    {"maximum skin wettedness Wmax", ""},
    {"static clothing insulation Iclst", "m²·K/W"},
    {"clothing area factor fcl", ""},
    {"HCRst (always 0)", ""},
    {"static boundary-layer insulation IAst", "m²·K/W"},
    {"total static insulation Itotst", "m²·K/W"},
    {"relative air velocity Vaux", "m/s"},
    {"walking speed Waux", "m/s"},
    {"correction of the clothing insulation CORcl", ""},
    {"correction of the boundary-layer insulation CORia", ""},
    {"correction of the total insulation CORtot", ""},
    {"dynamic total insulation Itotdyn", "m²·K/W"},
    {"dynamic boundary-layer insulation IAdyn", "m²·K/W"},
    {"dynamic clothing insulation Icldyn", "m²·K/W"},
    {"correction of the permeability CORe", ""},
    {"dynamic permeability index imdyn", ""},
    {"dynamic evaporative resistance Rtdyn", "m²·kPa/W"},
    {"convective heat transfer coefficient hcdyn", "W/(m²·K)"},
    {"radiative heat transfer coefficient hrdyn", "W/(m²·K)"},
    {"respiratory convective heat flow Cres", "W/m²"},
    {"respiratory evaporative heat flow Eres", "W/m²"},
    {"clothing surface temperature tcl", "°C"},
    {"unused (always 0)", ""},
    {"dry (always 0)", ""},
    {"convective heat flow Conv", "W/m²"},
    {"radiative heat flow Rad", "W/m²"},
    {"maximum evaporative heat flow Emax", "W/m²"},
    {"required evaporative heat flow Ereq", "W/m²"},
    {"required skin wettedness wreq", ""},
    {"evaporative efficiency Eveff", ""},
    {"required sweat rate SWreq", "W/m²"},
    {"predicted sweat rate SWp", "W/m²"},
    {"predicted evaporative heat flow Ep", "W/m²"},
    {"predicted skin wettedness wp", ""},
    {"heat storage dStorage", "W/m²"},
    {"unused (always 0)", ""},
    {"unused (always 0)", ""},
    {"skin-core weighting TskTcrwg0 at the start of the minute", ""},
    {"core temperature Tcr", "°C"},
    {"rectal temperature Tre", "°C"},
    {"predicted sweat output SW", "W/m²"},
    {"cumulated water loss", "g"},
}};

constexpr int kMinuteColumn = 1;
// In the order of the series array: index 0 is the non-acclimatised worker, index 1 the
// acclimatised one.
constexpr const char* kWorkers[2] = {"non-acclimatised", "acclimatised"};

// Takes the column counted from 1: worker 1 and column 55 give "acclimatised rectal temperature
// Tre (°C)". A pure number gets no brackets.
std::string headerCell(int worker, int column) {
    const SeriesColumn& c = kSeriesColumns[static_cast<size_t>(column - 1)];
    std::string cell = std::string(kWorkers[worker]) + " " + c.meaning;
    if (*c.unit) cell += " (" + std::string(c.unit) + ")";
    return cell;
}

}  // namespace

MinuteSeries readMinuteSeries(const std::string& flag) {
    ListReader in = ListReader::open("ZEL-" + flag + ".G57");
    // Steps over the file's own column headings, one text per column, so that the numbers start at
    // a row boundary.
    for (int c = 0; c < kSeriesColumnCount; ++c) in.readText();
    MinuteSeries series;
    // The end is tested only between rows; a row once begun must supply all its numbers.
    while (!in.atEnd()) {
        std::array<float, kSeriesColumnCount> row{};
        for (float& v : row) v = static_cast<float>(in.readNumber());
        series.rows.push_back(row);
    }
    return series;
}

std::vector<int> sequenceOfEachMinute(const Situation& s) {
    std::vector<int> sequenceOf;
    // Durations 2 and 3 give 1, 1, 2, 2, 2. A fractional 2.5 counts as 2 minutes, and a duration
    // below 1 adds none.
    for (int q = 1; q <= s.sequenceCount; ++q)
        for (int k = 1; k <= s.T(kDuration, q); ++k) sequenceOf.push_back(q);
    return sequenceOf;
}

std::string decimalText(float x) {
    std::string text = fieldText(x);
    if (text[0] == '.') return "0" + text;
    // Puts the zero between sign and point: "-.5" becomes "-0" followed by ".5".
    if (text.compare(0, 2, "-.") == 0) return "-0" + text.substr(1);
    return text;
}

std::string seriesCsvHeader() {
    std::string header = "minute (min),sequence";
    for (int worker = 0; worker < 2; ++worker)
        for (int c = 1; c <= kSeriesColumnCount; ++c)
            if (c != kMinuteColumn) header += "," + headerCell(worker, c);
    return header;
}

std::string seriesCsvText(const std::array<MinuteSeries, 2>& series, const std::vector<int>& sequenceOfMinute) {
    // Checked before anything is built, since the loop below indexes both series by minute without
    // a bounds check.
    const size_t minutes = sequenceOfMinute.size();
    for (const MinuteSeries& s : series)
        if (s.rows.size() != minutes)
            throw std::runtime_error("Minute series of " + std::to_string(s.rows.size()) + " minutes for a situation of " +
                                     std::to_string(minutes));
    std::string out = seriesCsvHeader() + "\r\n";
    // Room for about 9 bytes a number, for instance 492480 bytes for 480 minutes. It only saves
    // reallocations; longer text still fits.
    out.reserve(minutes * 2 * kSeriesColumnCount * 9);
    for (size_t t = 0; t < minutes; ++t) {
        // The minute is counted here from 1 rather than taken from column 1 of the series.
        out += std::to_string(t + 1) + "," + std::to_string(sequenceOfMinute[t]);
        for (const MinuteSeries& s : series)
            for (int c = 2; c <= kSeriesColumnCount; ++c) {
                out += ',';
                out += decimalText(s.rows[t][static_cast<size_t>(c - 1)]);
            }
        out += "\r\n";
    }
    return out;
}
