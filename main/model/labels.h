#pragma once
#include <array>
#include <stdexcept>
#include <string>

// The numbered screen and report texts of one language, read from the label
// file "nom" + suffix. The numbers below are the file's own: entry n of the
// file is label n, and the code names every label it prints.
namespace lbl {
inline constexpr int kCount = 108;              // entries of a label file

inline constexpr int kFirstDirection = 1;       // 1..6 the six directions of the plane radiant assistant
inline constexpr int kFirstCaptionSI = 7;       // 7..19 captions of fields 0..12, SI display
inline constexpr int kFirstCaptionImperial = 20;  // 20..32 the same, imperial display
inline constexpr int kSeated = 33;              // posture 1, shown in field 8
inline constexpr int kStanding = 34;            // posture 2
inline constexpr int kBanner = 35;              // top line of every full screen
inline constexpr int kInitialTitle = 36;
inline constexpr int kInitialFileLabel = 37;
inline constexpr int kStatusLine1 = 38;         // status lines of the data-entry screen
inline constexpr int kStatusLine2 = 39;
inline constexpr int kIndexKeysLeft = 40;       // second status line of the index display, column 5
inline constexpr int kIndexKeysRight = 41;      // and column 43
inline constexpr int kPrintQuestion = 43;       // before the report (F6); yes confirms
inline constexpr int kTitleHeading = 44;        // F7: before the current title
inline constexpr int kTitlePrompt = 45;         // F7: the new title
inline constexpr int kLoadHeading = 46;
inline constexpr int kLoadNumberPrompt = 47;
inline constexpr int kLoadTooMany = 48;         // more than 60 files to load from
inline constexpr int kLoadNamePrompt = 49;
inline constexpr int kLoadedPrefix = 50;        // file label after loading, before the name
inline constexpr int kSaveHeading = 51;
inline constexpr int kSaveTooMany = 52;
inline constexpr int kSaveNamePrompt = 53;
inline constexpr int kGlobeDiameterSI = 54;
inline constexpr int kGlobeDiameterImperial = 55;
inline constexpr int kGlobeTemperature = 56;
inline constexpr int kPlaneHeading = 57;
inline constexpr int kPlanePosture = 58;
inline constexpr int kPlaneOrientation = 59;    // whether the directions are told apart (Y/N)
inline constexpr int kReportNotice = 60;        // shown while the report is written
inline constexpr int kIntroTitle = 61;          // 61..71 introduction screen and report heading
inline constexpr int kIntroSubtitle = 62;
inline constexpr int kIntroStandards1 = 63;
inline constexpr int kIntroStandards2 = 64;
inline constexpr int kIntroBodyFirst = 65;
inline constexpr int kIntroBodyLast = 71;
inline constexpr int kReportDate = 72;
inline constexpr int kReportTitle = 73;
inline constexpr int kSequence = 74;            // "Sequence" q " of" last ...
inline constexpr int kSequenceOf = 75;
inline constexpr int kSequenceEnd = 76;
inline constexpr int kDuration = 77;            // 77..88 report captions of the sequence values
inline constexpr int kAirTemperature = 78;
inline constexpr int kAirVelocity = 79;
inline constexpr int kGlobeTemperatureCaption = 80;
inline constexpr int kMeanRadiant = 81;
inline constexpr int kWetBulb = 82;
inline constexpr int kVapourPressure = 83;
inline constexpr int kRelativeHumidity = 84;
inline constexpr int kMetabolicRate = 85;
inline constexpr int kExternalWork = 86;
inline constexpr int kPosture = 87;
inline constexpr int kClothing = 88;
inline constexpr int kWbgtReference = 89;       // caption of WBGTref
inline constexpr int kResultsHeading = 90;      // 90..103 captions of the engine results
inline constexpr int kUnacclimatised = 91;
inline constexpr int kAcclimatised = 92;
inline constexpr int kWaterLoss = 93;
inline constexpr int kRectalTemperature = 94;
inline constexpr int kAllowableHeading = 95;
inline constexpr int kReachedAt = 96;           // before the minute a limit is reached
inline constexpr int kNotReached = 97;
inline constexpr int kTreLimit = 98;
inline constexpr int kLossLimitsHeading = 99;
inline constexpr int kLossAverage = 100;        // after Dmax50
inline constexpr int kLoss95 = 101;             // after Dmax95
inline constexpr int kAllowableDuration = 102;
inline constexpr int kAllowableRule = 103;
inline constexpr int kGrapherQuestion = 104;    // which run to plot (N/Y)
inline constexpr int kTooLongFirst = 105;       // 105..107 refusal of more than 1000 minutes
inline constexpr int kTooLongSecond = 106;
inline constexpr int kTooLongPrompt = 107;
inline constexpr int kResultsTitle = 108;       // heading of the results pages
}  // namespace lbl

struct LabelTable {
    std::array<std::string, lbl::kCount + 1> entries;  // 1..kCount; entry 0 unused

    // label n as read
    const std::string& operator()(int n) const { return entries.at(static_cast<size_t>(n)); }
    // fixed-width copy of labels 1..35: padded with spaces or cut to its width
    std::string fixed(int n) const;
};

// Reads "nom" + suffixWithDot. FileError for a missing or short file;
// LabelNumberingError when entry i is not numbered i.
LabelTable readLabels(const std::string& suffixWithDot);

struct LabelNumberingError : std::runtime_error {
    // what(): "ERROR in file NOM" followed directly by the suffix (NOM.FR)
    explicit LabelNumberingError(const std::string& suffixWithDot)
        : std::runtime_error("ERROR in file NOM" + suffixWithDot) {}
};
