#include "screens/workerScreen.h"

#include <cmath>
#include <string>
#include <vector>

#include "console.h"
#include "display.h"
#include "keyboard.h"
#include "listinput.h"
#include "model/additions.h"
#include "model/editions.h"
#include "outputs/validity.h"
#include "printform.h"
#include "screens/app.h"
#include "screens/entryScreen.h"

namespace {

constexpr int kHeadingRow = 4;
constexpr int kFirstRow = 6;
constexpr int kTextColumn = 3;
constexpr size_t kTextWidth = 76;

// The screen's words in each language of the suite; "{}" stands for a value.
struct WorkerTexts {
    const char* language;
    const char* heading;
    const char* help;  // the paragraph above the questions
    const char* editions;
    const char* bodyMass;
    const char* height;
    const char* drinking;
    const char* sequence;  // the sequence's number
    const char* walkingSpeed;
    const char* walkingDirection;
    const char* Ap;
    const char* Fr;
    const char* solarLoad;
    const char* ensembles;  // the list of the ensembles and their CAV
    const char* ensemble;
    const char* hood;
    const char* range;  // the lowest and the highest answer
    const char* done;
};

constexpr WorkerTexts kTexts[] = {
    {"EN", "WORKER, EDITIONS AND SEQUENCE DETAILS",
     "Enter keeps the value in brackets. Editions 2: ISO 7933:2023 (one water-loss limit: 5 % of body mass, 3 % "
     "without drinking) and ISO 7243:2017 (solar load, clothing CAV); 1: 2004 and 1989.",
     "Editions: 1 specified (2004/1989), 2 current (2023/2017)", "Body mass, 30 to 200 kg",
     "Body height, 1.2 to 2.2 m", "Drinking allowed: 1 yes, 2 no", "Sequence {}:",
     "Walking speed, 0 to 3 m/s (0: from M)", "Angle of walking to the air movement, 0 to 180 degrees",
     "Reflective clothing: part of the body covered, 0 to 1", "Its reflection coefficient, 0 to 1",
     "Solar load (WBGT of ISO 7243:2017): 1 no, 2 yes",
     "Clothing (CAV): 1 work clothes 0, 2 woven coveralls 0, 3 SMS coveralls 0.5, 4 polyolefin coveralls 1, "
     "5 double-layer woven 3, 6 vapour barrier 11",
     "Clothing, 1 to 6", "Hood (CAV + 1): 1 no, 2 yes", "Type a number from {} to {}.",
     "Press a key to go back."},
    {"FR", "SUJET, \xC9" "DITIONS ET D\xC9TAILS DE LA S\xC9QUENCE",
     "Entr\xE9" "e garde la valeur entre crochets. \xC9" "ditions 2 : ISO 7933:2023 (une limite de perte "
     "hydrique : 5 % de la masse, 3 % sans boisson) et ISO 7243:2017 (soleil, tenue CAV) ; 1 : 2004 et 1989.",
     "\xC9" "ditions : 1 sp\xE9" "cifi\xE9" "es (2004/1989), 2 en vigueur (2023/2017)",
     "Masse corporelle, 30 \xE0 200 kg", "Taille, 1.2 \xE0 2.2 m", "Boisson permise : 1 oui, 2 non",
     "S\xE9quence {} :", "Vitesse de marche, 0 \xE0 3 m/s (0 : d'apr\xE8s M)",
     "Angle de la marche et de l'air, 0 \xE0 180 degr\xE9s",
     "V\xEAtement r\xE9" "fl\xE9" "chissant : part du corps couverte, 0 \xE0 1",
     "Son coefficient de r\xE9" "flexion, 0 \xE0 1", "Ensoleillement (WBGT de l'ISO 7243:2017) : 1 non, 2 oui",
     "Tenue (CAV) : 1 travail 0, 2 combinaison tiss\xE9" "e 0, 3 combinaison SMS 0.5, 4 combinaison "
     "polyol\xE9" "fine 1, 5 double couche tiss\xE9" "e 3, 6 pare-vapeur 11",
     "Tenue, 1 \xE0 6", "Capuche (CAV + 1) : 1 non, 2 oui", "Taper un nombre de {} \xE0 {}.",
     "Appuyer sur une touche pour revenir."},
};

const WorkerTexts& textsOf(const std::string& language) {
    for (const WorkerTexts& t : kTexts)
        if (language == t.language) return t;
    return kTexts[0];
}

// "{}" in the text replaced by the values in turn.
std::string filled(std::string text, std::initializer_list<std::string> values) {
    for (const std::string& v : values) {
        const size_t at = text.find("{}");
        if (at == std::string::npos) break;
        text.replace(at, 2, v);
    }
    return text;
}

// Latin-1 bytes of the table (é, è, à, ê, É) as UTF-8, then code page 437.
std::string screenText(const char* latin1) {
    std::string utf8;
    for (const char* p = latin1; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else {
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return screenBytes(utf8);
}

class Questions {
public:
    Questions(App& app, const WorkerTexts& t) : app_(app), t_(t) {}

    // Paragraphs from the current row, a row left after each.
    void say(const std::string& text) {
        for (const std::string& line : linesOfWidth(text, kTextWidth)) app_.display->printAt(row_++, kTextColumn, line);
    }

    // A number within the bounds, asked on its row until one comes; Enter
    // alone keeps `value`.
    float number(const char* question, float value, AdditionLimit limit) {
        Display& d = *app_.display;
        const std::string prompt = screenText(question) + " [" + fieldText(value) + "]";
        for (;;) {
            d.printAt(row_, 1, std::string(80, ' '));
            d.locate(row_, kTextColumn);
            const std::string typed = askText(d, *app_.keyboard, prompt);
            d.printAt(row_ + 1, 1, std::string(80, ' '));
            if (typed.empty()) break;
            size_t used = 0;
            const double x = leadingNumber(typed, &used);
            if (used == typed.size() && std::isfinite(x) && x >= limit.low && x <= limit.high) {
                value = static_cast<float>(x);
                break;
            }
            d.printAt(row_ + 1, kTextColumn,
                      screenText(filled(t_.range, {fieldText(limit.low), fieldText(limit.high)}).c_str()));
        }
        ++row_;
        return value;
    }
    // A choice 1 … n.
    int choice(const char* question, int value, int n) {
        return static_cast<int>(number(question, static_cast<float>(value), {1, static_cast<float>(n)}) + 0.5f);
    }
    int row() const { return row_; }

private:
    App& app_;
    const WorkerTexts& t_;
    int row_ = kFirstRow;
};

int choiceOf(bool second) { return second ? 2 : 1; }

}  // namespace

void workerScreen(App& app) {
    const WorkerTexts& t = textsOf(languageOf(app.setup).code);
    Situation& s = app.situation;
    const int q = app.screen.entry.sequence;
    Display& d = *app.display;
    d.clear();
    drawBanner(app);
    d.printAt(kHeadingRow, kTextColumn, screenText(t.heading));
    Questions ask(app, t);
    ask.say(screenText(t.help));
    s.editions = ask.choice(t.editions, choiceOf(s.editions == Editions::current), 2) == 2 ? Editions::current
                                                                                        : Editions::previous;
    s.worker.bodyMass = ask.number(t.bodyMass, s.worker.bodyMass, kBodyMassLimit);
    s.worker.height = ask.number(t.height, s.worker.height, kHeightLimit);
    s.worker.drinking = ask.choice(t.drinking, choiceOf(!s.worker.drinking), 2) == 1;
    ask.say(screenText(filled(t.sequence, {std::to_string(q)}).c_str()));
    SequenceAdditions& a = s.added.at(static_cast<size_t>(q));
    a.walkingSpeed = ask.number(t.walkingSpeed, a.walkingSpeed, kWalkingSpeedLimit);
    a.walkingDirection = ask.number(t.walkingDirection, a.walkingDirection, kWalkingDirectionLimit);
    a.Ap = ask.number(t.Ap, a.Ap, kFractionLimit);
    a.Fr = ask.number(t.Fr, a.Fr, kFractionLimit);
    a.solarLoad = ask.choice(t.solarLoad, choiceOf(a.solarLoad), 2) == 2;
    ask.say(screenText(t.ensembles));
    a.ensemble = static_cast<Ensemble>(ask.choice(t.ensemble, static_cast<int>(a.ensemble) + 1, kEnsembleCount) - 1);
    a.hood = ask.choice(t.hood, choiceOf(a.hood), 2) == 2;
    d.printAt(ask.row(), kTextColumn, screenText(t.done));
    app.keyboard->waitKey();
}
