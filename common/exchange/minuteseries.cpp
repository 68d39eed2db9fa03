/*
 * Describes the columns of the minute-series file and turns rows of floats into its text and back.
 * The writer puts out one header and then rows, reusing the text of values that have not changed
 * since the row before; the reader skips the header when it opens and then takes one row per call.
 * Both sides go by position alone, so the order of the column table, the header and the row values
 * must stay the same.
 */
#include "exchange/minuteseries.h"

#include <cmath>
#include <cstring>

#include "printform.h"

namespace {

// Units in code page 437: 0xF8 degree sign, 0xFD superscript two, 0xFA middle dot.
constexpr const char* kCelsius = "\xF8" "C";
constexpr const char* kArea = "m\xFD";
constexpr const char* kHeatFlow = "W/m\xFD";
// The literal is closed after the escapes because a hex escape takes in each hex digit that
// follows. It matters for kCelsius, where the C would otherwise become part of the escape; K is no
// hex digit, but the same form is kept.
constexpr const char* kInsulation = "m\xFD\xFA" "K/W";
constexpr const char* kEvaporativeResistance = "m\xFD\xFA" "kPa/W";
constexpr const char* kTransferCoefficient = "W/(m\xFD\xFA" "K)";

}  // namespace

// Quantities of the heat-strain model of ISO 7933 for the standard subject;
// heat flows per square metre of body surface.
const std::array<SeriesColumn, kSeriesColumns> kSeriesColumnTable = {{
    {"temps (min)", "minute number", "min"},
    {"ta (C)", "air temperature", kCelsius},
    {"Pa (kPa)", "partial water vapour pressure", "kPa"},
    {"tr (C)", "mean radiant temperature", kCelsius},
    {"Va (m/s)", "air velocity", "m/s"},
    {"M (W)", "metabolic rate, whole body", "W"},
    {"Ardu", "fraction of the body surface exchanging by radiation (posture)", ""},
    {"Icl (clo)", "static clothing insulation", "clo"},
    {"poids (Kg)", "body mass", "kg"},
    {"taille (cm)", "body height", "cm"},
    {"acclimate (%)", "acclimatisation (0 not acclimatised, 100 acclimatised)", "%"},
    {"Adu (m2)", "body surface area (DuBois)", kArea},
    {"Tskeq", "equilibrium mean skin temperature", kCelsius},
    {"Temperature cutanee tsk (C)", "mean skin temperature", kCelsius},
    {"SWmax", "maximum sweat rate", kHeatFlow},
    {"Wmax", "maximum skin wettedness", ""},
    {"Iclst", "static clothing insulation", kInsulation},
    {"fcl", "clothing area factor", ""},
    {"HCRst", "not used, always 0", ""},
    {"IAst", "static boundary-layer insulation", kInsulation},
    {"Itotst", "total static insulation", kInsulation},
    {"Vaux", "relative air velocity for the dynamic insulation, at most 3 m/s", "m/s"},
    {"Waux", "walking speed estimated from the metabolic rate, at most 0.7 m/s", "m/s"},
    {"CORcl", "correction of the clothing insulation for movement", ""},
    {"CORia", "correction of the boundary-layer insulation for movement", ""},
    {"CORtot", "correction of the total insulation for movement", ""},
    {"Itotdyn", "total dynamic insulation", kInsulation},
    {"IAdyn", "dynamic boundary-layer insulation", kInsulation},
    {"Icldyn", "dynamic clothing insulation", kInsulation},
    {"CORe", "correction of the moisture permeability index for movement", ""},
    {"imdyn", "dynamic moisture permeability index", ""},
    {"Rtdyn", "total dynamic evaporative resistance", kEvaporativeResistance},
    {"hcdyn", "convective heat transfer coefficient", kTransferCoefficient},
    {"hrdyn", "radiative heat transfer coefficient", kTransferCoefficient},
    {"Cres", "respiratory convective heat flow", kHeatFlow},
    {"Eres", "respiratory evaporative heat flow", kHeatFlow},
    {"tcl", "clothing surface temperature", kCelsius},
    {"NONE", "not used, always 0", ""},
    {"dry", "not used, always 0", ""},
    {"Conv", "convective heat flow at the clothing surface", kHeatFlow},
    {"Rad", "radiative heat flow at the clothing surface", kHeatFlow},
    {"Emax", "maximum evaporative heat flow at the skin surface", kHeatFlow},
    {"Ereq", "required evaporative heat flow", kHeatFlow},
    {"wreq", "required skin wettedness", ""},
    {"Eveff", "evaporative efficiency of sweating", ""},
    {"SWreq", "required sweat rate", kHeatFlow},
    {"SWp", "predicted sweat rate", kHeatFlow},
    {"Ep", "predicted evaporative heat flow", kHeatFlow},
    {"wp", "predicted skin wettedness", ""},
    {"dStorage", "body heat storage rate", kHeatFlow},
    {"NONE", "not used, always 0", ""},
    {"NONE", "not used, always 0", ""},
    {"TskTcrwg0", "weighting of the skin temperature in the core balance, start of the minute", ""},
    {"Tcr", "core temperature", kCelsius},
    {"Temperature rectale tre (C)", "rectal temperature", kCelsius},
    {"Sudation predite SW (W/m2)", "sweat output of the minute, predicted sweat rate plus respiratory evaporation",
     kHeatFlow},
    {"Perte hydrique cumulee (g)", "cumulated water loss", "g"},
}};

// Returns a column number, not an index, which leaves 0 free to mean that none was found: a NaN at
// index 46 gives 47, which is kColumnSWp.
int firstNonFiniteColumn(const SeriesRow& row) {
    for (size_t i = 0; i < row.size(); ++i)
        if (!std::isfinite(row[i])) return static_cast<int>(i) + 1;
    return 0;
}

std::string minuteSeriesName(const std::string& flag) { return "ZEL-" + flag + ".G57"; }

void appendMinuteSeriesHeader(std::string& out) {
    // Names are put between quotes without escaping, so a name in the table must not hold a double
    // quote.
    for (size_t i = 0; i < kSeriesColumnTable.size(); ++i) {
        if (i > 0) out += ',';
        out += '"';
        out += kSeriesColumnTable[i].name;
        out += '"';
    }
    out += "\r\n";
}

// A new writer for each call has no earlier row to reuse, so each value is formatted. For a whole
// file, keeping one MinuteSeriesWriter gives the same bytes with less work.
void appendMinuteSeriesRow(std::string& out, const SeriesRow& row) { MinuteSeriesWriter().appendRow(out, row); }

void MinuteSeriesWriter::appendRow(std::string& out, const SeriesRow& row) {
    // The row is put together in place and appended at once; each text is
    // copied as its whole buffer, of which the line keeps its size.
    char line[kSeriesColumns * 16 + kPrintFormBuffer];
    // The line has room for 16 bytes a column, comma included, and one more buffer for the surplus
    // of the last copy. There is no check at run time, so a longer print form would need a larger
    // line.
    char* p = line;
    for (size_t i = 0; i < row.size(); ++i) {
        if (i > 0) *p++ = ',';
        Text& text = lastText_[i];
        // Compares bits rather than values: 0 and -0 count as different and are formatted anew,
        // while a NaN with the same bits counts as unchanged. started_ is needed because last_
        // begins as zeros: without it a 0 in the first row would match and take a text that was
        // never written, of size 0, leaving the field empty.
        if (!started_ || std::memcmp(&row[i], &last_[i], sizeof row[i]) != 0)
            text.size = formatPrintForm(text.bytes, row[i]);
        // The copy has a fixed size whatever the length of the text. Only text.size bytes are
        // kept: the next comma and text, or the CR LF, overwrite what lies beyond.
        std::memcpy(p, text.bytes, sizeof text.bytes);
        p += text.size;
    }
    *p++ = '\r';
    *p++ = '\n';
    out.append(line, static_cast<size_t>(p - line));
    // last_ and lastText_ must describe the same row, so both are brought up to date in each call.
    // A writer used for a second file stays correct, since the text depends only on the bits of
    // the value.
    last_ = row;
    started_ = true;
}

MinuteSeriesReader::MinuteSeriesReader(const std::string& name) : in_(ListReader::open(name)) {
    // Takes the names one by one and drops them without comparing them with the table. The count
    // must match the header: one too few would leave a name where the first row expects a number.
    for (int c = 0; c < kSeriesColumns; ++c) in_.readText();
}

SeriesRow MinuteSeriesReader::readRow() {
    SeriesRow row{};
    // Fills the row in column order. When a read throws part of the way through, the caller gets
    // no row, but the values already taken are gone from the input, so reading cannot resume at
    // the start of that row.
    for (float& value : row) value = in_.readSingle();
    return row;
}
