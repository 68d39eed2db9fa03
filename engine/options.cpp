/*
 * Turns the command line into run settings in one pass from left to right, stopping with an
 * exception at the first argument it refuses. Each name is checked first for being known, then for
 * repetition, then for its value. Options not given keep the defaults of EngineOptions, and the
 * walking file is only named here, not opened.
 */
#include "options.h"

#include <cmath>
#include <set>

#include "listinput.h"
#include "printform.h"

namespace {

// The value of a number option: the whole text one finite number.
bool parseNumber(const std::string& text, double& value) {
    size_t used = 0;
    value = leadingNumber(text, &used);
    // Empty text would pass the length test as 0 == 0, so used must also be above 0; trailing
    // characters, as in "75kg", leave used short of the size.
    return used > 0 && used == text.size() && std::isfinite(value);
}

std::string range(float low, float high) { return fieldText(low) + " to " + fieldText(high); }

}  // namespace

EngineOptions parseEngineOptions(const std::vector<std::string>& args) {
    EngineOptions options;
    std::set<std::string> given;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--") {
            if (i + 1 < args.size()) throw UnknownArgument(args[i + 1]);
            break;
        }
        const bool takesValue = name == "--edition" || name == "--mass" || name == "--height" || name == "--walking";
        if (!takesValue && name != "--no-drinking") throw UnknownArgument(name);
        if (!given.insert(name).second) throw BadOptionValue(name + " given twice");
        if (!takesValue) {
            options.settings.drinking = false;
            continue;
        }
        if (i + 1 >= args.size()) throw BadOptionValue(name + " needs a value");
        // Advancing i keeps the value from being read as an option; it is taken whatever it looks
        // like, so "--walking --mass" names a file "--mass".
        const std::string& value = args[++i];
        double number = 0;
        if (name == "--edition") {
            if (value == "2004")
                options.settings.edition = Edition::iso7933_2004;
            else if (value == "2023")
                options.settings.edition = Edition::iso7933_2023;
            else
                throw BadOptionValue("--edition takes 2004 or 2023, not " + value);
        } else if (name == "--mass") {
            // The range is tested on the float that is stored, so 200.000001 is judged as 200.
            if (!parseNumber(value, number) || !isBodyMass(static_cast<float>(number)))
                throw BadOptionValue("--mass takes a body mass from " + range(kBodyMassLow, kBodyMassHigh) +
                                     " kg, not " + value);
            options.settings.bodyMass = static_cast<float>(number);
        } else if (name == "--height") {
            if (!parseNumber(value, number) || !isBodyHeight(static_cast<float>(number)))
                throw BadOptionValue("--height takes a body height from " + range(kBodyHeightLow, kBodyHeightHigh) +
                                     " m, not " + value);
            options.settings.bodyHeight = static_cast<float>(number);
        } else {
            if (value.empty()) throw BadOptionValue("--walking needs a file name");
            options.walkingFile = value;
        }
    }
    return options;
}
