#pragma once
#include <string>

// What an engine run simulates besides its work sequence: the edition of
// ISO 7933 whose model it computes and the worker. The defaults are the
// standard worker of ISO 7933:2004 (75 kg, 1.80 m, drinking allowed), which
// zelcalc simulates when it is given no options, writing exactly the 7 lines
// of its results file. Any other setting adds 4 lines after them (below),
// which readers of the 7 lines never reach.

enum class Edition : int { iso7933_2004, iso7933_2023 };

// The standard worker of ISO 7933 (Annex E).
inline constexpr float kStandardBodyMass = 75;      // kg
inline constexpr float kStandardBodyHeight = 1.8f;  // m

struct RunSettings {
    Edition edition = Edition::iso7933_2004;
    float bodyMass = kStandardBodyMass;
    float bodyHeight = kStandardBodyHeight;
    bool drinking = true;     // the worker may drink freely
};

// The bounds of body mass and height zelcalc takes: the adult range (kg,
// m), beyond which the DuBois surface formula (fitted on adults) and the
// model's per-kilogram constants have never been checked. ISO 7933 itself
// validates its model on the standard worker only.
inline constexpr float kBodyMassLow = 30, kBodyMassHigh = 200;
inline constexpr float kBodyHeightLow = 1.2f, kBodyHeightHigh = 2.2f;

bool isDefault(const RunSettings& settings);
bool isBodyMass(double kg);
bool isBodyHeight(double m);

// 2004 or 2023.
int editionYear(Edition edition);

// The lines the results file carries after its 7 when the settings are not
// the defaults ("" for the defaults), each a label, a comma, a number in
// print form and CR LF:
//   ISO 7933 edition, 2023
//   Body mass (kg), 60
//   Body height (m), 1.65
//   Drinking allowed (1 yes 0 no), 1
std::string runSettingsLines(const RunSettings& settings);

// The settings of "ZEL-" + flag + ".ASC": those of its lines 8 to 11, the
// defaults when it has only 7. FileError naming the file when it is missing,
// ends early, or holds an edition, body value or drinking flag that zelcalc
// does not take.
RunSettings readRunSettings(const std::string& flag);
