/*
 * Turns run settings into the extra lines of a results file and reads them back. The writer gives
 * nothing for the defaults and otherwise all four lines; the reader steps past the result rows,
 * takes an end of file there as the defaults, and checks the four values before it fills in any
 * setting.
 */
#include "exchange/runsettings.h"

#include "exchange/results.h"
#include "fileerror.h"
#include "listinput.h"
#include "printform.h"

// Floats are compared exactly, against a freshly built RunSettings. A field added to that struct
// must be compared here too, or runSettingsLines would drop a setting that differs in it alone.
bool isDefault(const RunSettings& settings) {
    const RunSettings standard;
    return settings.edition == standard.edition && settings.bodyMass == standard.bodyMass &&
           settings.bodyHeight == standard.bodyHeight && settings.drinking == standard.drinking;
}

// Both bounds are accepted, and NaN fails both comparisons.
bool isBodyMass(double kg) { return kg >= kBodyMassLow && kg <= kBodyMassHigh; }
bool isBodyHeight(double m) { return m >= kBodyHeightLow && m <= kBodyHeightHigh; }

int editionYear(Edition edition) { return edition == Edition::iso7933_2023 ? 2023 : 2004; }

namespace {

// In file order: readRunSettings skips the label texts and tells the values apart by position
// alone.
const char* const kSettingLabels[] = {"ISO 7933 edition", "Body mass (kg)", "Body height (m)",
                                      "Drinking allowed (1 yes 0 no)"};

void appendLine(std::string& out, const char* label, float value) {
    out += label;
    out += ',';
    appendPrintForm(out, value);
    out += "\r\n";
}

}  // namespace

std::string runSettingsLines(const RunSettings& settings) {
    if (isDefault(settings)) return "";
    std::string out;
    appendLine(out, kSettingLabels[0], static_cast<float>(editionYear(settings.edition)));
    appendLine(out, kSettingLabels[1], settings.bodyMass);
    appendLine(out, kSettingLabels[2], settings.bodyHeight);
    appendLine(out, kSettingLabels[3], settings.drinking ? 1 : 0);
    return out;
}

RunSettings readRunSettings(const std::string& flag) {
    const std::string name = resultsName(flag);
    ListReader in = ListReader::open(name);
    for (int row = 0; row < kResultRowCount; ++row) {
        in.readText();
        in.readSingle();
    }
    RunSettings settings;
    // One more value after the result rows commits the file to all four.
    if (in.atEnd()) return settings;
    float values[4];
    for (float& value : values) {
        in.readText();
        value = in.readSingle();
    }
    const float year = values[0], drinking = values[3];
    // Both years are exact in a float, so comparing with != is sound; 2004.5 is refused.
    if (year != 2004 && year != 2023) throw FileError("Line 8: ISO 7933 edition not 2004 or 2023", name);
    if (!isBodyMass(values[1]))
        throw FileError("Line 9: body mass outside " + fieldText(kBodyMassLow) + " ... " + fieldText(kBodyMassHigh) + " kg",
                        name);
    if (!isBodyHeight(values[2]))
        throw FileError(
            "Line 10: body height outside " + fieldText(kBodyHeightLow) + " ... " + fieldText(kBodyHeightHigh) + " m",
            name);
    if (drinking != 0 && drinking != 1) throw FileError("Line 11: drinking allowed not 1 or 0", name);
    settings.edition = year == 2023 ? Edition::iso7933_2023 : Edition::iso7933_2004;
    settings.bodyMass = values[1];
    settings.bodyHeight = values[2];
    settings.drinking = drinking == 1;
    return settings;
}
